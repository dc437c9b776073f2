/*
 * Supplies the economy fixture with tables small enough to work out expected results by hand. The
 * constructor registers creatures, upgrades and prices, so they are in place before a test body
 * runs, and a test can call Define again to replace one of them. Many expected numbers elsewhere
 * come from these tables, so a changed value here shifts results in several suites.
 */
#pragma once

#include "Tests/Common/EconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

/// Round numbers in place of the tuned tables. Creatures 0 to 13 and 100 to 102 are all alike, but that the exponent of
/// their size is their id plus 3. Size, speed and evolution cost 10, 20 and 50.
class SmallEconomyTest : public EconomyTest {
public:
    SmallEconomyTest() {
        std::vector<std::string> creatures;
        for (const int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100, 101, 102}) {
            // The exponent uses the id modulo 100, so creature 101 gets 101 % 100 + 3 = 4, and its
            // sizes are 1e4 and 2e4. The shared tables are inserted as an argument, which is why
            // their braces are not doubled.
            creatures.push_back(fmt::format(R"({{"m_Id": {0}, "m_SizeTable": [
                {{"m_Level": 0, "m_Size": {{"m_Amount": "1e{1}"}}}},
                {{"m_Level": 1, "m_Size": {{"m_Amount": "2e{1}"}}, "m_UpgradeCost": {{"m_Amount": 10}}}}], {2}}})",
                                            id, id % 100 + 3, SPEEDS_AND_FOOD));
        }
        Define("Creatures", fmt::format(R"({{"m_Creatures": [{}]}})", fmt::join(creatures, ",")));
        Define("Upgrades", UPGRADES);
        Define("Prices", R"({"m_CurrenyPrices": [{"m_Key": "CollectTripleReward", "m_Value": 15}]})");
    }

private:
    // Size and speed carry their cost on level 1, whereas food already has one on level 0.
    static constexpr std::string_view SPEEDS_AND_FOOD = R"(
        "m_SpeedTable": [{"m_Level": 0}, {"m_Level": 1, "m_UpgradeCost": {"m_Amount": 20}}],
        "m_FoodTable": [
            {"m_Level": 0, "m_Food": {"m_Amount": 1}, "m_AutoSpeed": 4, "m_UpgradeCost": {"m_Amount": 50}},
            {"m_Level": 1, "m_Food": {"m_Amount": 12}, "m_AutoSpeed": 4, "m_UpgradeCost": {"m_Amount": 100}},
            {"m_Level": 2, "m_Food": {"m_Amount": 20}, "m_AutoSpeed": 1, "m_UpgradeCost": {"m_Amount": 200}},
            {"m_Level": 3, "m_Food": {"m_Amount": 30}, "m_AutoSpeed": 1, "m_UpgradeCost": {"m_Amount": 300}},
            {"m_Level": 4, "m_Food": {"m_Amount": 40}, "m_AutoSpeed": 1, "m_UpgradeCost": {"m_Amount": 400}}])";

    // Level 0 is neutral, 1 for a multiplier and 0 for the price cut, and level 1 is the last, so
    // a single purchase for 5 completes an upgrade.
    static constexpr std::string_view UPGRADES = R"({"m_UpgradeCosts": [100, 200, 400], "m_UpgradeData": [
        {"m_Id": 0, "m_ModifierType": "EnergyFeedMultiplier", "m_UpgradeTable": [
            {"m_Level": 0, "m_HugeNumberValue": 1}, {"m_Level": 1, "m_cost": 5, "m_HugeNumberValue": 3}]},
        {"m_Id": 1, "m_ModifierType": "ResetMultiplier", "m_UpgradeTable": [
            {"m_Level": 0, "m_Value": 1}, {"m_Level": 1, "m_cost": 5, "m_Value": 2}]},
        {"m_Id": 2, "m_ModifierType": "UpgradeCostPrice", "m_UpgradeTable": [
            {"m_Level": 0, "m_Value": 0}, {"m_Level": 1, "m_cost": 5, "m_Value": 50}]}]})";
};

} // namespace Velmora::Games::Tidelorn::Game
