#pragma once

#include "Engine/Async/Task.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// One balance: its icon, and its amount on a plate that is as wide as the amount needs.
class ResourceItem final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ResourceItem>& fields);

    /// The first resource also decides the icon, for good.
    Engine::Task<> SetResource(Numbers::Resource resource);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Engine::Task<> Print();
    void Reprint() { Print(); }
    Engine::Sprite IconOf(Numbers::ResourceType type) const;
    void UpdateBackgroundSize();

    Numbers::Resource m_resource;
    bool m_isInitialized = false;
    /// The text has been set.
    bool m_flaggedForUpdate = false;
    float m_plateWidth = 0.0f;

    Engine::Ref<CustomText> m_Text;
    Engine::Ref<Engine::Transform> m_BackgroundRect;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Sprite m_IconSize, m_IconEnergy, m_IconCurrency, m_IconPermacoin, m_IconSeasoncoin;
    float m_Margin = 96.0f;
    bool m_IgnoreSize = false;
    bool m_IgnoreZeros = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
