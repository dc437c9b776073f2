/*
 * Runs the frame around a dialog's content: its title, background, insets, stacking order and
 * fades. Append fills the frame, Open stacks it and fades it in, and Close fades it out, after
 * which it destroys itself. All frames share s_modalIndex, which Open raises and Close lowers, so
 * a newly opened frame takes its place from those still open.
 */
#include "Scripts/Game/UI/Modals/Modal.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/UI/Modals/IModal.h"
#include "Scripts/Game/UI/Modals/ModalClose.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using Core::ModalType;

constexpr int FIRST_SORTING_ORDER = 11;
constexpr int PRIORITY_STEPS = 9999;

} // namespace

ENGINE_BEHAVIOUR(Modal);

void Modal::Describe(Engine::Fields<Modal>& fields) {
    fields.Add("m_canvas", &Modal::m_canvas);
    fields.Add("m_canvasGroup", &Modal::m_canvasGroup);
    fields.Add("m_Wrapper", &Modal::m_Wrapper);
    fields.Add("m_WrapperInner", &Modal::m_WrapperInner);
    fields.Add("m_Content", &Modal::m_Content);
    fields.Add("m_TextRef", &Modal::m_TextRef);
    fields.Add("m_BackgroundSpriteDefault", &Modal::m_BackgroundSpriteDefault);
    fields.Add("m_BackgroundSpriteFull", &Modal::m_BackgroundSpriteFull);
    fields.Add("m_BackgroundImage", &Modal::m_BackgroundImage);
    fields.Add("m_BackgroundImageFallback", &Modal::m_BackgroundImageFallback);
    fields.Add("m_ModalClose", &Modal::m_ModalClose);
    fields.Add("m_Text", &Modal::m_Text);
}

void Modal::OnStart() {
    SetText(m_Text);
    UpdateDisplay();
    // Open may have come before this, and the frame must not then be made invisible again.
    if (m_isOpen) return;
    m_canvasGroup->SetAlpha(0);
    m_canvasGroup->SetTakesInput(false);
}

// The priority steps lift a frame above ordinary ones as long as fewer than 9999 are open.
int Modal::ModalIndex() const { return s_modalIndex + (m_isPriority ? PRIORITY_STEPS : 0); }

void Modal::SetText(Engine::LocalizedText title) {
    m_Text = std::move(title);
    m_TextRef->SetText(m_Text);
    // An empty title takes its text object out of the layout as well.
    m_TextRef->GetObject().SetActive(!m_Text.IsEmpty());
}

void Modal::SetType(ModalType type) {
    m_modalType = type;
    UpdateDisplay();
}

// Only the default type leaves the status area uncovered, by insetting the outer wrapper; the
// others inset the inner one instead. Without a UIManager all insets are zero.
void Modal::UpdateDisplay() {
    const bool leavesStatusFree = m_modalType == ModalType::Default;
    const Engine::Sprite background = leavesStatusFree ? m_BackgroundSpriteDefault : m_BackgroundSpriteFull;
    m_BackgroundImage->SetSprite(background);
    m_BackgroundImageFallback->SetSprite(background);
    m_ModalClose->GetObject().SetActive(m_modalType != ModalType::FullNoClose);

    float status = 0, top = 0, bottom = 0;
    if (UIManager::Exists()) {
        // The interface's canvas may have another scale than this one.
        const UIManager& manager = *UIManager::Instance();
        const float toUnits = 1 / m_canvas->ScaleFactor();
        if (leavesStatusFree) {
            // A height of 100 at an interface scale of 2, on a canvas with scale 4, becomes 100 *
            // 2 / 4 = 50 units here.
            status = manager.TotalStatusHeight() * manager.CanvasScale() * toUnits;
        } else {
            top = manager.TopOffset() * toUnits;
            bottom = top + manager.SaveAreaBottom();
        }
    }
    m_Wrapper->SetOffsetMax({m_Wrapper->OffsetMax().x, -status});
    m_WrapperInner->SetOffsets({m_WrapperInner->OffsetMin().x, bottom}, {m_WrapperInner->OffsetMax().x, -top});
}

IModal& Modal::Append(const Engine::Template& content) {
    // The old content goes first, so the frame holds one dialog at a time.
    m_Content->DestroyChildren();
    IModal& copy = content.Instantiate<IModal>(m_Content.Get());
    // The content is given its frame before the caller gets it, since IModal's OnOpen and OnClose
    // subscribe through the frame.
    copy.Init(*this);
    return copy;
}

void Modal::Open() {
    if (m_isOpen) return;
    m_isOpen = true;
    // Must precede the increment: with none open the order is 11 + 0, with one open 11 + 1, and a
    // priority frame over two others gets 11 + 2 + 9999 = 10012. It is set only here, so the
    // priority has to be settled before opening.
    m_canvas->SetSortingOrder(FIRST_SORTING_ORDER + ModalIndex());
    ++s_modalIndex;
    m_canvasGroup->SetTakesInput(true);
    Engine::Tweens::Fade(*m_canvasGroup, 1, FADE_SECONDS).Then({this, [this] { OnOpen.Invoke(); }});
}

void Modal::Close() {
    // A second call during the fade stops here, so the count is lowered only once.
    if (!m_isOpen) return;
    m_isOpen = false;
    --s_modalIndex;
    m_canvasGroup->SetTakesInput(false);
    Engine::Tweens::Fade(*m_canvasGroup, 0, FADE_SECONDS).Then({this, &Modal::OnFadedOut});
}

void Modal::OnFadedOut() {
    // Subscribers run before the destruction is requested.
    OnClose.Invoke();
    GetObject().Destroy();
}

// Changes the opacity alone: the frame stays open and counted, and OnClose is not invoked.
void Modal::Hide() { m_canvasGroup->SetAlpha(0); }

void Modal::Show() { m_canvasGroup->SetAlpha(1); }

} // namespace Velmora::Games::Tidelorn::Game::UI
