/*
 * Holds the colours and pattern settings for each look of the aquarium as read-only values. An
 * EnvironmentDefinition owns three EnvironmentData, each with its own EnvironmentSettings, and
 * Describe is the way in for their contents, as there are no setters. Callers take a look by name
 * or by the event that is running, then read its colours.
 */
#pragma once

#include <vector>

#include "Engine/Data/Fields.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vec2.h"
#include "Scripts/Core/Enums/EventName.h"

namespace Velmora::Games::Tidelorn::Core {

/// How the pattern in the water moves.
struct EnvironmentSettings {
    static void Describe(Engine::Fields<EnvironmentSettings>& fields);

    float Scale() const { return m_Scale; }
    float Speed() const { return m_Speed; }
    float Power() const { return m_Power; }
    Engine::Vec2 NoiseEdge() const { return m_NoiseEdge; }
    float DissolveScale() const { return m_DissolveScale; }
    float DissolveSpeed() const { return m_DissolveSpeed; }

private:
    // All settings are zero until they are filled in through Describe.
    float m_Scale = 0;
    float m_Speed = 0;
    float m_Power = 0;
    Engine::Vec2 m_NoiseEdge{};
    float m_DissolveScale = 0;
    float m_DissolveSpeed = 0;
};

/// One look of the aquarium.
struct EnvironmentData {
    static void Describe(Engine::Fields<EnvironmentData>& fields);

    Engine::Color BaseColor() const { return m_BaseColor; }
    const std::vector<Engine::Color>& AccentColors() const { return m_AccentColors; }
    Engine::Color CreatureColor() const { return m_CreatureColor; }
    Engine::Color CreatureFoodColor() const { return m_CreatureFoodColor; }
    Engine::Color CreatureLineColor() const { return m_CretaureLineColor; }
    Engine::Color WavesColor() const { return m_WavesColor; }
    const EnvironmentSettings& AccentSettings() const { return m_AccentSettings; }

    // The first accent, or the base colour if the list is empty, so it needs no check by the
    // caller.
    Engine::Color AccentColor() const { return GetAccentColor(0); }
    /// The base colour where there is no such accent.
    Engine::Color GetAccentColor(int index) const;

private:
    Engine::Color m_BaseColor;
    // May be empty or of any length; GetAccentColor covers the indexes that are not there.
    std::vector<Engine::Color> m_AccentColors;
    Engine::Color m_CreatureColor;
    Engine::Color m_CreatureFoodColor;
    Engine::Color m_CretaureLineColor;
    Engine::Color m_WavesColor;
    EnvironmentSettings m_AccentSettings;
};

/// The looks of the main game, the prestige view and the events.
class EnvironmentDefinition {
public:
    static void Describe(Engine::Fields<EnvironmentDefinition>& fields);

    const EnvironmentData& Default() const { return m_Default; }
    const EnvironmentData& Prestige() const { return m_Prestige; }
    const EnvironmentData& Halloween() const { return m_Halloween; }
    // Every event but Halloween, None included, gets the default look, so a new event with a look
    // of its own needs a case here. The prestige look cannot be reached this way, only through
    // Prestige().
    const EnvironmentData& operator[](EventName event) const {
        return event == EventName::Halloween ? m_Halloween : m_Default;
    }

private:
    EnvironmentData m_Default;
    EnvironmentData m_Prestige;
    EnvironmentData m_Halloween;
};

} // namespace Velmora::Games::Tidelorn::Core
