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
    return std::string_view(m_reference).substr(std::min(Table().size() + 1, m_reference.size()));
}

void LocalizedText::SetVariable(std::string_view name, std::string value) {
    m_variables.insert_or_assign(std::string(name), std::move(value));
}

LocalizedText LocalizedText::With(std::string_view name, std::string value) const {
    LocalizedText copy = *this;
    copy.SetVariable(name, std::move(value));
    return copy;
}

std::string LocalizedText::Resolve() const {
    if (IsEmpty()) return {};
    const std::string* entry = Localization::Find(Table(), Key());
    if (!entry) {
        if (Immortal<ReportedEntries>().insert(m_reference).second) Log::Error("There is no string {}", m_reference);
        return m_reference;
    }

    std::string text;
    std::string_view rest = *entry;
    while (true) {
        const std::size_t open = rest.find('{');
        const std::size_t close = rest.find('}', open);
        if (close == rest.npos) return text.append(rest);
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
