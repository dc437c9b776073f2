/*
 * Lets a caller put a question with its own title, labels and actions, and maps each button to one
 * action. The actions are stored here, while the texts are passed on to the controls. OnAccept and
 * OnDecline differ only in the action they hand to Answer.
 */
#pragma once

#include "Scripts/Game/UI/Modals/MessageModal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Asks a question with up to two answers. Closing its frame gives neither.
class ChoiceModal final : public MessageModal {
public:
    static void Describe(Engine::Fields<ChoiceModal>& fields);

    const Engine::LocalizedText& Title() const;
    void SetTitle(Engine::LocalizedText title);
    const Engine::LocalizedText& AcceptActionText() const;
    void SetAcceptActionText(Engine::LocalizedText text);
    const Engine::LocalizedText& DeclineActionText() const;
    void SetDeclineActionText(Engine::LocalizedText text);
    const Engine::Action& OnAcceptAction() const { return m_onAcceptAction; }
    /// The accept button shows only when there is an action.
    void SetOnAcceptAction(Engine::Action action);
    const Engine::Action& OnDeclineAction() const { return m_onDeclineAction; }
    // Leaves the decline button's visibility alone, which depends on Init and not on whether an
    // action is set.
    void SetOnDeclineAction(Engine::Action action) { m_onDeclineAction = std::move(action); }

    using MessageModal::Init;
    // Declaring this overload would hide the inherited ones without the using above.
    void Init(bool showDeclineAction);

private:
    void OnCreate() override;
    void OnAccept() { Answer(m_onAcceptAction); }
    void OnDecline() { Answer(m_onDeclineAction); }
    void Answer(const Engine::Action& action);

    Engine::Action m_onAcceptAction;
    Engine::Action m_onDeclineAction;

    Engine::Ref<ButtonControl> m_AcceptActionButton;
    Engine::Ref<ButtonControl> m_DeclineButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
