#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Scripts/Numbers/HugeNumber.h"

namespace Velmora::Games::Tidelorn::Core {

/// One snapshot of the player's progress.
struct StatisticsHistoryItem {
    /// Stamped with the game time.
    StatisticsHistoryItem();
    static StatisticsHistoryItem Default() { return {}; }
    static void Describe(Engine::Fields<StatisticsHistoryItem>& fields);

    double Timestamp;
    int NumberOfResets = 0;
    int NumberOfPayedResets = 0;
    int Currency = 0;
    Numbers::HugeNumber Energy;
    Numbers::HugeNumber Permacoin;
    Numbers::HugeNumber Seasoncoin;
    Numbers::HugeNumber Size;
};

struct StatisticsUser {
    static void Describe(Engine::Fields<StatisticsUser>& fields);

    std::string Name;
};

/// One player's snapshots, in the order in which they were taken.
struct StatisticsItem {
    /// Starts with one default snapshot.
    explicit StatisticsItem(std::string name) : User{std::move(name)}, History(1) {}
    StatisticsItem() : StatisticsItem("Default") {}
    StatisticsItem(StatisticsUser user, std::vector<StatisticsHistoryItem> history)
        : User(std::move(user)), History(std::move(history)) {}
    /// A new record in the player's name, if there is one.
    static StatisticsItem Default();
    static void Describe(Engine::Fields<StatisticsItem>& fields);

    StatisticsUser User;
    std::vector<StatisticsHistoryItem> History;
};

} // namespace Velmora::Games::Tidelorn::Core
