/*
 * Loads arbitrary text as a saved game and checks that the load either fails without a trace or
 * leaves a state the game can run on. Sections() resets the state, loads, settles the time stamps,
 * calls what a starting game calls, and then writes the state out and loads it again. GameState is
 * global and outlives each input, hence the reset at the start.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Runtime.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Services/Save/SaveCopies.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/StampsAhead.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {
namespace {

using namespace Velmora::Games::Tidelorn::Core;

SaveValues ToSaveValues(std::string_view input) {
    SaveValues values;
    for (const std::string_view line : Engine::Split(input, '\n')) {
        const std::size_t blank = line.find(' ');
        const auto key = Engine::EnumFromName<GameStateOption>(line.substr(0, blank));
        // Without a blank, substr() gives the whole line, which may well be a known key, so the
        // blank is tested too. "Key " gives an empty value, and a key given twice is kept twice.
        if (key && blank != line.npos) values.emplace_back(*key, line.substr(blank + 1));
    }
    return values;
}

/// What the first frames of a game ask of it.
void Use() {
    GameStateCreatures::Update();
    GameStateCreatures::ActiveCreature();
    GameState::Stats().RedeemedCodes();
    ResourceExtensions::ToStringSync(GameState::Resources().Energy());
    // A time outside the calendar has been read as never, so none of these may throw.
    GameState::Boosts().Multiplier();
    Engine::TotalSeconds(TLTime::Now() - GameState::Activity().LastOnline());
    for (const LootboxType chest : {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold}) {
        GameState::LoginBonus().LastOpened(chest);
    }
}

/// Whatever clock the save came from, no wait runs from a stamp ahead of now once the load has settled its stamps.
void Settle(const SaveValues& values) {
    StampsAhead::Settle(SaveCopies::SavedAt(values));
    // Read after settling, so that a stamp set to the present meanwhile does not count as ahead.
    const Engine::DateTime now = TLTime::Now();
    const Activity& activity = GameState::Activity();
    bool isSettled =
        activity.LastOnline() <= now && activity.LastStreakRegisterd() <= now && activity.StartTime() <= now;
    for (const LootboxType chest : {LootboxType::Bronze, LootboxType::Silver, LootboxType::Gold}) {
        isSettled = isSettled && GameState::LoginBonus().LastOpened(chest) <= now;
    }
    for (const auto& bundle : GameState::Bundles()) {
        isSettled =
            isSettled && bundle->UnlockTime() <= now && bundle->BuyTime() <= now && bundle->LastClaimTime() <= now;
    }
    Require(isSettled, "no stamp lies ahead of the clock once the load has settled them");
}

} // namespace

void Sections(std::string_view input) {
    // Built once, on the first input: the comma loads an empty save before the values are taken.
    static const SaveValues NEW_GAME = (GameState::LoadFromJson({}), GameState::GetValues(GameStateOption::All));
    GameState::LoadFromJson({});

    const SaveCopies copies{.Service = ToSaveValues(input)};
    try {
        copies.Read([](const SaveValues& values) { GameState::LoadFromJson(values); });
    } catch (const Engine::Exception&) {
        // The state must still be that of the empty save loaded above.
        return Require(GameState::GetValues(GameStateOption::All) == NEW_GAME, "a refused save changes nothing");
    }
    Settle(copies.Service);
    Use();
    const Resources& balances = GameState::Resources();
    Require(balances.Currency() >= 0 && !balances.Energy().IsNegative() && !balances.EventEnergy().IsNegative() &&
                !balances.Permacoin().IsNegative() && !balances.Seasoncoin().IsNegative(),
            "no balance is loaded below zero");

    // Taken after Use(), so that the round trip covers what the game itself has changed as well as
    // what it loaded.
    const SaveValues written = GameState::GetValues(GameStateOption::All);
    GameState::LoadFromJson(written);
    Require(GameState::GetValues(GameStateOption::All) == written, "what was written reads back the same");
    Engine::Runtime::Frame(0);
}

} // namespace Fuzz
