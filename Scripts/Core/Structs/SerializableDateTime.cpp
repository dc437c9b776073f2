/*
 * Checks a stored tick count against the calendar when it is used as a time, and formats and
 * shifts it. Formatting and arithmetic go through Value, so a bad count throws there instead of
 * giving a wrong date. Loading is more lenient and turns such a count into zero.
 */
#include "Scripts/Core/Structs/SerializableDateTime.h"

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

[[noreturn]] void ThrowOutOfRange() { throw Engine::OutOfRangeError("The time lies outside the years 1 to 9999"); }

} // namespace

void SerializableDateTime::Describe(Engine::Fields<SerializableDateTime>& fields) {
    fields.Add("m_Ticks", &SerializableDateTime::m_Ticks);
}

Engine::DateTime SerializableDateTime::Value() const {
    const Engine::DateTime value(m_Ticks);
    // A count that does not come back unchanged from DateTime is no calendar time.
    if (value.Ticks() != m_Ticks) ThrowOutOfRange();
    return value;
}

std::string SerializableDateTime::ToString(std::string_view format) const {
    const Engine::DateTime time = Value();
    const std::pair<std::string_view, int> components[] = {{"yyyy", time.Year()}, {"MM", time.Month()},
                                                           {"dd", time.Day()},    {"HH", time.Hour()},
                                                           {"mm", time.Minute()}, {"ss", time.Second()}};
    std::string text(format);
    for (const auto& [pattern, value] : components) {
        // The search resumes where it replaced, and digits match no pattern, so it ends. Case
        // matters: at 09:05 in March, MM gives 03 and mm gives 05.
        for (std::size_t at = 0; (at = text.find(pattern, at)) != std::string::npos;) {
            text.replace(at, pattern.size(), fmt::format("{:0{}}", value, pattern.size()));
        }
    }
    return text;
}

SerializableDateTime SerializableDateTime::operator+(Engine::TimeSpan span) const {
    const Engine::DateTime later = Value() + span;
    // The distance back to the start must be the whole span, which a sum cut short at the
    // calendar's end would fail.
    if (later - Value() != span) ThrowOutOfRange();
    return later;
}

SerializableDateTime SerializableDateTime::operator-(Engine::TimeSpan span) const {
    const Engine::DateTime earlier = Value() - span;
    if (Value() - earlier != span) ThrowOutOfRange();
    return earlier;
}

} // namespace Velmora::Games::Tidelorn::Core

void Engine::Codec<Velmora::Games::Tidelorn::Core::SerializableDateTime>::Read(Value& value, const Node& node,
                                                                               const ReadContext& context) {
    // Such a time would fail wherever it is used, frame after frame. As never set, the game can go on from it.
    if (const Node* ticks = node.Type == Node::Kind::Record ? node.Find("m_Ticks") : nullptr;
        ticks && ticks->Type != Node::Kind::Null) {
        try {
            // Only a check: the number is dropped here and read again by the field reader below.
            ReadInteger(*ticks, 0, DateTime::MAX_TICKS);
        } catch (const DataError& error) {
            value.SetTicks(0);
            Log::Warning("[GameState] The time {} lies outside the years 1 to 9999, and now reads as never: {}",
                         node.Name, error.what());
            // Reading on would meet the bad count again.
            return;
        }
    }
    FieldsOf<Value>().Read(&value, node, context);
}
