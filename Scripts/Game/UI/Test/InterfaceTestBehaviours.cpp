// Small behaviours that each try out one feature of the interface. Only the template Debug/Tests uses them.

#include "Engine/Input/Input.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Input/UIDragHandler.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

/// Opens an error dialog at the key G.
class TestModal final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<TestModal>& fields) { fields.Action("ShowModal", &TestModal::ShowModal); }
    void ShowModal() { ModalManager::ShowError(std::string("This is an error message.")); }

private:
    void OnFrame() override {
        if (Engine::Input::WasKeyPressed(Engine::Key::G)) ShowModal();
    }
};
ENGINE_BEHAVIOUR(TestModal);

/// A sample of markup and icon tags, to copy from the developer panel.
class TestRichText final : public SuperBehaviour {
public:
    static constexpr std::string_view TEST_STRING =
        "This <color=#66EEFF>creature</color> is worth over 500[e] because it is so big [s] and has a lot of [c] and "
        "[p].";

    static void Describe(Engine::Fields<TestRichText>& fields) {
        fields.Add("m_TestString", &TestRichText::m_TestString).TextArea().ReadOnly();
    }

private:
    std::string m_TestString{TEST_STRING};
};
ENGINE_BEHAVIOUR(TestRichText);

/// Follows the finger, and glides on when it is tossed.
class TestDraggable final : public SuperBehaviour {
    void OnCreate() override { m_dragHandler = &GetObject().Require<UIDragHandler>(); }

    void OnEnable() override {
        m_subscriptions.Add(m_dragHandler->OnUIDragStart, {this, &TestDraggable::Follow});
        m_subscriptions.Add(m_dragHandler->OnUIDrag, {this, &TestDraggable::Follow});
        m_subscriptions.Add(m_dragHandler->OnUIDragEnd, {this, &TestDraggable::Release});
    }

    void OnDisable() override { m_subscriptions.Clear(); }

    void Follow(const UIDragEventArgs& drag) {
        Engine::Tweens::Stop(GetTransform());
        GetTransform().SetPosition(drag.Position);
    }

    void Release(const UIDragEndEventArgs& drag) {
        GetTransform().SetPosition(drag.Position);
        if (!drag.IsToss) return;
        Engine::Tweens::Move(GetTransform(), drag.Position + drag.Delta * 10.0f, 1).Eased(Engine::Ease::OutQuint);
    }

    Engine::Ref<UIDragHandler> m_dragHandler;
    ORM::Subscriptions m_subscriptions;
};
ENGINE_BEHAVIOUR(TestDraggable);

} // namespace
} // namespace Velmora::Games::Tidelorn::Game::UI
