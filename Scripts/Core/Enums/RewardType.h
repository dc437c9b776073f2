/*
 * Lists the kinds of reward, numbered from 0, so a zero-initialised value means `Resource`.
 */
#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// What a reward grants.
enum class RewardType { Resource, TimeSkip, Token, BaseMultiplier, ResourceRelative, Text };
ENGINE_ENUM(RewardType, Resource, TimeSkip, Token, BaseMultiplier, ResourceRelative, Text);

} // namespace Velmora::Games::Tidelorn::Core
