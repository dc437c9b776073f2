/*
 * Builds each dialog from two templates: a common frame and the content that goes inside it.
 * ShowModal creates and opens the frame; Show adds the cast to the concrete dialog class and the
 * call of its Init; the public methods choose template, type and priority. Init and the setters
 * therefore run on a dialog that is already open. Other code reaches the manager through its
 * singleton or, as IModalManager, through the service locator, where it is registered from
 * AfterAwake until it is destroyed.
 */
#include "Scripts/Game/Manager/ModalManager.h"

#include "Engine/Text/Markup.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/Game/UI/Modals/AscendModal.h"
#include "Scripts/Game/UI/Modals/BugreportModal.h"
#include "Scripts/Game/UI/Modals/ChoiceModal.h"
#include "Scripts/Game/UI/Modals/ClaimAscendModal.h"
#include "Scripts/Game/UI/Modals/ClaimEnergyModal.h"
#include "Scripts/Game/UI/Modals/ErrorModal.h"
#include "Scripts/Game/UI/Modals/IconModal.h"
#include "Scripts/Game/UI/Modals/Modal.h"
#include "Scripts/Game/UI/Modals/RandomClickableModal.h"
#include "Scripts/Game/UI/Modals/RewardBundleModal.h"
#include "Scripts/Game/UI/Modals/RewardModal.h"
#include "Scripts/Game/UI/Modals/ShopModal.h"
#include "Scripts/Game/UI/Modals/TimeskipModal.h"

namespace Velmora::Games::Tidelorn::Game {

using enum Core::ModalType;
using UI::IModal;

namespace {

constexpr bool PRIORITY = true;
constexpr bool NORMAL = false;
constexpr float CERTAIN = 100;

} // namespace

ENGINE_BEHAVIOUR(ModalManager);

void ModalManager::Describe(Engine::Fields<ModalManager>& fields) {
    fields.Add("m_ModalTemplate", &ModalManager::m_ModalTemplate);
    fields.Add("m_ErrorModalTemplate", &ModalManager::m_ErrorModalTemplate);
    fields.Add("m_IconModalTemplate", &ModalManager::m_IconModalTemplate);
    fields.Add("m_ChoiceModalTemplate", &ModalManager::m_ChoiceModalTemplate);
    fields.Add("m_ShopModalTemplate", &ModalManager::m_ShopModalTemplate);
    fields.Add("m_RewardModalTemplate", &ModalManager::m_RewardModalTemplate);
    fields.Add("m_RewardBundleModalTemplate", &ModalManager::m_RewardBundleModalTemplate);
    fields.Add("m_CodeRedeemModalTemplate", &ModalManager::m_CodeRedeemModalTemplate);
    fields.Add("m_PrivacyModalTemplate", &ModalManager::m_PrivacyModalTemplate);
    fields.Add("m_SettingsModalTemplate", &ModalManager::m_SettingsModalTemplate);
    fields.Add("m_BugreportModalTemplate", &ModalManager::m_BugreportModalTemplate);
    fields.Add("m_ClaimEnergyModalTemplate", &ModalManager::m_ClaimEnergyModalTemplate);
    fields.Add("m_AscendModalTemplate", &ModalManager::m_AscendModalTemplate);
    fields.Add("m_ClaimAscendModalTemplate", &ModalManager::m_ClaimAscendModalTemplate);
    fields.Add("m_TimeskipModalTemplate", &ModalManager::m_TimeskipModalTemplate);
    fields.Add("m_BoosterModalTemplate", &ModalManager::m_BoosterModalTemplate);
    fields.Add("m_DNAModalTemplate", &ModalManager::m_DNAModalTemplate);
    fields.Add("m_RandomClickableModalTemplate", &ModalManager::m_RandomClickableModalTemplate);
    fields.Add("m_CreditsModalTemplate", &ModalManager::m_CreditsModalTemplate);
    fields.Add("m_ValueText", &ModalManager::m_ValueText);
    fields.Action("ShowCodeRedeemModal", &ModalManager::ShowCodeRedeemModal);
    // The cast picks the overload without parameters; the bare name stands for three methods and
    // would be ambiguous.
    fields.Action("ShowBugreportModal", static_cast<IModal& (ModalManager::*)()>(&ModalManager::ShowBugreportModal));
    fields.Action("ShowSettingsModal", &ModalManager::ShowSettingsModal);
    fields.Action("ShowBoosterModal", &ModalManager::ShowBoosterModal);
    fields.Action("ShowDNAModal", &ModalManager::ShowDNAModal);
}

// Start-up ends here, as nothing has to be loaded. The service is registered before the flag is
// set, so whoever waits for the flag also finds the service.
void ModalManager::AfterAwake() {
    ORM::ServiceLocator::Register<IModalManager>(this);
    s_isInitialized = true;
}

void ModalManager::OnAfterDestroy() {
    // This override replaces the one in Manager, which resets the initialised flag, so it has to
    // be called by hand.
    Manager::OnAfterDestroy();
    ORM::ServiceLocator::Unregister<IModalManager>(this);
}

// Sets type and priority and appends the content before Open, so the frame opens complete. The
// result is the dialog inside the frame, not the frame itself.
IModal& ModalManager::ShowModal(const Engine::Template& content, Core::ModalType type, bool isPriority) {
    auto& frame = m_ModalTemplate.Instantiate<UI::Modal>(&GetObject());
    frame.SetType(type);
    frame.SetIsPriority(isPriority);
    IModal& dialog = frame.Append(content);
    frame.Open();
    return dialog;
}

// The body stands in this file, so only code in this file can use the template. The arguments are
// forwarded: a moved callback arrives in Init as movable, and an agent passed by reference arrives
// as the caller's own object.
template <class Dialog, class... Arguments>
Dialog& ModalManager::Show(const Engine::Template& content, Core::ModalType type, bool isPriority,
                           Arguments&&... arguments) {
    // The cast to a reference throws std::bad_cast if the content is not a Dialog, so a wrong
    // template assignment shows up here.
    auto& dialog = dynamic_cast<Dialog&>(ShowModal(content, type, isPriority));
    // Without arguments Init is not called at all. The error, icon and shop dialogs rely on this
    // and are filled by setters afterwards.
    if constexpr (sizeof...(Arguments) > 0) {
        try {
            dialog.Init(std::forward<Arguments>(arguments)...);
        } catch (...) {
            // Half a dialog may have no way out.
            dialog.Close();
            // The caller still gets the error, and no reference to the closed dialog is returned.
            throw;
        }
    }
    return dialog;
}

// Turns a plain string into a LocalizedText, so that both kinds of text share one path through the
// dialogs. Literal keeps characters that look like markup as ordinary text.
ModalManager::Text ModalManager::Plain(const std::string& text) const {
    return m_ValueText.With("value", Engine::Literal(text));
}

IModal& ModalManager::ShowErrorModal(const Text& text, Sprite icon) {
    auto& dialog = Show<UI::ErrorModal>(m_ErrorModalTemplate, Full, PRIORITY);
    dialog.SetText(text);
    if (icon) dialog.SetIcon(icon);
    return dialog;
}

IModal& ModalManager::ShowIconModal(const Text& text, Sprite icon, bool isPriority) {
    auto& dialog = Show<UI::IconModal>(m_IconModalTemplate, Default, isPriority);
    dialog.SetText(text);
    // Set even if the sprite is empty, unlike in ShowErrorModal, which tests it first.
    dialog.SetIcon(icon);
    return dialog;
}

IModal& ModalManager::ShowChoiceModal(const Text& title, const Text& text, Sprite icon, const Text& acceptText,
                                      Action accept, const Text& declineText, Action decline) {
    // Init learns only whether there is a decline action. This has to be read before the action is
    // moved into the dialog further down; a moved-from action no longer tells whether it was set.
    auto& dialog = Show<UI::ChoiceModal>(m_ChoiceModalTemplate, Full, PRIORITY, static_cast<bool>(decline));
    dialog.SetTitle(title);
    dialog.SetText(text);
    dialog.SetIcon(icon);
    dialog.SetAcceptActionText(acceptText);
    dialog.SetOnAcceptAction(std::move(accept));
    dialog.SetDeclineActionText(declineText);
    dialog.SetOnDeclineAction(std::move(decline));
    return dialog;
}

IModal& ModalManager::ShowChoiceModal(const std::string& title, const std::string& text, Sprite icon,
                                      const std::string& acceptText, Action accept, const std::string& declineText,
                                      Action decline) {
    // An empty action is still empty when passed on, so the choice between one and two buttons
    // comes out the same as for localized texts.
    return ShowChoiceModal(Plain(title), Plain(text), icon, Plain(acceptText), accept, Plain(declineText), decline);
}

// Rewards is a view that owns nothing: the caller's storage has to live at least until this call
// returns.
IModal& ModalManager::ShowRewardModal(Rewards rewards, const Engine::Template& model, bool autoOpen) {
    return Show<UI::RewardModal>(m_RewardModalTemplate, Full, NORMAL, rewards, model, autoOpen);
}

IModal& ModalManager::ShowRewardModal(Rewards rewards, Sprite sprite, bool autoOpen) {
    return Show<UI::RewardModal>(m_RewardModalTemplate, Full, NORMAL, rewards, sprite, autoOpen);
}

IModal& ModalManager::ShowRewardModal(Numbers::Resource resource, const Engine::Template& model, ORM::GameMode,
                                      bool autoOpen) {
    // Wraps the single resource in a list of one, so that both forms share one dialog. The array
    // is a temporary that is gone when this method returns, so the dialog has to take what it
    // needs from it during Init. The game mode is ignored.
    return ShowRewardModal(std::array{Core::Reward(resource, CERTAIN)}, model, autoOpen);
}

IModal& ModalManager::ShowRewardModal(Numbers::Resource resource, Sprite sprite, ORM::GameMode, bool autoOpen) {
    return ShowRewardModal(std::array{Core::Reward(resource, CERTAIN)}, sprite, autoOpen);
}

IModal& ModalManager::ShowRewardBundleModal(Rewards rewards, const Text& name, const Text& description, int bundleId) {
    return Show<UI::RewardBundleModal>(m_RewardBundleModalTemplate, Full, NORMAL, rewards, name, description, bundleId);
}

IModal& ModalManager::ShowClaimEnergyModal(Engine::TimeSpan timeSpan) {
    // A span of zero is passed on unchanged; it is not replaced by a real duration here.
    return Show<UI::ClaimEnergyModal>(m_ClaimEnergyModalTemplate, FullNoClose, NORMAL, timeSpan);
}

IModal& ModalManager::ShowShopModal(UI::ShopTab shopTab) {
    auto& dialog = Show<UI::ShopModal>(m_ShopModalTemplate, Default, NORMAL);
    // The tab is set after opening, as the shop dialog is shown without Init arguments.
    dialog.SetTab(shopTab, true);
    return dialog;
}

IModal& ModalManager::ShowTimeSkipModal(Core::TimeSkipLength length, bool autoPlay, Action claimCallback) {
    // The callback is moved along and belongs to the dialog from here on.
    return Show<UI::TimeskipModal>(m_TimeskipModalTemplate, Full, NORMAL, length, autoPlay, std::move(claimCallback));
}

// Needs neither Init nor setters, so it calls ShowModal directly and works with whatever dialog
// the template holds.
IModal& ModalManager::ShowBoosterModal() { return ShowModal(m_BoosterModalTemplate, Default, NORMAL); }

IModal& ModalManager::ShowDNAModal() { return ShowModal(m_DNAModalTemplate, Default, NORMAL); }

IModal& ModalManager::ShowRandomClickableModal(RandomClickableAgent& agent) {
    return Show<UI::RandomClickableModal>(m_RandomClickableModalTemplate, Full, NORMAL, agent);
}

IModal& ModalManager::ShowResetModal(PrestigeAgent& prestigeAgent) {
    // What the methods call a reset is an ascension in the dialog classes and templates; the same
    // goes for the claim below.
    return Show<UI::AscendModal>(m_AscendModalTemplate, Default, NORMAL, prestigeAgent);
}

IModal& ModalManager::ShowClaimResetModal(PrestigeAgent& prestigeAgent, bool isPremium) {
    return Show<UI::ClaimAscendModal>(m_ClaimAscendModalTemplate, FullNoClose, NORMAL, prestigeAgent, isPremium);
}

// Opened with priority, unlike the settings and credits, which are otherwise opened the same way.
IModal& ModalManager::ShowPrivacyModal() { return ShowModal(m_PrivacyModalTemplate, FullNoClose, PRIORITY); }

IModal& ModalManager::ShowSettingsModal() { return ShowModal(m_SettingsModalTemplate, Full, NORMAL); }

IModal& ModalManager::ShowCreditsModal() { return ShowModal(m_CreditsModalTemplate, Full, NORMAL); }

IModal& ModalManager::ShowBugreportModal(const std::string& title, const std::string& stacktrace) {
    // The two shorter overloads in the header end up here, so Init receives a title and a stack
    // trace in every case.
    return Show<UI::BugreportModal>(m_BugreportModalTemplate, Full, PRIORITY, title, stacktrace);
}

IModal& ModalManager::ShowCodeRedeemModal() { return ShowModal(m_CodeRedeemModalTemplate, Full, PRIORITY); }

} // namespace Velmora::Games::Tidelorn::Game
