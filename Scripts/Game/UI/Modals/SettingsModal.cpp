/*
 * Fills the settings dialog from the game state and connects its controls. OnStart sets up the
 * options, the account part and the page buttons in turn; from then on a change to an option goes
 * straight into the settings, with no save step. The links to web pages share one path: OpenPage
 * asks IsSiteAnswering first, which shows a notice on failure, and opens the browser only on
 * success. The feedback link also carries a device report, built by BuildFeedbackURL.
 */
#include "Scripts/Game/UI/Modals/SettingsModal.h"

#include "Engine/Host/Application.h"
#include "Engine/Host/BuildInfo.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Text/Markup.h"
#include "Engine/Text/Utf8.h"
#include "Scripts/Core/Manager/NetworkReporter.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Sections/Stats.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/LocalState.h"
#include "Scripts/Game/Manager/APIManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/DropdownControl.h"
#include "Scripts/Game/UI/Controls/ToggleControl.h"
#include "Scripts/Game/UI/Helper/DeviceReport.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Logging/LogCollector.h"
#include "Support/Url.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using Core::AbbreviationMode;
using Core::GameState;
using Core::Theme;
using Engine::Application;

// The report travels inside an address, where encoding makes three characters of a single line
// break, so the error text is capped.
constexpr int REPORTED_ERROR_LENGTH = 1000;

// The value is set before the subscription, so filling in the toggle cannot write the setting
// back. The writer is a plain function pointer, so a lambda passed here cannot capture anything
// and has to fetch the settings itself.
void Bind(ToggleControl& toggle, bool isOn, void (*write)(bool isOn)) {
    toggle.SetValue(isOn);
    toggle.OnChange.Subscribe(write);
}

void OnUsernameButtonClick() { APIManager::Instance()->RequestPlatformUI(); }

// The code dialog opens only if its service answers. If not, IsSiteAnswering has already told the
// player, and nothing more is needed here.
Engine::Task<> OpenCodes() {
    if (co_await SettingsModal::IsSiteAnswering(Engine::Configuration::Get("CODE_API_URL"))) {
        ModalManager::Instance()->ShowCodeRedeemModal();
    }
}

void OnPromoCodeButtonClick() { OpenCodes(); }

void OnCreditsButtonClick() { ModalManager::Instance()->ShowCreditsModal(); }

// The flag has to be cleared before the game quits. It is the same one that BindAccount reads to
// choose between the username and the log-out button.
void OnLogOutButtonClick() {
    Core::LocalState::SetLoginLocal(false);
    Application::Quit();
}

void OnFeedbackButtonClick() {
    SettingsModal::OpenPage(SettingsModal::BuildFeedbackURL());
    // The task above is not awaited, so this counts the press and not whether the page opened.
    GameState::Stats().CountFeedbackClick();
}

void OpenSocialPage(const std::string& address) {
    GameState::Stats().CountSocialClick();
    SettingsModal::OpenPage(address);
}

void OnSocialWebsiteButtonClick() {
    const std::string_view locale = Engine::Localization::SelectedLocale();
    // Japanese and Korean use a country code in the site's path, and other locales pass through:
    // "ja" leads to "/jp?rel=game", while "de" leads to "/de?rel=game".
    const std::string_view region = locale == "ja" ? "jp" : locale == "ko" ? "kr" : locale;
    OpenSocialPage(fmt::format("{}/{}?rel=game", Engine::Configuration::Get("SITE_URL"), region));
}

} // namespace

ENGINE_BEHAVIOUR(SettingsModal);

void SettingsModal::Describe(Engine::Fields<SettingsModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_SoundToggle", &SettingsModal::m_SoundToggle);
    fields.Add("m_MusicToggle", &SettingsModal::m_MusicToggle);
    fields.Add("m_SaveEnergyToggle", &SettingsModal::m_SaveEnergyToggle);
    fields.Add("m_ThemeToggle", &SettingsModal::m_ThemeToggle);
    fields.Add("m_AbbreviationToggle", &SettingsModal::m_AbbreviationToggle);
    fields.Add("m_PushToggle", &SettingsModal::m_PushToggle);
    fields.Add("m_LanguageDropdown", &SettingsModal::m_LanguageDropdown);
    fields.Add("m_UsernameButton", &SettingsModal::m_UsernameButton);
    fields.Add("m_LogOutButton", &SettingsModal::m_LogOutButton);
    fields.Add("m_UsernameText", &SettingsModal::m_UsernameText);
    fields.Add("m_PlayerIDText", &SettingsModal::m_PlayerIDText);
    fields.Add("m_PromoCodeButton", &SettingsModal::m_PromoCodeButton);
    fields.Add("m_FeedbackButton", &SettingsModal::m_FeedbackButton);
    fields.Add("m_CreditsButton", &SettingsModal::m_CreditsButton);
    fields.Add("m_TikTokButton", &SettingsModal::m_TikTokButton);
    fields.Add("m_InstagramButton", &SettingsModal::m_InstagramButton);
    fields.Add("m_FacebookButton", &SettingsModal::m_FacebookButton);
    fields.Add("m_DiscordButton", &SettingsModal::m_DiscordButton);
    fields.Add("m_YouTubeButton", &SettingsModal::m_YouTubeButton);
    fields.Add("m_WebsiteButton", &SettingsModal::m_WebsiteButton);
}

void SettingsModal::OnStart() {
    BindOptions();
    BindAccount();
    BindButtons();
}

void SettingsModal::BindOptions() {
    const Core::Settings& settings = GameState::Settings();
    Bind(*m_SoundToggle, settings.IsSoundEnabled(), [](bool isOn) { GameState::Settings().SetIsSoundEnabled(isOn); });
    Bind(*m_MusicToggle, settings.IsMusicEnabled(), [](bool isOn) { GameState::Settings().SetIsMusicEnabled(isOn); });
    Bind(*m_PushToggle, settings.IsPushEnabled(), [](bool isOn) { GameState::Settings().SetIsPushEnabled(isOn); });
    // The value is negated both when read and when written, and the two must stay in step: saving
    // mode on shows the toggle off, and switching the toggle on writes false.
    Bind(*m_SaveEnergyToggle, !settings.IsEnergySavingMode(),
         [](bool isOn) { GameState::Settings().SetIsEnergySavingMode(!isOn); });
    Bind(*m_ThemeToggle, settings.Theme() == Theme::Dark,
         [](bool isOn) { GameState::Settings().SetTheme(isOn ? Theme::Dark : Theme::Light); });
    // Any mode but Default shows as off, and switching the toggle off writes Scientific.
    Bind(*m_AbbreviationToggle, settings.AbbreviationMode() == AbbreviationMode::Default, [](bool isOn) {
        GameState::Settings().SetAbbreviationMode(isOn ? AbbreviationMode::Default : AbbreviationMode::Scientific);
    });

    // A saved language that the game does not know shows as English.
    m_LanguageDropdown->SetValue(static_cast<int>(Core::ToLanguage(Core::ToCode(settings.LanguageCode()))));
    // Subscribed after the value is set, so that showing English for an unknown language cannot
    // overwrite the saved one.
    m_LanguageDropdown->OnValueChanged.Subscribe({this, &SettingsModal::OnLanguageDropdownValueChanged});
}

// The dropdown's index is cast straight to the enum, so its entries have to stand in the order of
// Core::Languages.
void SettingsModal::OnLanguageDropdownValueChanged() {
    GameState::Settings().SetLanguageCode(static_cast<Core::Languages>(m_LanguageDropdown->Value()));
}

// Exactly one of the two account buttons is made active: log-out for a local login, the username
// button for any other. Both are connected either way.
void SettingsModal::BindAccount() {
    const bool isLocal = Core::LocalState::LoginLocal();
    m_UsernameButton->SetIsDisabled(false);
    m_UsernameButton->GetObject().SetActive(!isLocal);
    m_UsernameButton->OnClick.Subscribe(&OnUsernameButtonClick);
    m_LogOutButton->GetObject().SetActive(isLocal);
    m_LogOutButton->OnClick.Subscribe(&OnLogOutButtonClick);
    m_UsernameText->SetValue("value", Engine::Literal(GameState::Settings().Username()));
    m_PlayerIDText->SetValue("value", "PlayerID: " + Engine::Literal(GameState::Settings().PlayerId()));
}

void SettingsModal::BindButtons() {
    m_PromoCodeButton->OnClick.Subscribe(&OnPromoCodeButtonClick);
    m_CreditsButton->OnClick.Subscribe(&OnCreditsButtonClick);
    m_FeedbackButton->OnClick.Subscribe(&OnFeedbackButtonClick);
    m_WebsiteButton->OnClick.Subscribe(&OnSocialWebsiteButtonClick);
    // The second part names a configuration entry, not an address. The address is looked up at the
    // click.
    const std::pair<ButtonControl&, const char*> pages[] = {{*m_TikTokButton, "TIKTOK_URL"},
                                                            {*m_InstagramButton, "INSTAGRAM_URL"},
                                                            {*m_FacebookButton, "FACEBOOK_URL"},
                                                            {*m_DiscordButton, "DISCORD_URL"},
                                                            {*m_YouTubeButton, "YOUTUBE_URL"}};
    for (const auto& [button, setting] : pages) {
        // Capturing the pointer is enough, as it points to a string literal that outlives this
        // table.
        button.OnClick.Subscribe({this, [setting] { OpenSocialPage(Engine::Configuration::Get(setting)); }});
    }
}

// The address is taken by value, because the coroutine may still need it after the caller's string
// is gone. The check gets a copy, since the address is used again to open the page.
Engine::Task<bool> SettingsModal::OpenPage(std::string url) {
    if (!co_await IsSiteAnswering(url)) co_return false;
    Application::OpenUrl(url);
    co_return true;
}

Engine::Task<bool> SettingsModal::IsSiteAnswering(std::string url) {
    // A page that the browser could not load would leave the player outside the game with nothing.
    if (co_await Core::NetworkReporter::Answers(std::move(url))) co_return true;
    // The address is left out of the log, since the one for feedback describes the device and
    // names the player.
    Engine::Log::Warning("The site cannot be reached");
    ModalManager::ShowNotice(Engine::LocalizedText("Messages", "SiteOutOfReach"), Engine::Sprite("Icons/Offline"));
    co_return false;
}

// On an Android phone the result ends in "/feedback?stacktrace=...&platform=android"; on a
// platform other than the two phone ones the last part is missing. If gathering the report throws,
// the plain page is returned, so the player can still write.
std::string SettingsModal::BuildFeedbackURL() {
    std::string page = Engine::Configuration::Get("SITE_URL") + "/feedback";
    try {
        const std::string report =
            DeviceReport::Describe(false) + "\nSTACKTRACE:\n" + ORM::LogCollector::GetLastErrors(REPORTED_ERROR_LENGTH);
        const std::string platform = Engine::Utf8::ToLower(Engine::BuildInfo::PlatformName());
        const bool isPhone = platform == "android" || platform == "ios";
        // The report contains line breaks and may contain "&", which would break or split the
        // query if it were not encoded. The platform can go in as it is, being either "android" or
        // "ios" here.
        return page + "?stacktrace=" + Support::PercentEncode(report) + (isPhone ? "&platform=" + platform : "");
    } catch (const std::exception&) {
        Engine::Log::Error("Failed to gather stacktrace for feedback");
        Engine::Log::Exception();
        return page;
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
