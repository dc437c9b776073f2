/*
 * Splits a reference at its first slash and builds the finished text from the entry that
 * Localization::Find returns. Nothing of the result is kept here: each Resolve looks the entry up
 * anew, so a change of locale shows at the next call. The codec stores the reference alone, so
 * variables have to be set again after reading.
 */
#include "Engine/Localization/LocalizedText.h"

#include <set>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"

namespace Engine {
namespace {

struct ReportedEntries : std::set<std::string> {};

} // namespace

LocalizedText::LocalizedText(std::string_view table, std::string_view key)
    : m_reference(fmt::format("{}/{}", table, key)) {}

std::string_view LocalizedText::Table() const { return std::string_view(m_reference).substr(0, m_reference.find('/')); }

std::string_view LocalizedText::Key() const {
    // Without a slash, Table() is the whole reference and the start would lie one past its end,
    // where substr throws; the minimum gives an empty key instead. Only the first slash splits:
    // "Menu/a/b" has the key "a/b".
    return std::string_view(m_reference).substr(std::min(Table().size() + 1, m_reference.size()));
}

void LocalizedText::SetVariable(std::string_view name, std::string_view value) {
    if (const auto known = m_variables.find(name); known != m_variables.end()) {
        known->second = value;
    } else {
        m_variables.emplace(name, value);
    }
}

LocalizedText LocalizedText::With(std::string_view name, std::string_view value) const {
    LocalizedText copy = *this;
    copy.SetVariable(name, value);
    return copy;
}

std::string LocalizedText::Resolve() const {
    std::string text;
    Resolve(text);
    return text;
}

void LocalizedText::Resolve(std::string& text) const {
    text.clear();
    if (IsEmpty()) return;
    const std::string* entry = Localization::Find(Table(), Key());
    if (!entry) {
        // The insert succeeds once per reference, so a text that is resolved again and again logs
        // its missing entry a single time.
        if (Immortal<ReportedEntries>().insert(m_reference).second) Log::Error("There is no string {}", m_reference);
        text = m_reference;
        return;
    }

    std::string_view rest = *entry;
    while (true) {
        const std::size_t open = rest.find('{');
        // With no '{' left, open is npos and this search fails too, so plain text and an unclosed
        // '{' both end in the branch below.
        const std::size_t close = rest.find('}', open);
        if (close == rest.npos) {
            text.append(rest);
            return;
        }
        const auto variable = m_variables.find(rest.substr(open + 1, close - open - 1));
        if (variable == m_variables.end()) {
            text.append(rest.substr(0, close + 1));
        } else {
            text.append(rest.substr(0, open)).append(variable->second);
        }
        rest.remove_prefix(close + 1);
    }
}

void Codec<LocalizedText>::Read(LocalizedText& value, const Node& node, const ReadContext& context) {
    value = LocalizedText(node.AsScalar());
    if (context.Scene && !value.Reference().empty() && !Localization::Find(value.Table(), value.Key())) {
        node.Fail(fmt::format("there is no string '{}'", value.Reference()));
    }
}

void Codec<LocalizedText>::Write(const LocalizedText& value, JsonWriter& writer) { writer.String(value.Reference()); }

} // namespace Engine
