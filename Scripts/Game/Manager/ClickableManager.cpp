/*
 * Creates a clickable from the template whenever its agent raises OnSpawn. OnStart builds the
 * agent and passes it the handler, while OnEnable and OnDisable add and remove the subscription on
 * an agent that exists.
 */
#include "Scripts/Game/Manager/ClickableManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(ClickableManager);

void ClickableManager::Describe(Fields<ClickableManager>& fields) {
    fields.Add("m_RandomClickableTemplate", &ClickableManager::m_RandomClickableTemplate);
    fields.Action("OnSpawn", &ClickableManager::OnSpawn);
}

void ClickableManager::OnSpawn() {
    // It waits out of sight until it has started and chosen its path.
    m_RandomClickableTemplate.Instantiate(&GetObject()).GetTransform().SetPosition({-200, -200});
}

void ClickableManager::OnStart() { m_agent.emplace(nullptr, nullptr, Action{this, &ClickableManager::OnSpawn}); }

void ClickableManager::OnEnable() {
    // Before OnStart there is no agent, so enabling then does nothing.
    if (m_agent) m_agent->OnSpawn.Subscribe({this, &ClickableManager::OnSpawn});
}

void ClickableManager::OnDisable() {
    if (m_agent) m_agent->OnSpawn.Unsubscribe({this, &ClickableManager::OnSpawn});
}

} // namespace Velmora::Games::Tidelorn::Game
