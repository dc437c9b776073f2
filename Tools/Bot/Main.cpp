/*
 * Runs one scenario from the command line and turns its outcome into an exit code. main reads the
 * arguments, seeds the random numbers, sets a stepped clock and opens the game before it hands a
 * bot to the chosen scenario. The scenario plays until a condition holds and passes the times to
 * Report, which prints a table row for each. A missed target does not stop the run: it is
 * remembered in s_hasFailed, which logged errors set too.
 */
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Runtime.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Random.h"
#include "Tools/Bot/Bot.h"

namespace {

using namespace std::chrono_literals;
using Engine::TimeSpan;
using std::chrono::days;

constexpr std::string_view USAGE = R"(tidelorn-bot [first-ascend | ladder | halloween] [--seed N] [--plain] [--steps]

Plays a new game and prints its milestones beside their targets. Fails if it misses one, or if an error is logged.
  --plain   take no rewards of any kind; the targets are not meant for this
  --steps   also print when each creature was reached, in hours
)";

constexpr int FIRST_ASCEND_STEP = 11;
constexpr int LAST_STEP = 55;
constexpr int EVENT_UNLOCK_STEP = 6;
constexpr int LAST_EVENT_STEP = 15;

// Only ever set, never cleared, so a single miss or logged error decides the exit code however
// well the rest goes.
bool s_hasFailed = false;

// Each unit is kept up to two of the next, so short spans stay precise: 90 minutes gives "90 min",
// not "1.5 h", and 36 hours gives "36.0 h".
std::string Describe(TimeSpan span) {
    if (span < 2min) return fmt::format("{:.0f} s", Engine::TotalSeconds(span));
    if (span < 2h) return fmt::format("{:.0f} min", Engine::TotalMinutes(span));
    if (span < days(2)) return fmt::format("{:.1f} h", Engine::TotalHours(span));
    return fmt::format("{:.1f} days", Engine::TotalDays(span));
}

// Both bounds count as on pace. A lower bound of zero means there is none, and the target then
// reads "within" the upper one.
void Report(std::string_view milestone, TimeSpan took, TimeSpan atLeast, TimeSpan atMost) {
    const bool isOnPace = atLeast <= took && took <= atMost;
    const std::string target =
        atLeast == 0s ? "within " + Describe(atMost) : Describe(atLeast) + " to " + Describe(atMost);
    fmt::print("| {} | {} | {}{} |\n", milestone, target, Describe(took), isOnPace ? "" : " (missed)");
    s_hasFailed |= !isOnPace;
}

void PlayToFirstAscend(Tools::Bot& bot) {
    // Step already names the new creature while the evolution to it still runs, so the wait for
    // its end keeps Ascend from coming in the middle of one.
    bot.PlaySteadilyUntil([&] { return bot.Step() == FIRST_ASCEND_STEP && !bot.IsEvolving(); });
    const auto& reached = bot.Discoveries();
    Report("first evolution", reached.at(2), 0s, 2min);
    Report("automation (creature 3)", reached.at(3), 3min, 10min);
    Report("shop (creature 6)", reached.at(6), 15min, 45min);

    const TimeSpan firstLife = bot.Elapsed();
    Report("first ascend (creature 11)", firstLife, 2h, 4h);
    bot.Ascend();
    bot.PlaySteadilyUntil([&] { return bot.Step() == FIRST_ASCEND_STEP; });
    // The second climb may take half as long as the first: after a first life of 3 hours, creature
    // 11 has to be back within 90 minutes.
    Report("creature 11 again", bot.Elapsed() - firstLife, 0s, firstLife / 2);
}

void PlayTheLadder(Tools::Bot& bot) {
    PlayToFirstAscend(bot);
    bot.VisitUntil([&] { return bot.Step() == LAST_STEP; });
    Report(fmt::format("creature 55, after {} ascends", bot.Ascends()), bot.Elapsed(), days(28), days(56));

    TimeSpan longest{};
    // Compares each creature with the one before it, so steps 1 to 55 must all have been noted, or
    // at() throws. Creature 7 at 10 hours and creature 8 at 34 make a wait of 24 hours.
    for (int step = 2; step <= LAST_STEP; ++step) {
        longest = std::max(longest, bot.Discoveries().at(step) - bot.Discoveries().at(step - 1));
    }
    Report("the longest wait for a creature", longest, 0s, days(3));
}

void PlayHalloween(Tools::Bot& bot) {
    bot.PlaySteadilyUntil([&] { return bot.Step() == EVENT_UNLOCK_STEP && !bot.IsEvolving(); });
    bot.EnterEvent();
    bot.VisitUntil([&] { return bot.Step() == LAST_EVENT_STEP; });
    Report("the Halloween pass", bot.Elapsed(), days(1), days(16));
}

} // namespace

int main(int argc, char** argv) try {
    auto* play = &PlayTheLadder;
    bool takesRewards = true;
    bool printsSteps = false;
    // Also tells whether the arguments make sense: an unknown argument, or --seed with nothing
    // after it, empties it, which ends the loop and prints the usage.
    std::optional<unsigned> seed = 1;
    for (int i = 1; i < argc && seed; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "first-ascend") {
            play = &PlayToFirstAscend;
        } else if (argument == "halloween") {
            play = &PlayHalloween;
        } else if (argument == "--plain") {
            takesRewards = false;
        } else if (argument == "--steps") {
            printsSteps = true;
        } else if (argument == "--seed" && i + 1 < argc) {
            seed = Engine::ParseNumber<unsigned>(argv[++i]);
        } else if (argument != "ladder") {
            seed.reset();
        }
    }
    if (!seed) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }

    Engine::Random::Seed(*seed);
    Engine::Clock::UseStepped(play == &PlayHalloween ? Engine::DateTime::FromCivil(2026, 10, 20, 8)
                                                     : Engine::DateTime::FromCivil(2026, 3, 1, 8));
    // Subscribed before the game opens, so errors logged during the opening count as well.
    Engine::Log::OnMessage.Subscribe([](Engine::LogType type) { s_hasFailed |= Engine::IsError(type); });

    Tools::Bot::OpenGame();
    Tools::Bot bot(takesRewards);
    fmt::print("| milestone | target | bot |\n|---|---|---|\n");
    play(bot);
    if (printsSteps) {
        for (const auto& [step, time] : bot.Discoveries()) fmt::print("{} {:.4f}\n", step, Engine::TotalHours(time));
    }

    Engine::Runtime::Quit();
    return s_hasFailed ? 1 : 0;
} catch (const std::exception& error) {
    // An exception ends up here too, such as the bot's when it gives up after a year, and exits
    // with 1 like a missed target. Wrong arguments exit with 2.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
