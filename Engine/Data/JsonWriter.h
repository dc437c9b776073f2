#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Writes compact JSON that can always be read again: a number that is not finite becomes the nearest that is (0 for
/// not-a-number), and bytes that are not UTF-8 become U+FFFD.
class JsonWriter {
public:
    JsonWriter() = default;
    /// Writes into this text, after emptying it, so that its capacity serves again.
    explicit JsonWriter(std::string room) : m_text(std::move(room)) { m_text.clear(); }

    void BeginRecord() { Open('{'); }
    void EndRecord() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view text);
    /// A value that is JSON already.
    void Raw(std::string_view json);

    std::string Take() { return std::move(m_text); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string m_text;
    bool m_needsComma = false;
};

} // namespace Engine
