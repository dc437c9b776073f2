#pragma once

#include <map>
#include <memory>

#include "Scripts/Core/Definitions/VIPDefinition.h"
#include "Scripts/Core/Sections/VIP.h"
#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// Raises the saved VIP level to what the player's experience has earned, and tells what this level and the next one
/// grant. The level rises only while such an agent lives, and never falls.
class VIPAgent final : public Agent {
public:
    using Modifiers = std::map<ORM::ModifierType, Core::Modifier>;

    static inline Signal<Core::VIP> OnLevelUp{true};

    /// A level that is due is gained, and announced, before the constructor returns.
    explicit VIPAgent(Action onAgentInit = {}, Action onAgentChange = {}, Action onLevelUp = {});

    int Level() const { return m_currentLevel; }
    int Xp() const { return m_currentXp; }
    static int TotalXp();
    bool IsLastLevel() const { return m_currentLevel >= std::ssize(Levels()); }
    /// From level 1 on.
    const Core::VIPData& CurrentLevel() const;
    /// At the last level, that level again.
    const Core::VIPData& NextLevel() const;
    int NextLevelXp() const { return NextLevel().Xp(); }
    /// The experience gained towards the next level.
    int NextLevelXPProgress() const;

    const Modifiers& CurrentModifiers() const { return m_currentModifiers; }
    const Modifiers& NextModifiers() const { return m_nextModifiers; }
    /// The empty modifier if that level has none of the type.
    Core::Modifier Current(ORM::ModifierType type) const { return Find(m_currentModifiers, type); }
    Core::Modifier Next(ORM::ModifierType type) const { return Find(m_nextModifiers, type); }

    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    static Core::Modifier Find(const Modifiers& modifiers, ORM::ModifierType type);
    const std::vector<Core::VIPData>& Levels() const { return m_definition->Levels(); }
    int CountEarnedLevels();
    void CalculateModifiers();

    std::shared_ptr<const Core::VIPDefinition> m_definition = std::make_shared<Core::VIPDefinition>();
    int m_currentLevel = 0;
    int m_currentXp = 0;
    /// The experience that is still missing.
    std::int64_t m_nextLevelXPProgress = 0;
    Modifiers m_currentModifiers;
    Modifiers m_nextModifiers;
};

} // namespace Velmora::Games::Tidelorn::Game
