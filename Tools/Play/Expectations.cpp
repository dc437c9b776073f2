/*
 * Judges a script's claims about the game. Test() reads the kind of claim and passes the remaining
 * words to a function for it, which looks at the screen, the saved game or the player's lists and
 * answers with a Finding: whether it holds and what was seen. A claim that proves wrong is thus an
 * ordinary result, while one that makes no sense throws. Looking for a log entry or an error also
 * removes it from the player's list.
 */
#include "Tools/Play/Expectations.h"

#include <fmt/format.h>

#include "Tools/Play/SavedGame.h"
#include "Tools/Play/Sight.h"

namespace Play {
namespace {

using Finding = Expectations::Finding;

/// A huge number, or a stored time, as one number; anything else as it is.
std::optional<long double> AsNumber(const Json& value) {
    if (value.is_number()) return value.get<long double>();
    if (value.contains("m_Ticks")) return AsNumber(value["m_Ticks"]);
    if (!value.contains("m_exponent")) return std::nullopt;
    return value["m_value"].get<long double>() * std::pow(10.0L, value["m_exponent"].get<int>());
}

bool Compare(const Json& left, std::string_view relation, const Json& right) {
    const auto a = AsNumber(left), b = AsNumber(right);
    // Two numbers compare by value, whatever their form, so a stored 2.5 with exponent 3 equals
    // 2500; anything else compares as JSON.
    if (relation == "==") return a && b ? *a == *b : left == right;
    if (relation == "!=") return !Compare(left, "==", right);
    if (!a || !b) throw Engine::ArgumentError(fmt::format("cannot order {} and {}", left.dump(), right.dump()));
    // Within one hundredth of the right side: 99.5 ~ 100 holds and 98 ~ 100 does not. Beside 0
    // only 0 holds.
    if (relation == "~") return std::abs(*a - *b) <= 0.01L * std::abs(*b);
    if (relation == "<") return *a < *b;
    if (relation == "<=") return *a <= *b;
    if (relation == ">") return *a > *b;
    if (relation == ">=") return *a >= *b;
    throw Engine::ArgumentError(fmt::format("there is no relation '{}'", relation));
}

Finding AnyHolds(const std::vector<std::string>& texts, std::string_view part) {
    const auto holdsIt = [&](const std::string& text) { return text.find(part) != std::string::npos; };
    return {std::ranges::any_of(texts, holdsIt), fmt::format("[{}]", fmt::join(texts, " | "))};
}

Finding TakeEntry(std::vector<std::string>& entries, std::string_view part) {
    // Judged before the erasing, so that the finding can show every entry. All matches go, so the
    // next claim needs a new message.
    const Finding finding = AnyHolds(entries, part);
    std::erase_if(entries, [&](const std::string& entry) { return entry.find(part) != std::string::npos; });
    return finding;
}

/// Without a name, whether there is any at all.
Finding Lists(const std::vector<std::string>& classes, Words& words) {
    const std::string seen = fmt::format("[{}]", fmt::join(classes, ", "));
    if (words.IsEmpty()) return {!classes.empty(), seen};
    const auto count = std::ranges::count(classes, words.Next());
    // Asked once the name is off: "dialog Shop" wants one or more, "dialog Shop 2" exactly two.
    return {words.IsEmpty() ? count > 0 : count == static_cast<int>(words.Number()), seen};
}

Finding ShowsText(std::string_view part) {
    std::vector<std::string> texts;
    for (Sight::Text& text : Sight().Texts) texts.push_back(std::move(text.Words));
    return AnyHolds(texts, part);
}

Finding AllTextsFit() {
    std::vector<std::string> faults;
    for (const Sight::Text& text : Sight().Texts) {
        // A brace or bracket still on show, as in "{0} coins", counts as a fault even when the
        // text fits.
        const bool isRaw = text.Words.find_first_of("{}[]") != std::string::npos;
        if (!text.Fits || isRaw) faults.push_back(fmt::format("{}: {}", text.Object->Path(), text.Words));
    }
    return {faults.empty(), fmt::format("[{}]", fmt::join(faults, " | "))};
}

Finding TestTarget(std::string_view state, std::string_view target) {
    try {
        const bool isEnabled = Sight().IsEnabled(target);
        // IsEnabled() throws for a target it cannot find, so getting here is enough for "visible".
        // A missing target is neither enabled nor disabled.
        return {state == "visible" || isEnabled == (state == "enabled"), isEnabled ? "enabled" : "disabled"};
    } catch (const Engine::ArgumentError& error) {
        return {false, error.what()};
    }
}

} // namespace

Finding Expectations::Test(Words words) {
    if (words.Accept("no")) {
        // Works on the words after "no", which can itself be repeated. An exception passes
        // through, so "no" does not make an unreadable claim hold.
        const Finding finding = Test(words);
        return {!finding.Holds, finding.Seen};
    }

    const std::string_view kind = words.Next();
    if (kind == "text") return ShowsText(Words::Unquoted(words.Rest()));
    if (kind == "fits") return AllTextsFit();
    if (kind == "dialog") return Lists(Sight().Dialogs, words);
    if (kind == "screen") return Lists(Sight().Screens, words);
    if (kind == "mode") return {Sight::Mode() == words.Rest(), Sight::Mode()};
    if (kind == "visible" || kind == "enabled" || kind == "disabled") return TestTarget(kind, words.Rest());
    if (kind == "state") return TestState(words);
    if (kind == "size") return TestSize(words);
    if (kind == "log") return TakeEntry(m_player.Messages, Words::Unquoted(words.Rest()));
    if (kind == "error") return TakeEntry(m_player.Errors, Words::Unquoted(words.Rest()));
    if (kind == "quit") return {m_player.HasQuit(), m_player.HasQuit() ? "the game has quit" : "the game runs"};
    throw Engine::ArgumentError(fmt::format("there is no expectation '{}'", kind));
}

Finding Expectations::TestState(Words& words) const {
    const Json value = SavedGame::Read(words.Next());
    const std::string_view relation = words.Next();
    const Json operand = Operand(words);
    return {Compare(value, relation, operand), fmt::format("{} against {}", value.dump(), operand.dump())};
}

Finding Expectations::TestSize(Words& words) const {
    const std::optional<float> size = Sight::PlayerSize();
    // Without a creature every size claim fails, and its "no" form holds.
    if (!size) return {false, "no creature of the player's"};
    const std::string_view relation = words.Next();
    const Json operand = Operand(words);
    return {Compare(*size, relation, operand), fmt::format("{}", *size)};
}

/// JSON, or `$name` followed by any of `+ n`, `- n` and `* n`.
Json Expectations::Operand(Words& words) const {
    // Looks ahead on a copy, as JSON needs its first word still in place.
    if (!Words(words).Next().starts_with('$')) return Json::parse(words.Rest());

    Json value = Remembered.at(std::string(words.Next().substr(1)));
    // Goes from left to right without precedence: $gold + 1 * 2 with 10 remembered gives 22.
    while (!words.IsEmpty()) {
        const auto number = static_cast<double>(AsNumber(value).value());
        if (words.Accept("*")) {
            value = number * words.Number();
        } else if (words.Accept("+")) {
            value = number + words.Number();
        } else if (words.Accept("-")) {
            value = number - words.Number();
        } else {
            // Words are left here, so this throws; otherwise the loop would not end.
            words.ExpectEnd();
        }
    }
    return value;
}

} // namespace Play
