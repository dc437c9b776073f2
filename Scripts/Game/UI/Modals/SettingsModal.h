#pragma once

#include <string>

#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;
class DropdownControl;
class ToggleControl;

/// The player's options, each written to the game state at once, and the ways to the account and the game's pages.
class SettingsModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<SettingsModal>& fields);

    /// Where feedback is written. The address describes this device and names the player: never log it.
    static std::string BuildFeedbackURL();
    /// Opens a page of the site, or says that the site cannot be reached right now and gives false.
    static Engine::Task<bool> OpenPage(std::string url);
    /// Whether the site answers at that address. If it does not, the player is told so.
    static Engine::Task<bool> IsSiteAnswering(std::string url);

private:
    void OnStart() override;
    void BindOptions();
    void BindAccount();
    void BindButtons();
    void OnLanguageDropdownValueChanged();

    Engine::Ref<ToggleControl> m_SoundToggle;
    Engine::Ref<ToggleControl> m_MusicToggle;
    /// On while energy saving is off.
    Engine::Ref<ToggleControl> m_SaveEnergyToggle;
    Engine::Ref<ToggleControl> m_ThemeToggle;
    Engine::Ref<ToggleControl> m_AbbreviationToggle;
    Engine::Ref<ToggleControl> m_PushToggle;
    Engine::Ref<DropdownControl> m_LanguageDropdown;
    Engine::Ref<ButtonControl> m_UsernameButton;
    Engine::Ref<ButtonControl> m_LogOutButton;
    Engine::Ref<CustomText> m_UsernameText;
    Engine::Ref<CustomText> m_PlayerIDText;
    Engine::Ref<ButtonControl> m_PromoCodeButton;
    Engine::Ref<ButtonControl> m_FeedbackButton;
    Engine::Ref<ButtonControl> m_CreditsButton;
    Engine::Ref<ButtonControl> m_TikTokButton;
    Engine::Ref<ButtonControl> m_InstagramButton;
    Engine::Ref<ButtonControl> m_FacebookButton;
    Engine::Ref<ButtonControl> m_DiscordButton;
    Engine::Ref<ButtonControl> m_YouTubeButton;
    Engine::Ref<ButtonControl> m_WebsiteButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
