/*
 * Offers the same dialogs at three levels. The static shortcuts and the Display overrides open a
 * dialog and drop the result; the member methods return it, so the caller can go on working with
 * it. Overloads that take plain strings convert them with Plain and continue in the localized
 * version. In the end each path goes through ShowModal, which needs the frame template, while the
 * dialog's own template supplies the content. The static shortcuts work on Instance(), so the
 * manager has to exist before they are used.
 */
#pragma once

#include <span>
#include <string>

#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Engine/Time/TimeSpan.h"
#include "Scripts/Core/Enums/ModalType.h"
#include "Scripts/Core/Enums/TimeSkipLength.h"
#include "Scripts/Game/Manager/Manager.h"
#include "Scripts/Game/UI/Modals/IModal.h"
#include "Scripts/Game/UI/Modals/ShopTab.h"
#include "Scripts/ORM/Managers.h"

namespace Velmora::Games::Tidelorn::Core {
// The declaration is enough for naming a span of rewards. Code that builds or reads one needs the
// full type from Reward.h.
class Reward;
}

namespace Velmora::Games::Tidelorn::Game {

// The agents are only passed by reference here, so their headers are not needed.
class PrestigeAgent;
class RandomClickableAgent;

/// Opens every dialog, each in a new frame on top of those that are open. Nothing is queued or refused. A plain
/// string is shown exactly as it is written.
class ModalManager final : public Manager<ModalManager>, public ORM::IModalManager {
public:
    using Text = Engine::LocalizedText;
    using Sprite = Engine::Sprite;
    using Action = Engine::Action;
    using Rewards = std::span<const Core::Reward>;

    // Registers the templates, the placeholder text and the dialogs that can be opened by name
    // without arguments. A new template field needs an entry there as well.
    static void Describe(Engine::Fields<ModalManager>& fields);
    // Reads the same static flag that WaitForInitialization polls, so both ways of asking agree.
    bool IsInitialized() const override { return IsInitializedStatic(); }

    // Passes no icon, so the error dialog shows its own.
    static void ShowError(const Text& text) { Instance()->ShowErrorModal(text); }
    static void ShowError(const std::string& text) { Instance()->ShowErrorModal(text); }
    static void ShowShop(UI::ShopTab shopTab) { Instance()->ShowShopModal(shopTab); }
    // Opens without priority, since that is the default of ShowIconModal; ShowNotice is the
    // variant with priority.
    static void ShowIcon(const Text& text, Sprite icon) { Instance()->ShowIconModal(text, icon); }
    static void ShowIcon(const std::string& text, Sprite icon) { Instance()->ShowIconModal(text, icon); }
    /// The icon dialog, over any that is open: it answers what the player has just tapped.
    static void ShowNotice(const Text& text, Sprite icon) { Instance()->ShowIconModal(text, icon, true); }
    static void ShowChoice(const Text& title, const Text& text, Sprite icon, const Text& acceptText, Action accept,
                           const Text& declineText, Action decline) {
        Instance()->ShowChoiceModal(title, text, icon, acceptText, accept, declineText, decline);
    }
    static void ShowChoice(const std::string& title, const std::string& text, Sprite icon,
                           const std::string& acceptText, Action accept, const std::string& declineText,
                           Action decline) {
        Instance()->ShowChoiceModal(title, text, icon, acceptText, accept, declineText, decline);
    }

    // These four serve callers that know only the ORM interface. An empty icon is allowed for
    // errors, where the dialog then keeps its own.
    void DisplayError(const Text& text, const Sprite& icon) override { ShowErrorModal(text, icon); }
    void DisplayError(const std::string& text, const Sprite& icon) override { ShowErrorModal(text, icon); }
    void DisplayIcon(const Text& text, const Sprite& icon) override { ShowIconModal(text, icon); }
    void DisplayIcon(const std::string& text, const Sprite& icon) override { ShowIconModal(text, icon); }

    // The common way in for all dialogs. Call it directly for content that needs no arguments;
    // type and priority apply to the frame, not to the content.
    UI::IModal& ShowModal(const Engine::Template& content, Core::ModalType type, bool isPriority);

    /// Without an icon the dialog keeps its own.
    UI::IModal& ShowErrorModal(const Text& text, Sprite icon = {});
    UI::IModal& ShowErrorModal(const std::string& text, Sprite icon = {}) { return ShowErrorModal(Plain(text), icon); }
    UI::IModal& ShowIconModal(const Text& text, Sprite icon, bool isPriority = false);
    // Has no priority parameter: a plain string in an icon dialog is always shown with normal
    // priority.
    UI::IModal& ShowIconModal(const std::string& text, Sprite icon) { return ShowIconModal(Plain(text), icon); }
    /// A button whose action is empty is left out.
    UI::IModal& ShowChoiceModal(const Text& title, const Text& text, Sprite icon, const Text& acceptText, Action accept,
                                const Text& declineText, Action decline);
    UI::IModal& ShowChoiceModal(const std::string& title, const std::string& text, Sprite icon,
                                const std::string& acceptText, Action accept, const std::string& declineText,
                                Action decline);

    /// The reward dialogs show what has been granted already. `model` is a template with an `IModelOpenable`.
    UI::IModal& ShowRewardModal(Rewards rewards, const Engine::Template& model, bool autoOpen);
    // Differs from the version above only in showing a sprite instead of a model.
    UI::IModal& ShowRewardModal(Rewards rewards, Sprite sprite, bool autoOpen);
    // For a single resource. The unnamed game mode has no effect on the dialog.
    UI::IModal& ShowRewardModal(Numbers::Resource resource, const Engine::Template& model, ORM::GameMode,
                                bool autoOpen);
    UI::IModal& ShowRewardModal(Numbers::Resource resource, Sprite sprite, ORM::GameMode, bool autoOpen);
    UI::IModal& ShowRewardBundleModal(Rewards rewards, const Text& name, const Text& description, int bundleId);

    /// A span of zero stands for the time since the player was last online.
    UI::IModal& ShowClaimEnergyModal(Engine::TimeSpan timeSpan = {});
    // The callback is handed over to the dialog, which is shown with normal priority.
    UI::IModal& ShowTimeSkipModal(Core::TimeSkipLength length, bool autoPlay, Action claimCallback);
    UI::IModal& ShowShopModal(UI::ShopTab shopTab);
    UI::IModal& ShowBoosterModal();
    UI::IModal& ShowDNAModal();
    UI::IModal& ShowRandomClickableModal(RandomClickableAgent& agent);

    UI::IModal& ShowResetModal(PrestigeAgent& prestigeAgent);
    UI::IModal& ShowClaimResetModal(PrestigeAgent& prestigeAgent, bool isPremium);
    UI::IModal& ShowPrivacyModal();
    UI::IModal& ShowSettingsModal();
    UI::IModal& ShowCreditsModal();
    UI::IModal& ShowCodeRedeemModal();
    UI::IModal& ShowBugreportModal() { return ShowBugreportModal(""); }
    // A single string is the stack trace, not the title.
    UI::IModal& ShowBugreportModal(const std::string& stacktrace) { return ShowBugreportModal("", stacktrace); }
    UI::IModal& ShowBugreportModal(const std::string& title, const std::string& stacktrace);

private:
    void AfterAwake() override;
    // Also ends the registration as IModalManager, so the locator does not keep a pointer to a
    // destroyed manager.
    void OnAfterDestroy() override;

    /// Opens a dialog and hands it its arguments.
    template <class Dialog, class... Arguments>
    Dialog& Show(const Engine::Template& content, Core::ModalType type, bool isPriority, Arguments&&... arguments);
    // Needs m_ValueText to be set, as each plain string is shown through it.
    Text Plain(const std::string& text) const;

    // The frame around every dialog; its root has to carry a UI::Modal. The templates below are
    // contents that are placed inside it.
    Engine::Template m_ModalTemplate;
    Engine::Template m_ErrorModalTemplate;
    Engine::Template m_IconModalTemplate;
    Engine::Template m_ChoiceModalTemplate;
    Engine::Template m_ShopModalTemplate;
    Engine::Template m_RewardModalTemplate;
    Engine::Template m_RewardBundleModalTemplate;
    Engine::Template m_CodeRedeemModalTemplate;
    Engine::Template m_PrivacyModalTemplate;
    Engine::Template m_SettingsModalTemplate;
    Engine::Template m_BugreportModalTemplate;
    Engine::Template m_ClaimEnergyModalTemplate;
    // Used by ShowResetModal, and the claim template below by ShowClaimResetModal.
    Engine::Template m_AscendModalTemplate;
    Engine::Template m_ClaimAscendModalTemplate;
    Engine::Template m_TimeskipModalTemplate;
    Engine::Template m_BoosterModalTemplate;
    Engine::Template m_DNAModalTemplate;
    Engine::Template m_RandomClickableModalTemplate;
    Engine::Template m_CreditsModalTemplate;
    /// An entry that is nothing but the placeholder "value".
    Text m_ValueText;
};

} // namespace Velmora::Games::Tidelorn::Game
