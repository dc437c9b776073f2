#include "Platform/Adverts/AdvertCard.h"

#include "Engine/Scene/Template.h"

namespace Platform {

using namespace Engine;

ENGINE_BEHAVIOUR(AdvertCard);

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Add("m_Progress", &AdvertCard::m_Progress);
    fields.Action("Close", &AdvertCard::Close);
}

Ref<AdvertCard> AdvertCard::Open() { return &Template("Platform/AdvertCard").Instantiate<AdvertCard>(); }

void AdvertCard::ShowProgress(float seconds, float length) { m_Progress->SetAnchors({0, 0}, {seconds / length, 1}); }

} // namespace Platform
