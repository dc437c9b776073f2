/*
 * Draws the water through its material and moves two noise patterns along. OnLateFrame adds to the
 * drifts and sets the tints of sea and sky; Draw hands the folded drifts and the camera's view to
 * the shader. Speeds and star density are read from the material in every late frame, so a change
 * there takes effect without a call.
 */
#include "Scripts/Game/Environment/Water.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Game/Environment/Environment.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

/// A drift runs to and fro within this range, where the shader's floats stay fine after days of play.
constexpr double DRIFT_RANGE = 200;

// Gives 150 for 150, 150 again for 250 and 0 for 400, so the pattern turns round at the ends and
// does not jump.
float Folded(double drift) { return static_cast<float>(std::abs(std::remainder(drift, 2 * DRIFT_RANGE))); }

} // namespace

ENGINE_BEHAVIOUR(Water);

void Water::Describe(Fields<Water>& fields) {
    fields.Include<WorldRenderer>();
    fields.Add("m_Parallax", &Water::m_Parallax);
    fields.Add("m_Waves", &Water::m_Waves);
    fields.Add("m_Sea", &Water::m_Sea);
    fields.Add("m_Sky", &Water::m_Sky);
}

void Water::Draw(Batcher& batcher, const Camera& camera) const {
    Material& water = *GetMaterial();
    // Dividing by the height makes y 1 and x the aspect ratio.
    water.SetProperty("_View", camera.View().Size() / camera.View().Height());
    water.SetProperty("_Offset", camera.View().Center() * m_Parallax);
    water.SetProperty("_AccentNoiseDrift", Folded(m_noiseDrift));
    water.SetProperty("_AccentDissolveDrift", Folded(m_dissolveDrift));
    batcher.DrawShaded(water);
}

void Water::OnLateFrame() {
    const Material& water = *GetMaterial();
    // Summing up step by step lets the speed change smoothly; speed times total time would shift
    // the whole pattern at each change.
    m_noiseDrift += water.Property<float>(Environment::ACCENT_SPEED) * Clock::DeltaTime();
    m_dissolveDrift += water.Property<float>(Environment::ACCENT_DISSOLVE_SPEED) * Clock::DeltaTime();

    // Half the prestige density gives 0.5, which shows sea and sky at half alpha each.
    const float sky = water.Property<float>(Environment::STAR_DENSITY) / Environment::PRESTIGE_STAR_DENSITY;
    m_Sea->SetTint(m_Waves->Tint().WithAlpha(1 - sky));
    m_Sky->SetTint(m_Sky->Tint().WithAlpha(sky));
}

} // namespace Velmora::Games::Tidelorn::Game
