/*
 * Finds texts by table, key and locale, and chooses the locale from the environment. The first
 * `Find` loads the tables if `Load` has not yet run, and later lookups share them. Selecting a
 * locale changes only which text `Find` prefers and tells the subscribers, so nothing is loaded
 * again.
 */
#include "Engine/Localization/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ranges>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

constexpr std::string_view LOCALES[] = {"en", "fr", "de", "ja", "ko"};

// The transparent comparison lets a `string_view` be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;
/// By key, then by locale.
using StringTable = ByName<ByName<std::string>>;

constexpr std::string_view FOLDER = "Strings/";
constexpr std::string_view ENDING = ".json";

std::string_view s_selected = LOCALES[0];

struct Tables {
    ByName<StringTable> All;
    bool IsLoaded = false;
};

std::string_view AvailableLocale(std::string_view code) {
    // Returns the view held in `LOCALES`, not the caller's, so `s_selected` cannot outlive its
    // text.
    const auto* locale = std::ranges::find(LOCALES, code);
    return locale == std::end(LOCALES) ? std::string_view{} : *locale;
}

/// "pt_BR.UTF-8" is "pt"; "C" and "POSIX" are the first locale.
std::string LanguageOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return std::string(language == "C" || language == "POSIX" ? LOCALES[0] : language);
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

std::vector<std::string> Localization::SystemLanguages() {
    std::vector<std::string> languages;
    // A list such as "pt_BR:fr", which takes precedence over the locale, as in GNU gettext.
    if (const char* list = std::getenv("LANGUAGE")) {
        for (const auto entry : std::views::split(std::string_view(list), ':')) {
            if (!entry.empty()) languages.push_back(LanguageOf(std::string_view(entry.begin(), entry.end())));
        }
    }
    // A list that is empty or holds only colons names no language, and the locale variables
    // decide.
    if (!languages.empty()) return languages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return {LanguageOf(value)};
    }
    return {std::string(LOCALES[0])};
}

std::string Localization::SystemLanguage() { return SystemLanguages().front(); }

void Localization::SelectSystemLocale() {
    for (const std::string& language : SystemLanguages()) {
        // The first language on offer wins: "pt_BR:fr" gives "pt", which is not in `LOCALES`, and
        // then "fr". If none is, the selection stays as it was.
        if (const std::string_view locale = AvailableLocale(language); !locale.empty()) return SelectLocale(locale);
    }
}

void Localization::Load() {
    ByName<StringTable> tables;
    for (const std::string& path : Assets::List(FOLDER, ENDING)) {
        // Cuts off the folder and the ending: "Strings/Menu.json" has 17 characters, and less 8
        // and 5 that leaves the 4 of "Menu".
        const std::string_view name =
            std::string_view(path).substr(FOLDER.size(), path.size() - FOLDER.size() - ENDING.size());
        tables.emplace(name, Assets::Load<StringTable>(path));
    }
    // The tables are replaced only once all have been read, so a failed load leaves the old ones.
    // A successful one invalidates the pointers that `Find` gave out before.
    Immortal<Tables>() = {std::move(tables), true};
}

const std::string* Localization::Find(std::string_view table, std::string_view key) {
    if (!Immortal<Tables>().IsLoaded) Load();
    const ByName<StringTable>& tables = Immortal<Tables>().All;
    const auto entries = tables.find(table);
    if (entries == tables.end()) return nullptr;
    const auto entry = entries->second.find(key);
    if (entry == entries->second.end()) return nullptr;
    // A text missing in the selected locale falls back to the first one, "en".
    for (const std::string_view locale : {s_selected, LOCALES[0]}) {
        if (const auto text = entry->second.find(locale); text != entry->second.end()) return &text->second;
    }
    return nullptr;
}

} // namespace Engine
