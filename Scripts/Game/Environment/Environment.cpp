/*
 * Moves the materials of water, waves, creature and food from one look to the next. Initialize
 * writes the first look directly. After that the manager's two signals drive a change in two
 * phases: the first starts the water, waves and stars on their way and fades the creature and food
 * out, and the second fades those two in with their new colours. The tweens belong to the
 * materials, which is how StopTweens finds them.
 */
#include "Scripts/Game/Environment/Environment.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

// Starts from the value the material has now, so a change that interrupts another carries on
// without a jump. The tween keeps `name` as a view, so the text must outlive it.
template <class T>
void TweenProperty(Material& material, std::string_view name, T to, float seconds, Ease ease = Ease::InOutSine) {
    const auto set = [&material, name](T value) { material.SetProperty(name, value); };
    Tweens::Value(material, material.Property<T>(name), to, seconds, set).Eased(ease);
}

/// The settings of the accent pattern that differ from look to look.
auto AccentProperties(const EnvironmentData& data) {
    // Initialize and SettingsChange both walk this list, so a setting added here is both set at
    // the start and tweened later. The array holds a single pair type, so all the values must
    // share one type.
    const EnvironmentSettings& accent = data.AccentSettings();
    return std::array{std::pair(Environment::ACCENT_SCALE, accent.Scale()),
                      std::pair(Environment::ACCENT_SPEED, accent.Speed()),
                      std::pair(Environment::ACCENT_POWER, accent.Power()),
                      std::pair(Environment::ACCENT_EDGE_1, accent.NoiseEdge().x),
                      std::pair(Environment::ACCENT_EDGE_2, accent.NoiseEdge().y)};
}

} // namespace

ENGINE_BEHAVIOUR(Environment);

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("m_TransitionSpeed", &Environment::m_TransitionSpeed);
    fields.Add("m_EnvironmentMaterial", &Environment::m_EnvironmentMaterial);
    fields.Add("m_Creature", &Environment::m_Creature);
    fields.Add("m_CreatureFood", &Environment::m_CreatureFood);
    fields.Add("m_Waves", &Environment::m_Waves);
    fields.Add("m_Stars", &Environment::m_Stars);
}

int Environment::GetAccentIndex(const EnvironmentData& data) {
    const auto count = static_cast<int>(data.AccentColors().size());
    // Each reset moves on to the next accent colour and wraps around: 7 resets with 3 colours give
    // index 1. Without colours it returns 0, which avoids a remainder by zero.
    return count > 0 ? GameState::Stats().TotalResets() % count : 0;
}

Task<EnvironmentData> Environment::GetDefaultData() { return EnvironmentManager::GetData(GameManager::CurrentMode()); }

void Environment::ColorChange(const EnvironmentData& oldData, const EnvironmentData& newData, float inDuration) {
    TweenProperty(*m_EnvironmentMaterial, BASE_COLOR, newData.BaseColor(), m_TransitionSpeed);
    TweenProperty(*m_EnvironmentMaterial, ACCENT_COLOR, newData.GetAccentColor(GetAccentIndex(newData)),
                  m_TransitionSpeed);
    TweenProperty(*m_Waves, WAVES_COLOR, newData.WavesColor(), m_TransitionSpeed);
    // Fades to the old colour at zero alpha, so the creature disappears without shifting towards
    // the new hue.
    TweenProperty(*m_Creature, CREATURE_COLOR, oldData.CreatureColor().WithAlpha(0), inDuration, Ease::InSine);
    TweenProperty(*m_CreatureFood, CREATURE_FOOD_COLOR, oldData.CreatureFoodColor().WithAlpha(0), inDuration,
                  Ease::InSine);
}

void Environment::SettingsChange(const EnvironmentData& newData) {
    for (const auto& [name, value] : AccentProperties(newData)) {
        TweenProperty(*m_EnvironmentMaterial, name, value, m_TransitionSpeed);
    }
}

void Environment::ColorChangeEnd(const EnvironmentData& newData, float outDuration) {
    const auto fadeIn = [&](Material& material, std::string_view name, const Color& color) {
        // The new colour goes in at zero alpha before the tween is made, because TweenProperty
        // reads its starting value from the material.
        material.SetProperty(name, color.WithAlpha(0));
        TweenProperty(material, name, color, outDuration, Ease::OutSine);
    };
    fadeIn(*m_Creature, CREATURE_COLOR, newData.CreatureColor());
    fadeIn(*m_CreatureFood, CREATURE_FOOD_COLOR, newData.CreatureFoodColor());
}

void Environment::OnEnable() {
    EnvironmentManager::OnEnvironmentChangeStarted.Subscribe({this, &Environment::OnEnvironmentChangeStarted});
    EnvironmentManager::OnEnvironmentChange.Subscribe({this, &Environment::OnEnvironmentChange});
}

void Environment::OnDisable() {
    EnvironmentManager::OnEnvironmentChangeStarted.Unsubscribe({this, &Environment::OnEnvironmentChangeStarted});
    EnvironmentManager::OnEnvironmentChange.Unsubscribe({this, &Environment::OnEnvironmentChange});
}

Task<> Environment::Initialize() {
    // The rest waits for this data, so the materials keep their earlier values until it has
    // arrived.
    m_Data = co_await GetDefaultData();
    Material& water = *m_EnvironmentMaterial;
    water.SetProperty(BASE_COLOR, m_Data.BaseColor());
    water.SetProperty(ACCENT_COLOR, m_Data.GetAccentColor(GetAccentIndex(m_Data)));
    for (const auto& [name, value] : AccentProperties(m_Data)) water.SetProperty(name, value);
    // The dissolve settings are not among AccentProperties, so a later change of look leaves them
    // as set here.
    water.SetProperty(ACCENT_DISSOLVE_SCALE, m_Data.AccentSettings().DissolveScale());
    water.SetProperty(ACCENT_DISSOLVE_SPEED, m_Data.AccentSettings().DissolveSpeed());
    water.SetProperty(STAR_DENSITY, 0.0f);
    m_Creature->SetProperty(CREATURE_COLOR, m_Data.CreatureColor());
    m_CreatureFood->SetProperty(CREATURE_FOOD_COLOR, m_Data.CreatureFoodColor());
    m_Waves->SetProperty(WAVES_COLOR, m_Data.WavesColor());
}

void Environment::OnEnvironmentChangeStarted(const EnvironmentChangeArgs& change) {
    // Comes first, as a tween left over from an earlier change would go on writing the same
    // properties as the new ones.
    StopTweens();
    // Despite its name this is a duration in seconds. ColorChange and SettingsChange read it, so
    // it must be set before they are called.
    m_TransitionSpeed = change.TotalDuration;
    ColorChange(change.DataFrom, change.DataTo, change.Duration);
    SettingsChange(change.DataTo);

    const bool hasStars = change.To == ORM::GameMode::Prestige;
    TweenProperty(*m_EnvironmentMaterial, STAR_DENSITY, hasStars ? PRESTIGE_STAR_DENSITY : 0.0f, change.TotalDuration);
    // The object switches at once, while the density above takes the whole duration.
    m_Stars->SetActive(hasStars);
}

void Environment::OnEnvironmentChange(const EnvironmentChangeArgs& change) {
    // Tweens are not stopped here, because those of the water and waves run for the total duration
    // and may still be on their way.
    ColorChangeEnd(change.DataTo, change.Duration);
}

void Environment::StopTweens() {
    for (const Material* material : {m_EnvironmentMaterial, m_Creature, m_CreatureFood, m_Waves}) {
        Tweens::Stop(*material);
    }
}

} // namespace Velmora::Games::Tidelorn::Game
