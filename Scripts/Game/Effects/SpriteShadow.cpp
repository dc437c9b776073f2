/*
 * Creates a second sprite renderer as a child object and keeps it matched to the object's own.
 */
#include "Scripts/Game/Effects/SpriteShadow.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(SpriteShadow);

void SpriteShadow::Describe(Fields<SpriteShadow>& fields) {
    fields.Add("m_Offset", &SpriteShadow::m_Offset);
    fields.Add("m_ShadowMaterial", &SpriteShadow::m_ShadowMaterial);
}

void SpriteShadow::OnStart() {
    m_spriteRendCaster = &GetObject().Require<SpriteRenderer>();
    m_spriteRendShadow = &Object::Create("Shadow", &GetObject()).Add<SpriteRenderer>();
    m_spriteRendShadow->SetMaterial(m_ShadowMaterial);
    m_spriteRendShadow->SetSortingLayer(m_spriteRendCaster->SortingLayer());
    // One below the caster in the same layer, so the shadow is drawn behind it.
    m_spriteRendShadow->SetSortingOrder(m_spriteRendCaster->SortingOrder() - 1);
}

// Runs late in the frame to pick up that frame's movement and sprite. Setting the position
// outright keeps the offset the same even if the object turns.
void SpriteShadow::OnLateFrame() {
    m_spriteRendShadow->GetTransform().SetPosition(GetTransform().Position() + m_Offset);
    m_spriteRendShadow->SetSprite(m_spriteRendCaster->GetSprite());
}

} // namespace Velmora::Games::Tidelorn::Game
