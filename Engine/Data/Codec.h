#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Data/EnumTable.h"
#include "Engine/Data/JsonWriter.h"
#include "Engine/Data/Node.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vec2.h"

namespace Engine {

class Object;

/// What a record's reader does with a member that it has no field for. Content rejects it, since it is a slip of the
/// pen; a saved game ignores it, since it may come from another version.
enum class UnknownFields { Reject, Ignore };

struct ReadContext {
    UnknownFields Unknown = UnknownFields::Reject;
    /// While a scene is read: finds the object that a path leads to.
    struct Paths {
        virtual Object& Resolve(const Node& place, std::string_view path) const = 0;

    protected:
        ~Paths() = default;
    } const* Scene = nullptr;
};

/// How a `T` is read from a node and written as JSON. A type that has a `Describe` (see `Fields`), or a
/// `static T FromText(std::string_view)` with a `ToText()`, needs no specialisation of its own.
template <class T>
struct Codec;

/// A null leaves the value as it was.
template <class T>
void ReadValue(T& value, const Node& node, const ReadContext& context = {}) {
    if (node.Type != Node::Kind::Null) Codec<T>::Read(value, node, context);
}

template <class T>
void WriteValue(const T& value, JsonWriter& writer) {
    Codec<T>::Write(value, writer);
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteValue(value, writer);
    return writer.Take();
}

/// The same, written over `text`, which keeps its capacity: for a value that is written again and again.
template <class T>
void ToJson(const T& value, std::string& text) {
    JsonWriter writer(std::move(text));
    WriteValue(value, writer);
    text = writer.Take();
}

/// Members that the text leaves out keep their values. Throws a `DataError`.
template <class T>
void FromJson(std::string_view text, T& value, UnknownFields unknown = UnknownFields::Ignore,
              std::string_view file = "text") {
    Codec<T>::Read(value, Node::ParseJson(text, file), {unknown});
}

template <class T>
T FromJson(std::string_view text, UnknownFields unknown = UnknownFields::Ignore, std::string_view file = "text") {
    T value{};
    FromJson(text, value, unknown, file);
    return value;
}

std::int64_t ReadInteger(const Node& node, std::int64_t min, std::int64_t max);
/// A name of the table, several joined by '|', or a number.
std::int64_t ReadEnum(const Node& node, const EnumTable& table);
/// As many numbers as asked for, from "1 2 3", or one for them all.
void ReadFloats(const Node& node, std::span<float> values);

#define ENGINE_DECLARE_CODEC(Type)                                           \
    template <>                                                              \
    struct Codec<Type> {                                                     \
        static void Read(Type& value, const Node& node, const ReadContext&); \
        static void Write(const Type& value, JsonWriter& writer);            \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
/// "x y", or one number for both.
ENGINE_DECLARE_CODEC(Vec2);
/// "#RRGGBB" or "#RRGGBBAA".
ENGINE_DECLARE_CODEC(Color);

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) {
        constexpr auto MAX = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(node, std::numeric_limits<T>::min(), MAX));
    }
    static void Write(T value, JsonWriter& writer) { writer.Integer(static_cast<std::int64_t>(value)); }
};

/// Written as its number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) {
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(ReadEnum(node, EnumTableOf(value)));
        } else {
            value = static_cast<T>(ReadInteger(node, INT32_MIN, INT32_MAX));
        }
    }
    static void Write(T value, JsonWriter& writer) { writer.Integer(static_cast<std::int64_t>(value)); }
};

template <class T>
concept ReadFromText = requires(std::string_view text) {
    { T::FromText(text) } -> std::convertible_to<T>;
};

template <class T>
concept Described = requires { &T::Describe; };

/// Whatever `FromText` throws is reported with the node's place.
template <ReadFromText T>
void ReadText(T& value, const Node& node) {
    const std::string& text = node.AsScalar();
    try {
        value = T::FromText(text);
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

template <class T>
    requires(ReadFromText<T> && !Described<T>)
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext&) { ReadText(value, node); }
    static void Write(const T& value, JsonWriter& writer) { writer.String(value.ToText()); }
};

template <class Range>
void WriteList(const Range& values, JsonWriter& writer) {
    writer.BeginList();
    for (const auto& value : values) WriteValue<typename Range::value_type>(value, writer);
    writer.EndList();
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const Node& item : node.AsList()) {
            T value{};
            Codec<T>::Read(value, item, context);
            values.push_back(std::move(value));
        }
    }
    static void Write(const std::vector<T>& values, JsonWriter& writer) { WriteList(values, writer); }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& values, const Node& node, const ReadContext& context) {
        const std::vector<Node> items = node.AsList();
        if (items.size() != Count) node.Fail("expected " + std::to_string(Count) + " items");
        for (size_t i = 0; i < Count; ++i) ReadValue(values[i], items[i], context);
    }
    static void Write(const std::array<T, Count>& values, JsonWriter& writer) { WriteList(values, writer); }
};

/// A record whose members' names are the keys: texts, numbers or the names of an enumeration.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(std::map<Key, T, Order>& values, const Node& node, const ReadContext& context) {
        values.clear();
        for (const Node& member : node.AsRecord()) {
            Key key{};
            ReadValue(key, Node{Node::Kind::Scalar, node.Name, member.Name, {}, member.File, member.Line});
            ReadValue(values[key], member, context);
        }
    }
    static void Write(const std::map<Key, T, Order>& values, JsonWriter& writer) {
        writer.BeginRecord();
        for (const auto& [key, value] : values) {
            if constexpr (std::is_convertible_v<Key, std::string_view>) {
                writer.Key(key);
            } else {
                writer.Key(ToJson(key));
            }
            WriteValue(value, writer);
        }
        writer.EndRecord();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        if (!value) value = T{};
        Codec<T>::Read(*value, node, context);
    }
    static void Write(const std::optional<T>& value, JsonWriter& writer) {
        value ? WriteValue(*value, writer) : writer.Null();
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Node& node, const ReadContext& context) {
        if (!value) value = std::make_shared<T>();
        Codec<T>::Read(*value, node, context);
    }
    static void Write(const std::shared_ptr<T>& value, JsonWriter& writer) {
        value ? WriteValue(*value, writer) : writer.Null();
    }
};

} // namespace Engine
