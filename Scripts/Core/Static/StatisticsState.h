#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Structs/StatisticsItem.h"

namespace Velmora::Games::Tidelorn::Core {

/// The current player's statistics history. It is kept on the device alone, under the player's name.
class StatisticsState {
public:
    /// Loads on first use, and never has an empty history.
    static StatisticsItem& CurrentStatistics();
    static std::vector<StatisticsItem> Statistics() { return {CurrentStatistics()}; }

    /// A history that is missing, empty or unreadable starts anew.
    static void Load();
    static void SaveStatistics();
    static void Reset() { Start(StatisticsItem::Default()); }
    static void AddStatistics(std::string name) { Start(StatisticsItem(std::move(name))); }

private:
    static void Start(StatisticsItem statistics);

    static inline std::optional<StatisticsItem> m_statistics;
};

} // namespace Velmora::Games::Tidelorn::Core
