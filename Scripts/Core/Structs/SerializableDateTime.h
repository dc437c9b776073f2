#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Data/Fields.h"
#include "Engine/Time/DateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// A point in time as it is stored: a count of ticks, zero when it was never set. The count may be anything, but using
/// one outside the calendar as a time throws. A stored count that is no time of the calendar reads as zero.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    SerializableDateTime(Engine::DateTime value) : m_Ticks(value.Ticks()) {}

    static void Describe(Engine::Fields<SerializableDateTime>& fields);

    Engine::DateTime Value() const;
    void SetValue(Engine::DateTime value) { m_Ticks = value.Ticks(); }
    operator Engine::DateTime() const { return Value(); }
    std::int64_t Ticks() const { return m_Ticks; }
    void SetTicks(std::int64_t ticks) { m_Ticks = ticks; }
    bool IsSet() const { return m_Ticks != 0; }

    /// The format knows yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view format = "HH:mm:ss dd.MM.yyyy") const;
    std::size_t GetHashCode() const { return std::hash<std::int64_t>()(m_Ticks); }

    bool operator==(const SerializableDateTime&) const = default;
    bool operator==(Engine::DateTime other) const { return Value() == other; }
    std::strong_ordering operator<=>(const SerializableDateTime& other) const { return Value() <=> other.Value(); }
    std::strong_ordering operator<=>(Engine::DateTime other) const { return Value() <=> other; }

    Engine::TimeSpan operator-(const SerializableDateTime& earlier) const { return Value() - earlier.Value(); }
    Engine::TimeSpan operator-(Engine::DateTime earlier) const { return Value() - earlier; }
    /// These throw if the result would lie outside the calendar.
    SerializableDateTime operator+(Engine::TimeSpan span) const;
    SerializableDateTime operator-(Engine::TimeSpan span) const;

private:
    std::int64_t m_Ticks = 0;
};

} // namespace Velmora::Games::Tidelorn::Core

template <>
struct Engine::Codec<Velmora::Games::Tidelorn::Core::SerializableDateTime> {
    using Value = Velmora::Games::Tidelorn::Core::SerializableDateTime;
    static void Read(Value& value, const Node& node, const ReadContext& context);
    static void Write(const Value& value, JsonWriter& writer) { FieldsOf<Value>().Write(&value, writer); }
};
