#pragma once

#include <optional>

#include "Scripts/Core/Enums/TimeSkipLength.h"
#include "Scripts/Game/Agents/AFKAgent.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game {
class TimeSkipEffect;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class CustomText;

/// Plays one time skip, after an advert if need be, and hands over to the dialog that pays for its length. Once it has
/// begun to play it always does so, even if it is closed.
class TimeskipModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<TimeskipModal>& fields);

    using ModalContent::Init;
    /// `claimCallback` runs when the skip begins to play.
    void Init(Core::TimeSkipLength length, bool autoPlay, Engine::Action claimCallback);

    bool AutoPlay() const { return m_autoPlay; }
    TimeSkipEffect& Model() const { return *m_Model; }

    void Play();
    /// Shows the advert.
    void Claim();
    void Cancel() { Close(); }

private:
    void OnCreate() override;
    void OnQuit() override;
    void PayOut();

    bool m_autoPlay = true;
    Core::TimeSkipLength m_timeSkipLength = Core::TimeSkipLength::None;
    Engine::Action m_claimCallback;
    /// The earnings of a skip that is playing, so that neither a quit nor a kill loses them before the handover.
    std::optional<AFKAgent> m_duePayout;

    Engine::Ref<TimeSkipEffect> m_Model;
    Engine::Ref<CustomText> m_TimeSkipText;
    Engine::Ref<Engine::Object> m_ButtonsContainer;
    Engine::Ref<ButtonControl> m_ClaimButton;
    Engine::Ref<ButtonControl> m_CancelButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
