/*
 * Names the fields of the aquarium's looks for Engine::Fields, from the single look down to the
 * settings of its moving pattern, and picks accent colours with a fallback.
 */
#include "Scripts/Core/Definitions/EnvironmentDefinition.h"

namespace Velmora::Games::Tidelorn::Core {

void EnvironmentSettings::Describe(Engine::Fields<EnvironmentSettings>& fields) {
    fields.Add("m_Scale", &EnvironmentSettings::m_Scale);
    fields.Add("m_Speed", &EnvironmentSettings::m_Speed);
    fields.Add("m_Power", &EnvironmentSettings::m_Power);
    fields.Add("m_NoiseEdge", &EnvironmentSettings::m_NoiseEdge);
    fields.Add("m_DissolveScale", &EnvironmentSettings::m_DissolveScale);
    fields.Add("m_DissolveSpeed", &EnvironmentSettings::m_DissolveSpeed);
}

void EnvironmentData::Describe(Engine::Fields<EnvironmentData>& fields) {
    fields.Add("m_BaseColor", &EnvironmentData::m_BaseColor);
    fields.Add("m_AccentColors", &EnvironmentData::m_AccentColors);
    fields.Add("m_CreatureColor", &EnvironmentData::m_CreatureColor);
    fields.Add("m_CreatureFoodColor", &EnvironmentData::m_CreatureFoodColor);
    // The name is spelled like the member; only the accessor, CreatureLineColor(), differs.
    fields.Add("m_CretaureLineColor", &EnvironmentData::m_CretaureLineColor);
    fields.Add("m_WavesColor", &EnvironmentData::m_WavesColor);
    fields.Add("m_AccentSettings", &EnvironmentData::m_AccentSettings);
}

// With two accents, 0 and 1 give those, while -1 and 2 give the base colour; without accents every
// index does. The sign is tested before the cast, which would turn -1 into a huge position.
Engine::Color EnvironmentData::GetAccentColor(int index) const {
    return index >= 0 && index < std::ssize(m_AccentColors) ? m_AccentColors[static_cast<std::size_t>(index)]
                                                            : m_BaseColor;
}

void EnvironmentDefinition::Describe(Engine::Fields<EnvironmentDefinition>& fields) {
    fields.Add("m_Default", &EnvironmentDefinition::m_Default);
    fields.Add("m_Prestige", &EnvironmentDefinition::m_Prestige);
    fields.Add("m_Halloween", &EnvironmentDefinition::m_Halloween);
}

} // namespace Velmora::Games::Tidelorn::Core
