#include "Engine/Localization/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

constexpr std::string_view LOCALES[] = {"en", "fr", "de", "ja", "ko"};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;
/// By key, then by locale.
using StringTable = ByName<ByName<std::string>>;

std::string_view s_selected = LOCALES[0];

const StringTable& TableNamed(std::string_view name) {
    auto& tables = Immortal<ByName<StringTable>>();
    if (const auto known = tables.find(name); known != tables.end()) return known->second;
    const std::string path = fmt::format("Strings/{}.json", name);
    return tables.emplace(name, Assets::Exists(path) ? Assets::Load<StringTable>(path) : StringTable{}).first->second;
}

std::string_view AvailableLocale(std::string_view code) {
    const auto* locale = std::ranges::find(LOCALES, code);
    return locale == std::end(LOCALES) ? std::string_view{} : *locale;
}

} // namespace

Event<std::string_view> Localization::OnLocaleChanged;

std::span<const std::string_view> Localization::Locales() { return LOCALES; }

std::string_view Localization::SelectedLocale() { return s_selected; }

void Localization::SelectLocale(std::string_view code) {
    const std::string_view locale = AvailableLocale(code);
    if (locale == s_selected) return;
    s_selected = locale;
    OnLocaleChanged.Invoke(locale);
}

std::string Localization::SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view name = value;
        const std::string_view language = name.substr(0, name.find_first_of("_.@:"));
        return std::string(language == "C" || language == "POSIX" ? LOCALES[0] : language);
    }
    return std::string(LOCALES[0]);
}

void Localization::SelectSystemLocale() {
    if (const std::string_view locale = AvailableLocale(SystemLanguage()); !locale.empty()) SelectLocale(locale);
}

const std::string* Localization::Find(std::string_view table, std::string_view key) {
    const StringTable& entries = TableNamed(table);
    const auto entry = entries.find(key);
    if (entry == entries.end()) return nullptr;
    for (const std::string_view locale : {s_selected, LOCALES[0]}) {
        if (const auto text = entry->second.find(locale); text != entry->second.end()) return &text->second;
    }
    return nullptr;
}

} // namespace Engine
