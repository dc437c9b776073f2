/*
 * Declares the component that keeps the current look's data together with pointers to four
 * materials, and names the shader properties that a look is made of. Water reads the two accent
 * speeds and the star density under these same names, so the two classes meet in material
 * properties and not in calls. Changes come in through two private event handlers, while the
 * public methods take the new data, with a duration where colours fade.
 */
#pragma once

#include "Engine/Render/Material.h"
#include "Scripts/Core/Definitions/EnvironmentDefinition.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

struct EnvironmentChangeArgs;

/// Paints the present look into the materials of the water, the creatures and the waves, and fades between looks.
class Environment final : public SuperBehaviour {
public:
    static constexpr std::string_view BASE_COLOR = "_BaseColor";
    static constexpr std::string_view ACCENT_COLOR = "_AccentColor";
    static constexpr std::string_view ACCENT_SCALE = "_AccentNoiseScale";
    static constexpr std::string_view ACCENT_SPEED = "_AccentNoiseSpeed";
    static constexpr std::string_view ACCENT_POWER = "_AccentNoisePower";
    static constexpr std::string_view ACCENT_EDGE_1 = "_AccentNoiseEdge_1";
    static constexpr std::string_view ACCENT_EDGE_2 = "_AccentNoiseEdge_2";
    static constexpr std::string_view ACCENT_DISSOLVE_SCALE = "_AccentDissolveScale";
    static constexpr std::string_view ACCENT_DISSOLVE_SPEED = "_AccentDissolveSpeed";
    static constexpr std::string_view STAR_DENSITY = "_StarDensity";
    // The same string serves three names because the creatures, their food and the waves each have
    // a material of their own below.
    static constexpr std::string_view CREATURE_COLOR = "_Color";
    static constexpr std::string_view CREATURE_FOOD_COLOR = "_Color";
    static constexpr std::string_view WAVES_COLOR = "_Color";
    // The density at which the sky is fully out. Water divides by it, so it must not be zero, and
    // a higher density in the material would give the sea a negative alpha.
    static constexpr float PRESTIGE_STAR_DENSITY = 0.003f;

    static void Describe(Engine::Fields<Environment>& fields);

    /// Each ascend moves on to the look's next accent colour.
    static int GetAccentIndex(const Core::EnvironmentData& data);
    static Engine::Task<Core::EnvironmentData> GetDefaultData();

    void ColorChange(const Core::EnvironmentData& oldData, const Core::EnvironmentData& newData, float inDuration);
    void SettingsChange(const Core::EnvironmentData& newData);
    void ColorChangeEnd(const Core::EnvironmentData& newData, float outDuration);

private:
    void OnEnable() override;
    void OnDisable() override;
    // The task is not awaited, so OnStart can return before the initialization is complete.
    void OnStart() override { Initialize(); }
    void OnDestroy() override { StopTweens(); }

    Engine::Task<> Initialize();
    void OnEnvironmentChangeStarted(const EnvironmentChangeArgs& change);
    void OnEnvironmentChange(const EnvironmentChangeArgs& change);
    void StopTweens();

    float m_TransitionSpeed = 0.5f;
    Engine::Material* m_EnvironmentMaterial = nullptr;
    Engine::Material* m_Creature = nullptr;
    Engine::Material* m_CreatureFood = nullptr;
    Engine::Material* m_Waves = nullptr;
    Engine::Ref<Engine::Object> m_Stars;
    Core::EnvironmentData m_Data;
};

} // namespace Velmora::Games::Tidelorn::Game
