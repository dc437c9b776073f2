/*
 * Builds the rows through which the developer panel shows and edits the saved game. The ROW macro
 * names a section and a value, and Row turns the matching getter and setter into a property whose
 * kind follows from the value's type. Text passes through ToText on the way out and FromText on
 * the way in. Each row looks up its section anew whenever it is used, so rows may be built before
 * the game is loaded and come to life afterwards.
 */
#include "Scripts/Core/Debug/DebugGameState.h"

#include "Scripts/Core/Debug/DebugText.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core::Debugging {
namespace {

using Engine::Property;

// The text for a value that cannot be read yet: a number or flag shows its zero value, and
// strings, times and lists show nothing. Languages asks for its none by name instead of relying on
// T{}. Both arms of the conditional are compiled for every type, so each type used in a row needs
// a default constructor and a ToText.
template <class T>
std::string UnloadedText() {
    if constexpr (std::is_same_v<T, Languages>) return ToText(Languages::none);
    return std::is_scalar_v<T> ? ToText(T{}) : "";
}

// Result and Argument are deduced separately, because a getter may return by value what its setter
// takes by const reference. T is the bare type behind the getter's result, and it selects the kind
// of row and the FromText to use.
template <class Section, class Result, class Argument>
Property Row(const char* name, Section& (*section)(), Result (Section::*get)() const, void (Section::*set)(Argument)) {
    using T = std::remove_cvref_t<Result>;
    Property row{.Name = name, .Type = std::is_same_v<T, bool> ? Property::Kind::Toggle : Property::Kind::Text};
    if constexpr (std::is_enum_v<T>) {
        row.Type = Property::Kind::Choice;
        // The row keeps just a pointer, so the table must outlive every row.
        row.Choices = &EnumTableOf(T{});
    }
    // The copies captured here are function pointers, not the section or its value, so the row
    // stays valid when the game state is loaded later.
    row.Get = [=] { return GameState::IsInitialized() ? ToText((section().*get)()) : UnloadedText<T>(); };
    // FromText runs before the setter is entered, so a text that it rejects throws and leaves the
    // saved value alone. Before the load the text is dropped without being parsed.
    row.Set = [=](const std::string& text) {
        if (GameState::IsInitialized()) (section().*set)(FromText<T>(text));
    };
    return row;
}

// ROW(Settings, BuyMode) becomes Row("BuyMode", &GameState::Settings, &Settings::BuyMode,
// &Settings::SetBuyMode). A section's accessor must therefore share its name with the class, and
// each value needs a setter named Set plus the getter's name, or the row does not compile.
#define ROW(Section, Name) Row(#Name, &GameState::Section, &Section::Name, &Section::Set##Name)

// Takes the row by value, so the caller's temporary is changed and handed on. An empty Set is what
// marks a row as not editable.
Property ReadOnly(Property row) {
    row.Set = nullptr;
    return row;
}

// Changes the label alone: "VIPLevel" still reads Level and writes through SetLevel.
Property Renamed(Property row, const char* name) {
    row.Name = name;
    return row;
}

// Gives the multipliers themselves, not their number. "Empty" means a loaded game without any,
// while the empty text means that no game is loaded.
std::string ListBaseMultipliers() {
    if (!GameState::IsInitialized()) return "";
    std::vector<std::string> texts;
    for (const auto& multiplier : GameState::Boosts().BaseMultipliers()) texts.push_back(multiplier->ToString());
    return texts.empty() ? "Empty" : ToText(texts);
}

} // namespace

ENGINE_BEHAVIOUR(DebugGameState);

// Static, and the rows hold nothing of a DebugGameState, so they can be listed without an object
// of this class.
std::vector<Property> DebugGameState::All() {
    std::vector<Property> rows;
    const auto add = [&rows](std::string_view header, std::initializer_list<Property> section) {
        // insert returns the first of the new rows, and that one alone carries the header for its
        // section. A section must have at least one row, since an empty one would leave nothing to
        // write the header to.
        rows.insert(rows.end(), section)->Notes.Header = header;
    };
    add("Settings",
        {ROW(Settings, IsSoundEnabled), ROW(Settings, IsMusicEnabled), ROW(Settings, IsEnergySavingMode),
         ROW(Settings, IsPushEnabled), ROW(Settings, AbbreviationMode), ReadOnly(ROW(Settings, LanguageCode)),
         ROW(Settings, Username), ROW(Settings, BuyMode), ROW(Settings, UIState), ROW(Settings, Theme)});
    add("Resources", {ROW(Resources, Currency), ROW(Resources, Energy), ROW(Resources, EventEnergy),
                      ROW(Resources, Permacoin), ROW(Resources, Seasoncoin)});
    add("Boosts", {ROW(Boosts, BoosterEndTime), ROW(Boosts, TimeSkipToken3), ROW(Boosts, TimeSkipToken8),
                   ROW(Boosts, TimeSkipToken24), ROW(Boosts, TimeSkipToken136), ROW(Boosts, TimeSkipToken3Used),
                   ROW(Boosts, TimeSkipToken8Used), ROW(Boosts, TimeSkipToken24Used), ROW(Boosts, TimeSkipToken136Used),
                   Property{.Name = "BaseMultiplierCount", .Get = ListBaseMultipliers}});
    add("LoginBonus",
        {ROW(LoginBonus, LastOpenedBronze), ROW(LoginBonus, LastOpenedSilver), ROW(LoginBonus, LastOpenedGold),
         ROW(LoginBonus, BronzeToken), ROW(LoginBonus, SilverToken), ROW(LoginBonus, GoldToken)});
    add("VIP", {Renamed(ROW(VIP, Level), "VIPLevel"), Renamed(ROW(VIP, TotalXp), "VIPTotalXp")});
    add("Activity", {ROW(Activity, StartTime), ROW(Activity, LastOnline), ROW(Activity, LastStreakRegisterd),
                     ROW(Activity, DaysPlayedTotal), ROW(Activity, LoginStreak), ROW(Activity, InteractionOpenCount),
                     ROW(Activity, InteractionPopupCount), ROW(Activity, TotalPlaytime)});
    add("Stats", {ROW(Stats, TotalResets),        ROW(Stats, TotalPayedResets),     ROW(Stats, TotalCurrency),
                  ROW(Stats, TotalAdsWatched),    ROW(Stats, TotalCurrencyBundles), ROW(Stats, TotalBundles),
                  ROW(Stats, TotalTimeSkips),     ROW(Stats, TotalEvolutions),      ROW(Stats, TotalRandomClickables),
                  ROW(Stats, TotalBronzeChests),  ROW(Stats, TotalSilverChests),    ROW(Stats, TotalGoldChests),
                  ROW(Stats, TotalBoosts),        ROW(Stats, ActionEventClicks),    ROW(Stats, ActionFeedbackClicks),
                  ROW(Stats, ActionRedeemClicks), ROW(Stats, ActionSocialClicks),   ROW(Stats, ActionClicks),
                  ROW(Stats, TotalEnergy),        ROW(Stats, TotalPermacoin),       ROW(Stats, RedeemedCodes)});
    add("Unlocks", {ROW(Unlocks, IsAutomationUnlocked),
                    ROW(Unlocks, IsEnergyUnlocked),
                    ROW(Unlocks, IsSizeUnlocked),
                    ROW(Unlocks, IsPermacoinUnlocked),
                    ROW(Unlocks, IsCurrencyUnlocked),
                    ROW(Unlocks, IsNavigationUnlocked),
                    ROW(Unlocks, IsAchievementsUnlocked),
                    ROW(Unlocks, IsCreatureDexUnlocked),
                    ROW(Unlocks, IsOverviewUnlocked),
                    ROW(Unlocks, IsPrestigeUnlocked),
                    ROW(Unlocks, IsBoostUnlocked),
                    ROW(Unlocks, IsSmallTimeskipUnlocked),
                    ROW(Unlocks, IsLoginbonusUnlocked),
                    ROW(Unlocks, IsShopUnlocked),
                    ROW(Unlocks, IsEventUnlocked),
                    ROW(Unlocks, IsLeaderboardUnlocked),
                    ROW(Unlocks, IsAchievementDirty),
                    ROW(Unlocks, IsCreatureDirty),
                    ROW(Unlocks, IsCreatureDexDirty),
                    ROW(Unlocks, IsLeaderboardDirty),
                    ROW(Unlocks, IsPrestigeDirty),
                    ROW(Unlocks, ShowIntroFirstTap),
                    ROW(Unlocks, ShowIntroOpenContent),
                    ROW(Unlocks, ShowIntroCreatureUpgrade),
                    ROW(Unlocks, ShowIntroCreatureEvolution),
                    ROW(Unlocks, ShowIntroCreatureFood)});
    return rows;
}

} // namespace Velmora::Games::Tidelorn::Core::Debugging
