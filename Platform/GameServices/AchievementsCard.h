#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Template.h"
#include "Platform/GameServices/IGameServices.h"

namespace Engine {
class Button;
class TextElement;
} // namespace Engine

namespace Platform {

/// The stand-in game services' own screen: a plain list of the progress that has been reported to them.
class AchievementsCard final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<AchievementsCard>& fields);
    static void Open(const std::string& playerName, const std::vector<AchievementRecord>& records);

private:
    void OnCreate() override;
    void AddRow(const AchievementRecord& record);

    Engine::Ref<Engine::TextElement> m_PlayerName;
    Engine::Ref<Engine::Object> m_EmptyNotice;
    Engine::Ref<Engine::Object> m_Rows;
    /// Has the children "Name", "Percent" and "Bar/Fill".
    Engine::Template m_RowTemplate;
    Engine::Ref<Engine::Button> m_CloseButton;
};

} // namespace Platform
