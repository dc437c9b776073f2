/*
 * Keeps three yes-or-no choices in memory and in the device's preferences. Getters and setters go
 * through `Loaded`, which reads them on first use; a setter then writes all three back and signals
 * the change.
 */
#include "Scripts/Core/Static/LocalState.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

constexpr std::string_view PRIVACY_KEY = "PrivacyAccepted";
constexpr std::string_view APPLE_PRIVACY_KEY = "ApplePrivacyAccepted";
constexpr std::string_view LOGIN_LOCAL_KEY = "LoginLocal";

bool Read(std::string_view key) { return Engine::Preferences().GetInt(key) == 1; }

} // namespace

void LocalState::Init() {
    // The flags must be set before `Save`, whose getters would otherwise call `Init` again without
    // end.
    m_flags = {Read(PRIVACY_KEY), Read(APPLE_PRIVACY_KEY), Read(LOGIN_LOCAL_KEY)};
    // Asked before `Save` writes the key, so the log appears only if a choice had been stored
    // earlier.
    if (Engine::Preferences().HasKey(LOGIN_LOCAL_KEY)) {
        Engine::Log::Info("LoginLocal: {}", m_flags->loginLocal ? "True" : "False");
    }
    Save(true);
}

void LocalState::Save(bool ignoreEvents) {
    Engine::Preferences().SetInt(PRIVACY_KEY, PrivacyAccepted());
    Engine::Preferences().SetInt(APPLE_PRIVACY_KEY, ApplePrivacyAccepted());
    Engine::Preferences().SetInt(LOGIN_LOCAL_KEY, LoginLocal());
    Engine::Preferences().FlushAtFrameEnd();
    if (!ignoreEvents) OnLocalStateChanged.Invoke();
}

LocalState::Flags& LocalState::Loaded() {
    if (!m_flags) Init();
    return *m_flags;
}

void LocalState::Set(bool Flags::* flag, bool value) {
    Loaded().*flag = value;
    Save(false);
}

} // namespace Velmora::Games::Tidelorn::Core
