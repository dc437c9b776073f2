#pragma once

#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/Numbers/Resource.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// One balance: its icon, and its amount on a plate that is as wide as the amount needs.
///
/// A balance that runs shows a new amount at most ten times a second, and its last one always; the text is laid out
/// again only when its characters change.
class ResourceItem final : public SuperBehaviour {
public:
    /// The shortest time between two amounts shown.
    static constexpr double PRINT_INTERVAL_SECONDS = 0.1;

    static void Describe(Engine::Fields<ResourceItem>& fields);

    /// The first resource also decides the icon, for good. An animation that counts shows every frame's amount
    /// `atOnce`.
    void SetResource(Numbers::Resource resource, bool atOnce = false);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Print();
    Engine::Task<> PrintOnceLoaded(Numbers::Resource resource);
    void Show(std::string_view amount);
    void Reprint();
    void Relayout() { m_flaggedForUpdate = true; }
    Engine::Sprite IconOf(Numbers::ResourceType type) const;
    void UpdateBackgroundSize();

    Numbers::Resource m_resource;
    bool m_isInitialized = false;
    /// The amount changed within the interval, and waits for its end.
    bool m_isPending = false;
    /// On the real clock, which a pause does not stop.
    double m_printedAt = -PRINT_INTERVAL_SECONDS;
    std::optional<Numbers::Resource> m_printed;
    std::string m_shown;
    /// The amount being printed, kept for its capacity.
    std::string m_printing;
    /// The text has changed since the plate was last fitted to it.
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
