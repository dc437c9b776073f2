#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/Agents/LoginRewardAgent.h"

namespace Engine {
class Image;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// The tile of one daily chest: its tokens, and its cooldown or a lock. While that chest is on offer, a tap spends a
/// token.
class ChestInfoItem final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<ChestInfoItem>& fields);

    Signal<Core::LootboxType> OnClick;

    void UpdateDisplay(const LoginRewardAgent& agent);
    void UpdateTimer();

    void OnPointerClick(const Engine::PointerEvent&) override;
    bool IsClickable() const override { return m_isOpenable && m_TokenAmount > 0; }

private:
    void UpdateState(const LoginRewardAgent& agent);
    void UpdateTokens();

    bool m_isOpenable = false;
    int m_TokenAmount = 0;

    Core::LootboxType m_ChestType = Core::LootboxType::Bronze;
    Engine::Ref<CustomText> m_Timer;
    Engine::Ref<Engine::Image> m_ChestImage;
    Engine::Ref<CustomText> m_TokenText;
    Engine::Ref<Engine::Object> m_LockedIcon;
    Engine::Color m_DisabledColor{0, 0, 0, 0.2f};
};

} // namespace Velmora::Games::Tidelorn::Game::UI
