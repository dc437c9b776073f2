#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/UI/Modals/RewardListModal.h"

namespace Velmora::Games::Tidelorn::Game {
class IModelOpenable;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class GenericOpenableImage;

/// Opens a chest, a star or a plain picture, and then lists what was in it.
class RewardModal final : public RewardListModal {
public:
    /// The model has been told to open.
    static inline Signal<Engine::Ref<RewardModal>> OnOpen;
    /// The player has pressed the claim button. Closing the frame by other means does not fire it.
    static inline Signal<Engine::Ref<RewardModal>> OnClose;

    static void Describe(Engine::Fields<RewardModal>& fields);

    using RewardListModal::Init;
    /// Without a sprite the picture is the template's own.
    void Init(std::span<const Core::Reward> rewards, Engine::Sprite sprite, bool autoOpen);
    /// Without a model it shows the plain picture.
    void Init(std::span<const Core::Reward> rewards, const Engine::Template& model, bool autoOpen);

private:
    void OnCreate() override;
    void InitInternal(std::span<const Core::Reward> rewards, IModelOpenable& model, bool autoOpen);
    void Open();
    void Claim() override;

    Engine::Ref<IModelOpenable> m_model;

    Engine::Ref<GenericOpenableImage> m_GenericOpenableImage;
    Engine::Ref<ButtonControl> m_OpenButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
