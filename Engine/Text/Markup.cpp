/*
 * Turns a tagged source into UTF-8 text and the styled spans that cover it, without gaps or
 * overlaps. One pass over the source tries a tag at each position, then a numbered character, and
 * otherwise takes one code point as text. A style tag only changes a stack of open values; the
 * tops of the stacks are read when a character is added, so a pair of tags around nothing leaves
 * no span. The result is written straight into the caller's markup, whose old content is cleared
 * first.
 */
#include "Engine/Text/Markup.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Engine/Core/Strings.h"
#include "Engine/Text/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t SPRITE_STAND_IN = U'\uFFFC';
// In bytes, both brackets included. It bounds the search for the closing character, so a lone "<"
// in a long text costs little.
constexpr std::size_t MAX_TAG_LENGTH = 80;
constexpr float MAX_EM = 10;

/// "#AA" is the last part of a colour.
std::optional<float> ParseAlpha(std::string_view text) {
    if (text.size() != 3 || !text.starts_with('#')) return std::nullopt;
    // "#80" is parsed as "#00000080", which leaves the checking of the digits to `Color::FromHex`.
    const auto color = Color::FromHex("#000000" + std::string(text.substr(1)));
    return color ? std::optional(color->a) : std::nullopt;
}

// Both "0.7em" and "70%" give 0.7. A missing unit or an unreadable number leaves 0, which the
// range check turns down together with negative and oversized values.
std::optional<float> ParseEm(std::string_view text) {
    float em = 0;
    if (text.ends_with("em")) em = ParseNumber<float>(text.substr(0, text.size() - 2)).value_or(0);
    if (text.ends_with('%')) em = ParseNumber<float>(text.substr(0, text.size() - 1)).value_or(0) / 100;
    return em > 0 && em <= MAX_EM ? std::optional(em) : std::nullopt;
}

/// The values that one kind of tag has set and not yet closed, innermost last. Tags are seldom nested deeply, so the
/// first few need no allocation on the heap.
template <class Value>
class TagStack {
public:
    // Returns whether the tag was understood. A closing tag is, even with nothing open, so a stray
    // one vanishes from the text; an opening tag with a bad value is not, and the caller shows it
    // as written.
    bool Apply(bool isClosing, const std::optional<Value>& value) {
        if (isClosing) Pop();
        if (!isClosing && value) Push(*value);
        return isClosing || value;
    }
    std::optional<Value> Top() const {
        if (m_depth == 0) return std::nullopt;
        return m_depth <= INLINE ? m_inline[m_depth - 1] : m_deeper.back();
    }

private:
    static constexpr std::size_t INLINE = 4;

    void Push(const Value& value) {
        if (m_depth < INLINE) {
            m_inline[m_depth] = value;
        } else {
            m_deeper.push_back(value);
        }
        ++m_depth;
    }
    void Pop() {
        if (m_depth == 0) return;
        // `m_deeper` holds just the values beyond the first four: at depth 5 it has one, which
        // goes here before the depth drops to 4.
        if (m_depth > INLINE) m_deeper.pop_back();
        --m_depth;
    }

    std::array<Value, INLINE> m_inline{};
    std::vector<Value> m_deeper;
    std::size_t m_depth = 0;
};

class Parser {
public:
    explicit Parser(Markup& markup) : m_markup(markup) {
        m_markup.Text.clear();
        m_markup.Spans.clear();
    }

    void Parse(std::string_view source) {
        for (std::size_t offset = 0; offset < source.size();) {
            const std::string_view rest = source.substr(offset, MAX_TAG_LENGTH);
            if (const auto tag = Between(rest, "<", '>'); tag && ApplyTag(*tag)) {
                // Two more for the brackets. Below, "&#60;" has the number "60" and moves on by 2
                // + 3 = 5 bytes.
                offset += tag->size() + 2;
            } else if (const auto number = Between(rest, "&#", ';'); number && AddNumbered(*number)) {
                offset += number->size() + 3;
            } else {
                // A "<" or "&" that began nothing valid lands here alone, and the scan goes on
                // right behind it.
                Add(Utf8::Next(source, offset));
            }
        }
    }

private:
    static std::optional<std::string_view> Between(std::string_view text, std::string_view open, char close) {
        if (!text.starts_with(open)) return std::nullopt;
        const std::size_t end = text.find(close, open.size());
        return end == text.npos ? std::nullopt : std::optional(text.substr(open.size(), end - open.size()));
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "br" || tag == "br/") {
            Add(U'\n');
            return true;
        }
        if (const auto name = Between(tag, "sprite name=\"", '"'); name && !name->empty()) {
            Add(SPRITE_STAND_IN, *name);
            return true;
        }
        const bool isClosing = tag.starts_with('/');
        if (isClosing) tag.remove_prefix(1);
        // A closing tag is compared whole, so "/color" closes a colour but "/color=x" is text.
        const std::string_view name = isClosing ? tag : tag.substr(0, tag.find('='));
        // Without "=" the name is the whole tag, and one past it would be out of range for
        // `substr`; the minimum gives an empty value instead.
        const std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
        if (tag == "b") return m_bold.Apply(isClosing, true);
        if (tag == "i") return m_italic.Apply(isClosing, true);
        if (name == "color") return m_color.Apply(isClosing, Color::FromHex(value));
        if (name == "alpha") return m_alpha.Apply(isClosing, ParseAlpha(value));
        if (name == "size") return m_scale.Apply(isClosing, ParseEm(value));
        if (name == "mspace") return m_cellWidth.Apply(isClosing, ParseEm(value));
        return false;
    }

    bool AddNumbered(std::string_view digits) {
        const auto number = ParseNumber<std::uint32_t>(digits);
        // The character goes straight to the text and is not scanned again, so "&#60;b>" shows
        // "<b>" and opens nothing.
        if (number) Add(*number);
        return number.has_value();
    }

    void Add(char32_t codePoint, std::string_view sprite = {}) {
        const SpanStyle style{m_bold.Top().has_value(),
                              m_italic.Top().has_value(),
                              m_scale.Top().value_or(1),
                              m_cellWidth.Top().value_or(0),
                              m_color.Top(),
                              m_alpha.Top().value_or(1)};
        auto& [text, spans] = m_markup;
        // Characters of one style share a span, but a sprite neither joins a span nor lets the
        // next character join its own, even when the styles are equal.
        if (spans.empty() || spans.back().Style != style || !spans.back().SpriteName.empty() || !sprite.empty()) {
            spans.push_back({text.size(), text.size(), style, std::string(sprite)});
        }
        Utf8::Append(text, codePoint);
        spans.back().End = text.size();
    }

    Markup& m_markup;
    TagStack<bool> m_bold, m_italic;
    TagStack<float> m_scale, m_cellWidth, m_alpha;
    TagStack<Color> m_color;
};

} // namespace

Markup Markup::Parse(std::string_view source) {
    Markup markup;
    Parse(source, markup);
    return markup;
}

Markup Markup::Plain(std::string_view source) {
    Markup markup;
    Plain(source, markup);
    return markup;
}

void Markup::Parse(std::string_view source, Markup& markup) { Parser(markup).Parse(source); }

void Markup::Plain(std::string_view source, Markup& markup) {
    markup.Text.clear();
    markup.Text.reserve(source.size());
    for (std::size_t offset = 0; offset < source.size();) Utf8::Append(markup.Text, Utf8::Next(source, offset));
    markup.Spans.clear();
    // An empty text has no span at all, as after `Parse`.
    if (!markup.Text.empty()) markup.Spans.push_back({0, markup.Text.size(), {}, {}});
}

std::string Literal(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        // "&" is escaped too, or a written "&#60;" would come out as "<". It becomes "&#38;#60;",
        // which `Parse` reads as "&" followed by the plain text "#60;".
        if (byte == '<' || byte == '[' || byte == '&') {
            escaped += "&#" + std::to_string(byte) + ';';
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

} // namespace Engine
