#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

/// The selected language, and the string tables: Assets/Strings/<Table>.json maps each key to its text in every
/// locale. All tables are read at once, before the first is needed. Main thread only.
class Localization {
public:
    /// Carries the code of the new locale.
    static Event<std::string_view> OnLocaleChanged;

    /// The codes of the available locales. The first is selected at the start, and stands in for missing texts.
    static std::span<const std::string_view> Locales();
    /// Empty while none is selected.
    static std::string_view SelectedLocale();
    /// A code that is not available selects none.
    static void SelectLocale(std::string_view code);
    /// The device's languages, such as "de", the most wanted first, whether available or not.
    static std::vector<std::string> SystemLanguages();
    /// The first of them.
    static std::string SystemLanguage();
    /// Selects the first of the device's languages that is available, if any is.
    static void SelectSystemLocale();

    /// Reads every table, so that a damaged one stops the start rather than leave texts missing. Throws a
    /// `DataError` that names the file. The first lookup reads them, if nobody has. It may run on another thread
    /// while nothing is looked up.
    static void Load();

    /// The entry as it is written for the selected locale, or null.
    static const std::string* Find(std::string_view table, std::string_view key);
};

} // namespace Engine
