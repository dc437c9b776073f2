/*
 * Keeps the player's options as private fields with defaults, read through getters and changed
 * through setters. Plain options go straight to Set, while sound, music and language have their
 * setters in the source file, because the engine has to be told as well. UpdateVolume and
 * UpdateLanguage push the current fields to the engine and leave the object unchanged.
 */
#pragma once

#include <string>

#include "Scripts/Core/Enums/AbbreviationMode.h"
#include "Scripts/Core/Enums/BuyMode.h"
#include "Scripts/Core/Enums/Languages.h"
#include "Scripts/Core/Enums/Theme.h"
#include "Scripts/Core/Enums/UIState.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"

namespace Velmora::Games::Tidelorn::Core {

/// The player's options, and the balancing version of the save.
class Settings final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Settings;
    // A new object starts with m_balancingVersion at 0, so it differs from this 1 until
    // SetBalancingVersion or stored data changes it.
    static constexpr int BALANCING_VERSION = 1;

    /// Starts in the language of the selected locale.
    Settings();

    static void Describe(Engine::Fields<Settings>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    bool IsSoundEnabled() const { return m_IsSoundEnabled; }
    void SetIsSoundEnabled(bool value);
    bool IsMusicEnabled() const { return m_IsMusicEnabled; }
    void SetIsMusicEnabled(bool value);
    bool IsEnergySavingMode() const { return m_IsEnergySavingMode; }
    void SetIsEnergySavingMode(bool value) { Set(m_IsEnergySavingMode, value); }
    // The Core prefix is needed: inside the class the name AbbreviationMode means this method,
    // which hides the enum. The same holds for BuyMode, UIState and Theme, but not for Languages,
    // whose getter has a different name.
    Core::AbbreviationMode AbbreviationMode() const { return m_AbbreviationMode; }
    void SetAbbreviationMode(Core::AbbreviationMode value) { Set(m_AbbreviationMode, value); }
    Languages LanguageCode() const { return m_LanguageCode; }
    void SetLanguageCode(Languages value);
    bool IsPushEnabled() const { return m_IsPushEnabled; }
    void SetIsPushEnabled(bool value) { Set(m_IsPushEnabled, value); }
    // Refers to the field itself, so the reference must not outlive this object and shows later
    // changes. Copy it to keep the old text.
    const std::string& Username() const { return m_Username; }
    void SetUsername(std::string value) { Set(m_Username, std::move(value)); }
    const std::string& Email() const { return m_Email; }
    void SetEmail(std::string value) { Set(m_Email, std::move(value)); }
    Core::BuyMode BuyMode() const { return m_BuyMode; }
    void SetBuyMode(Core::BuyMode value) { Set(m_BuyMode, value); }
    Core::UIState UIState() const { return m_UIState; }
    void SetUIState(Core::UIState value) { Set(m_UIState, value); }
    Core::Theme Theme() const { return m_Theme; }
    void SetTheme(Core::Theme value) { Set(m_Theme, value); }
    int BalancingVersion() const { return m_balancingVersion; }
    void SetBalancingVersion(int value) { Set(m_balancingVersion, value); }

    /// The id under which the backend knows the player. It is not stored.
    std::string PlayerId() const;

    void UpdateVolume() const;
    void UpdateLanguage() const;

private:
    bool m_IsSoundEnabled = true;
    bool m_IsMusicEnabled = true;
    bool m_IsEnergySavingMode = false;
    Core::AbbreviationMode m_AbbreviationMode = Core::AbbreviationMode::Default;
    Languages m_LanguageCode = Languages::none;
    bool m_IsPushEnabled = true;
    std::string m_Username = "Tovan";
    std::string m_Email;
    Core::BuyMode m_BuyMode = Core::BuyMode::X1;
    Core::UIState m_UIState = Core::UIState::Default;
    Core::Theme m_Theme = Core::Theme::Dark;
    int m_balancingVersion = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
