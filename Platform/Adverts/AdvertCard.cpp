/*
 * Builds the card from its template and shows how far playback has come. It keeps no time itself:
 * the caller passes it to ShowProgress, and the close button destroys the card's object, which
 * IsOpen then reports.
 */
#include "Platform/Adverts/AdvertCard.h"

#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextElement.h"

namespace Platform {

using namespace Engine;

ENGINE_BEHAVIOUR(AdvertCard);

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Add("m_Progress", &AdvertCard::m_Progress);
    fields.Add("m_SecondsLeft", &AdvertCard::m_SecondsLeft);
    fields.Add("m_CloseButton", &AdvertCard::m_CloseButton);
}

Ref<AdvertCard> AdvertCard::Open() { return &Template("Platform/AdvertCard").Instantiate<AdvertCard>(); }

void AdvertCard::OnCreate() { m_CloseButton->OnClick.Subscribe({this, &AdvertCard::Close}); }

void AdvertCard::ShowProgress(float seconds, float length) {
    m_Progress->SetFill(seconds / length);
    // Rounded up, so the count reaches 0 only at the very end: 4.2 of 5 seconds leaves 0.8 and
    // shows "1".
    m_SecondsLeft->SetText(fmt::format("{:.0f}", std::ceil(length - seconds)));
}

} // namespace Platform
