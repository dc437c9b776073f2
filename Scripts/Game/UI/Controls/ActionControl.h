#pragma once

#include "Scripts/Game/UI/Controls/ButtonBase.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A button with an icon that floats over the water. It ignores a tap silently while it is disabled.
class ActionControl final : public ButtonBase {
public:
    static void Describe(Engine::Fields<ActionControl>& fields);

    Engine::Sprite Icon() const { return m_Icon->GetSprite(); }
    void SetIcon(Engine::Sprite icon) { m_Icon->SetSprite(icon); }

private:
    std::optional<SoundName> ClickSound() const override { return SoundName::UI_ActionClick; }
    std::optional<SoundName> RefusalSound() const override { return std::nullopt; }

    Engine::Ref<Engine::Image> m_Icon;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
