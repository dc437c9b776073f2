/*
 * Reads basic values from the text of nodes, reporting bad input through the node, and writes them
 * as JSON. The integer and enumeration codecs of the header call `ReadInteger` and `ReadEnum`,
 * which work in 64 bits and leave the final cast to them. `ReadReal` serves both the single
 * numbers and the parts that `ReadFloats` splits. A null is dealt with earlier, in `ReadValue`.
 */
#include "Engine/Data/Codec.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

template <class Real>
Real ReadReal(const Node& node, std::string_view text) {
    // `from_chars` also accepts "inf" and "nan", which are refused here and fail the test below as
    // well. For a float, "1e-50" is out of range, so it is read again as a wider type and becomes
    // 0.
    if (const auto exact = ParseNumber<Real>(text); exact && std::isfinite(*exact)) return *exact;
    // What is too small for the type is zero, not an error.
    if (const auto wide = ParseNumber<long double>(text); wide && std::abs(*wide) < 1) return 0;
    node.Fail(fmt::format("'{}' is not a finite number", text));
}

} // namespace

std::int64_t ReadInteger(const Node& node, std::int64_t min, std::int64_t max) {
    const std::string& text = node.AsScalar();
    std::optional<std::int64_t> value = ParseNumber<std::int64_t>(text);
    if (const auto real = ParseNumber<double>(text); !value && real) {
        // Lets "1e3" pass as 1000 and "5.0" as 5, but not "5.5". From 2^53 on a double can no
        // longer hold every whole number, so larger values must be spelled as plain integers,
        // which the first parse reads exactly.
        if (std::abs(*real) < 0x1p53 && *real == std::trunc(*real)) value = static_cast<std::int64_t>(*real);
    }
    if (!value || *value < min || *value > max) {
        node.Fail(fmt::format("'{}' is not a whole number from {} to {}", text, min, max));
    }
    // Relies on `Fail` not returning, as `value` may be empty otherwise.
    return *value;
}

std::int64_t ReadEnum(const Node& node, const EnumTable& table) {
    std::int64_t value = 0;
    for (const std::string_view piece : Split(node.AsScalar(), '|')) {
        std::optional<std::int64_t> member = table.ValueOf(Trimmed(piece));
        // Enumerations are written as numbers, so these must be readable too; one that matches no
        // member is accepted.
        if (!member) member = ParseNumber<std::int32_t>(piece);
        if (!member) {
            std::string names;
            for (const auto& known : table.Members()) names += fmt::format(" {}", known.Name);
            node.Fail(fmt::format("'{}' is none of{}", piece, names));
        }
        // Joins flags: members worth 1 and 4 give 5. A single name is just its own value.
        value |= *member;
    }
    return value;
}

void ReadFloats(const Node& node, std::span<float> values) {
    const std::vector<std::string_view> words = Words(node.AsScalar());
    if (words.size() != 1 && words.size() != values.size()) {
        node.Fail(fmt::format("expected {} numbers", values.size()));
    }
    // A lone word has index 0 for every `i`, so "2" fills all the values; otherwise the counts are
    // equal and the remainder is `i` itself. Having no words fails above unless `values` is empty
    // too, so there is no division by zero.
    for (size_t i = 0; i < values.size(); ++i) values[i] = ReadReal<float>(node, words[i % words.size()]);
}

void Codec<bool>::Read(bool& value, const Node& node, const ReadContext&) {
    // Only these exact spellings count; "True" and "1" are refused.
    if (node.AsScalar() != "true" && node.Text != "false") node.Fail("expected true or false");
    value = node.Text == "true";
}
void Codec<bool>::Write(const bool& value, JsonWriter& writer) { writer.Bool(value); }

void Codec<float>::Read(float& value, const Node& node, const ReadContext&) {
    value = ReadReal<float>(node, node.AsScalar());
}
void Codec<float>::Write(const float& value, JsonWriter& writer) { writer.Number(value); }

void Codec<double>::Read(double& value, const Node& node, const ReadContext&) {
    value = ReadReal<double>(node, node.AsScalar());
}
void Codec<double>::Write(const double& value, JsonWriter& writer) { writer.Number(value); }

void Codec<std::string>::Read(std::string& value, const Node& node, const ReadContext&) { value = node.AsScalar(); }
void Codec<std::string>::Write(const std::string& value, JsonWriter& writer) { writer.String(value); }

void Codec<Vec2>::Read(Vec2& value, const Node& node, const ReadContext&) {
    float numbers[2];
    ReadFloats(node, numbers);
    // Assigned only once both numbers are read, so a failure leaves the old value whole.
    value = {numbers[0], numbers[1]};
}
void Codec<Vec2>::Write(const Vec2& value, JsonWriter& writer) {
    // Separated by a space, as `ReadFloats` expects.
    writer.String(fmt::format("{} {}", value.x, value.y));
}

void Codec<Color>::Read(Color& value, const Node& node, const ReadContext&) {
    const std::optional<Color> color = Color::FromHex(node.AsScalar());
    if (!color) node.Fail("expected a colour such as #20C0FF or #20C0FF80");
    value = *color;
}
void Codec<Color>::Write(const Color& value, JsonWriter& writer) { writer.String(value.ToHex()); }

} // namespace Engine
