/*
 * Carries out one line of a play script at a time. Run() looks up the first word in a table of
 * member functions, and the function found takes its arguments off the same Words, acts through
 * the player, the monkey or the engine, and adds its results to m_reply. A failure is an
 * exception, so a reply that comes back says the command worked. Remembered values last from line
 * to line, while the reply starts afresh.
 */
#include "Tools/Play/Commands.h"

#include <fmt/format.h>

#include "Engine/Host/ProcessMeter.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Time/Clock.h"
#include "Platform/Adverts/HouseAdverts.h"
#include "Tools/Play/SavedGame.h"
#include "Tools/Play/Sight.h"

namespace Play {
namespace {

using Engine::Vec2;

// Looks a name up in a short table. The names passed over are gathered for the error, each with a
// blank in front, so a miss reads "'x' is none of reward close fail none".
template <class T, size_t Count>
T Choose(const std::pair<std::string_view, T> (&choices)[Count], std::string_view name) {
    std::string names;
    for (const auto& [known, choice] : choices) {
        if (known == name) return choice;
        names += fmt::format(" {}", known);
    }
    throw Engine::ArgumentError(fmt::format("'{}' is none of{}", name, names));
}

/// `X Y` from the top left, or a target.
Vec2 ReadPoint(Words& words) {
    // A target is looked up in a Sight made at this moment, so Drag() fixes both its ends before
    // the pointer moves.
    if (!words.IsNumberNext()) return Sight().PointOf(words.Next());
    const auto x = static_cast<float>(words.Number());
    return Engine::Screen::FlipY({x, static_cast<float>(words.Number())});
}

} // namespace

Json Commands::Run(std::string_view line) {
    // A new command needs an entry here and a method of this signature.
    static constexpr std::pair<std::string_view, void (Commands::*)(Words&)> COMMANDS[] = {
        {"start", &Commands::Start},         {"wait", &Commands::Wait},        {"tap", &Commands::Tap},
        {"doubletap", &Commands::DoubleTap}, {"drag", &Commands::Drag},        {"wheel", &Commands::Wheel},
        {"type", &Commands::Type},           {"key", &Commands::PressKey},     {"away", &Commands::Away},
        {"advert", &Commands::Advert},       {"set", &Commands::Set},          {"locale", &Commands::Locale},
        {"call", &Commands::Call},           {"state", &Commands::State},      {"look", &Commands::Look},
        {"shot", &Commands::Shot},           {"monkey", &Commands::RunMonkey}, {"census", &Commands::Census},
        {"remember", &Commands::Remember},   {"expect", &Commands::Expect},    {"until", &Commands::Until},
        {"clock", &Commands::SetClock},      {"stall", &Commands::Stall},      {"unset", &Commands::Unset},
        {"suspend", &Commands::Suspend},     {"clocks", &Commands::Clocks},
    };
    m_reply = {{"ok", true}};
    Words words(line);
    const auto command = Choose(COMMANDS, words.Next());
    (this->*command)(words);
    // Words left over fail the line only now, when the command has already taken effect.
    words.ExpectEnd();
    return m_reply;
}

// Goes through Until(), which finds no number in front and so allows its default of 30 seconds.
void Commands::Start(Words&) {
    Words loaded("log Loader: Load Complete");
    Until(loaded);
    m_player.Wait(1);
}

void Commands::Wait(Words& words) { m_player.Wait(words.Number()); }

void Commands::Tap(Words& words) { m_player.Tap(ReadPoint(words)); }

void Commands::DoubleTap(Words& words) {
    const Vec2 point = ReadPoint(words);
    m_player.Tap(point);
    m_player.Tap(point);
}

void Commands::Drag(Words& words) {
    const Vec2 from = ReadPoint(words);
    const Vec2 to = ReadPoint(words);
    m_player.Drag(from, to, words.Number());
}

void Commands::Wheel(Words& words) {
    const Vec2 point = ReadPoint(words);
    m_player.Send(Engine::WheelInput{point, static_cast<float>(words.Number())});
}

void Commands::Type(Words& words) {
    if (!Engine::Input::IsTyping()) throw Engine::InvalidOperationError("no input field has the focus");
    m_player.Send(Engine::TextInput{std::string(words.Rest())});
}

void Commands::PressKey(Words& words) {
    using enum Engine::Key;
    static constexpr std::pair<std::string_view, Engine::Key> KEYS[] = {
        {"Backspace", Backspace}, {"Delete", Delete}, {"Enter", Enter}, {"Escape", Escape}, {"Left", Left},
        {"Right", Right},         {"Home", Home},     {"End", End},     {"F1", F1},         {"G", G}};
    const Engine::Key key = Choose(KEYS, words.Next());
    // "key Left 3" presses three times and "key Left" once. The count falls by one while above
    // zero, so 2.5 gives three presses and 0 none.
    for (double times = words.IsEmpty() ? 1 : words.Number(); times > 0; --times) m_player.Press(key);
}

void Commands::Away(Words& words) { m_player.Away(words.Number()); }

void Commands::SetClock(Words& words) { m_player.SetClock(words.Number()); }

void Commands::Stall(Words& words) {
    const double seconds = words.Number();
    if (seconds < 0) throw Engine::ArgumentError("a stall cannot last less than nothing");
    m_player.Stall(seconds);
}

void Commands::Suspend(Words& words) {
    const double seconds = words.Number();
    if (seconds < 0) throw Engine::ArgumentError("a machine cannot sleep less than nothing");
    m_player.Suspend(seconds);
}

void Commands::Clocks(Words&) {
    using Engine::Clock;
    m_reply["wall"] = Clock::UtcNow().ToIsoString();
    m_reply["boot"] = Engine::TotalSeconds(Clock::SinceBoot());
    m_reply["bootId"] = Clock::BootId();
    m_reply["monotonic"] = Clock::RealTime();
    m_reply["game"] = Clock::GameNow().ToIsoString();
}

void Commands::Advert(Words& words) {
    using enum Platform::AdvertOutcome;
    static constexpr std::pair<std::string_view, Platform::AdvertOutcome> OUTCOMES[] = {
        {"reward", Reward}, {"close", Close}, {"fail", Fail}, {"none", None}};
    Platform::HouseAdverts::SetOutcome(Choose(OUTCOMES, words.Next()));
}

void Commands::Set(Words& words) {
    const std::string_view name = words.Next();
    Engine::Configuration::Set(name, std::string(words.IsEmpty() ? "" : words.Rest()));
}

void Commands::Unset(Words& words) { Engine::Configuration::Unset(words.Next()); }

void Commands::Locale(Words& words) { Engine::Localization::SelectLocale(words.Next()); }

void Commands::Call(Words& words) {
    const std::string_view name = words.Next();
    for (Engine::Behaviour* behaviour : Engine::Scene::FindAll<Engine::Behaviour>()) {
        const Engine::BehaviourType* type = behaviour->GetBehaviourType();
        // The dot belongs to the prefix, so that a type Shop does not claim "ShopItem.Open". For
        // "Shop.Open" the action's name starts at 4 + 1, which leaves "Open".
        if (!type || !name.starts_with(fmt::format("{}.", type->Name))) continue;
        if (const auto* action = type->GetFields().FindAction(name.substr(type->Name.size() + 1))) {
            action->Call(Engine::BehaviourType::AddressOf(*behaviour), {});
            // Only the first behaviour with the action is called, and one frame runs before the
            // reply.
            return m_player.Frame();
        }
    }
    throw Engine::ArgumentError(fmt::format("no live behaviour has the action {}", name));
}

void Commands::State(Words& words) { m_reply["value"] = SavedGame::Read(words.Next()); }

void Commands::Look(Words&) {
    m_reply.update(Sight().ToJson());
    // Exchanged for an empty list, so each error is told once, and a later "expect error" no
    // longer finds it.
    m_reply["errors"] = std::exchange(m_player.Errors, {});
}

void Commands::Shot(Words& words) { m_reply["drawCalls"] = m_player.Shot(words.Rest()); }

void Commands::RunMonkey(Words& words) {
    for (double count = words.Number(); count > 0; --count) m_monkey.Act();
    m_reply["seen"] = m_monkey.Seen();
}

void Commands::Census(Words&) {
    m_reply["objects"] = Engine::Scene::ObjectCount();
    m_reply["heapBytes"] = Engine::ProcessMeter::HeapBytes();
    m_reply["residentBytes"] = Engine::ProcessMeter::ResidentBytes();
}

void Commands::Remember(Words& words) {
    const std::string name(words.Next());
    // The right side of an assignment is evaluated first, so a read that throws leaves no empty
    // entry under the name. The name is taken in its own statement for the same reason: in here it
    // would be read after the second word.
    m_reply["value"] = Remembered()[name] = SavedGame::Read(words.Next());
}

void Commands::Expect(Words& words) {
    const std::string_view expectation = words.Rest();
    const Expectations::Finding finding = m_expectations.Test(Words(expectation));
    if (!finding.Holds) throw Engine::Exception(fmt::format("expected {}, but found {}", expectation, finding.Seen));
}

void Commands::Until(Words& words) {
    constexpr double DEFAULT_SECONDS = 30;
    constexpr double INTERVAL = 0.1;
    // "until 5 dialog Shop" tests about 50 times, 0.1 seconds apart.
    for (double left = words.IsNumberNext() ? words.Number() : DEFAULT_SECONDS; left > 0; left -= INTERVAL) {
        // Test() gets a copy of the words, so each round reads them from the start. Once it holds,
        // Rest() takes them off, or Run() would refuse them as left over.
        if (m_expectations.Test(words).Holds) return static_cast<void>(words.Rest());
        m_player.Wait(INTERVAL);
    }
    // Time is up: one last test, which throws with what it found unless it holds by now. A limit
    // of 0 comes straight here.
    Expect(words);
}

} // namespace Play
