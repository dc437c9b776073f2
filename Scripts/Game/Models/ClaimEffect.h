#pragma once

#include "Engine/UI/Image.h"
#include "Scripts/Game/Models/OpenableModel.h"

namespace Velmora::Games::Tidelorn::Game {

/// The reveal of a claimed resource: particles gather while its icon swells, and burst from it.
class ClaimEffect : public OpenableModel {
public:
    static constexpr float OPEN_DURATION = 0.5f;

    static void Describe(Engine::Fields<ClaimEffect>& fields);

    float OpenDuration() const override { return OPEN_DURATION; }
    Engine::Sprite Sprite() const { return m_Icon->GetSprite(); }
    void SetSprite(Engine::Sprite sprite) { m_Icon->SetSprite(sprite); }

protected:
    /// Starts the opening, with the trigger and opacity of the gathering particles.
    void Gather(std::string_view trigger, float alpha);
    /// The icon is at its largest.
    virtual void Climax();
    /// Ends the opening.
    void Settle();
    Engine::Transform& Icon() const { return m_Icon->GetTransform(); }

    void OnDisable() override;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Object> m_particle;
    Engine::Ref<Engine::Object> m_particle2;
    Engine::Ref<Engine::Object> m_glow;
    Engine::Ref<Engine::Object> m_glow2;
};

} // namespace Velmora::Games::Tidelorn::Game
