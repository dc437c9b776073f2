/*
 * Connects the options to what lies outside the object: it registers the fields by name, installs
 * the section in GameState and passes the sound, music and language choices to the engine. Setters
 * change the field first, because UpdateVolume and UpdateLanguage take no argument and read the
 * fields.
 */
#include "Scripts/Core/Sections/Settings.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void Settings::Describe(Engine::Fields<Settings>& fields) {
    fields.Add("m_IsSoundEnabled", &Settings::m_IsSoundEnabled);
    fields.Add("m_IsMusicEnabled", &Settings::m_IsMusicEnabled);
    fields.Add("m_IsEnergySavingMode", &Settings::m_IsEnergySavingMode);
    fields.Add("m_AbbreviationMode", &Settings::m_AbbreviationMode);
    fields.Add("m_LanguageCode", &Settings::m_LanguageCode);
    fields.Add("m_IsPushEnabled", &Settings::m_IsPushEnabled);
    fields.Add("m_Username", &Settings::m_Username);
    fields.Add("m_Email", &Settings::m_Email);
    fields.Add("m_BuyMode", &Settings::m_BuyMode);
    fields.Add("m_UIState", &Settings::m_UIState);
    fields.Add("m_Theme", &Settings::m_Theme);
    fields.Add("m_balancingVersion", &Settings::m_balancingVersion);
}

Settings::Settings() : m_LanguageCode(ToLanguage(Engine::Localization::SelectedLocale())) {}

// The buses still carry the volumes of the previous settings, so they are set again from this
// object's flags.
void Settings::WriteToGameState() {
    GameState::Install(*this);
    UpdateVolume();
}

void Settings::SetIsSoundEnabled(bool value) {
    Set(m_IsSoundEnabled, value);
    UpdateVolume();
}

void Settings::SetIsMusicEnabled(bool value) {
    Set(m_IsMusicEnabled, value);
    UpdateVolume();
}

// Assigns directly, so the locale is selected and Save runs even when the value is the same as
// before.
void Settings::SetLanguageCode(Languages value) {
    m_LanguageCode = value;
    UpdateLanguage();
    Save();
}

std::string Settings::PlayerId() const { return AuthenticationHelper::PlayerID(); }

// Sets both buses on every call, so either switch can share it: sound off and music on gives 0 and
// 1.
void Settings::UpdateVolume() const {
    Engine::Audio::SetBusVolume("bus:/SFX", m_IsSoundEnabled ? 1.0f : 0.0f);
    Engine::Audio::SetBusVolume("bus:/Music", m_IsMusicEnabled ? 1.0f : 0.0f);
}

void Settings::UpdateLanguage() const { Engine::Localization::SelectLocale(ToCode(m_LanguageCode)); }

} // namespace Velmora::Games::Tidelorn::Core
