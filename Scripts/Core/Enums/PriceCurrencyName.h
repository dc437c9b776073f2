/*
 * Numbers the things that have a price in premium currency, in groups that start at round
 * hundreds. Members without a number count up from the one before.
 */
#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The rows of the premium-currency price table.
enum class PriceCurrencyName {
    None = 0,
    OutCurrencyBundle_1 = 100,
    OutCurrencyBundle_2,
    OutCurrencyBundle_3,
    OutCurrencyBundle_4,
    OutCurrencyBundle_5,
    OutCurrencyBundle_6,
    TimeSkip_H3 = 200,
    // This is 201, and `TimeSkip_H136` is 203. A member inserted in the middle of a group would
    // shift the numbers of those after it.
    TimeSkip_H8,
    TimeSkip_H24,
    TimeSkip_H136,
    DailyReward_Silver = 300,
    DailyReward_Gold,
    CollectTripleReward = 400,
    BoostAddTime,
};
ENGINE_ENUM(PriceCurrencyName, None, OutCurrencyBundle_1, OutCurrencyBundle_2, OutCurrencyBundle_3, OutCurrencyBundle_4,
            OutCurrencyBundle_5, OutCurrencyBundle_6, TimeSkip_H3, TimeSkip_H8, TimeSkip_H24, TimeSkip_H136,
            DailyReward_Silver, DailyReward_Gold, CollectTripleReward, BoostAddTime);

} // namespace Velmora::Games::Tidelorn::Core
