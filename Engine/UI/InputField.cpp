/*
 * Edits a UTF-8 string from the frame's input events and shows it in a text element with a
 * blinking caret. Typing and deleting go through Replace, which like SetText ends in Commit: that
 * stores the string, passes it to the text element, moves the caret and then tells the listeners.
 * One static reference holds the focus, so typing reaches a single field. Offsets count bytes,
 * while the limit counts code points. OnFrame ends with ShowCaret, which places the caret and
 * slides the text to keep it in view.
 */
#include "Engine/UI/InputField.h"

#include <algorithm>
#include <cmath>

#include "Engine/Text/Utf8.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/TextElement.h"

namespace Engine {
namespace {

constexpr double BLINK_SECONDS = 1.0;
// Meant to overshoot a line, so that Home and End are caret moves like the arrows.
constexpr float FAR = 1e6f;

/// A text layout measures from the top left, with y down.
Vec2 TopLeftOf(const Transform& transform) { return {transform.LocalRect().Min.x, transform.LocalRect().Max.y}; }
// Multiplying by it turns a y-down offset into a y-up one, and back.
constexpr Vec2 FLIP{1, -1};

} // namespace

ENGINE_BEHAVIOUR(InputField);

void InputField::Describe(Fields<InputField>& fields) {
    fields.Add("m_TextElement", &InputField::m_TextElement);
    fields.Add("m_Caret", &InputField::m_Caret);
    fields.Add("m_Placeholder", &InputField::m_Placeholder);
    fields.Add("m_FocusMark", &InputField::m_FocusMark);
    fields.Add("m_CharacterLimit", &InputField::m_CharacterLimit);
    fields.Add("m_IsMultiline", &InputField::m_IsMultiline);
}

void InputField::OnEnable() {
    Pointer::OnPress.Subscribe({this, &InputField::OnPress});
    m_TextElement->SetAllowsTags(false);
    m_TextElement->SetWraps(m_IsMultiline);
    m_TextElement->SetAlignment(m_IsMultiline ? TextAlignment::TopLeft : TextAlignment::Left);
    ShowCaret();
}

void InputField::OnDisable() {
    Pointer::OnPress.Unsubscribe({this, &InputField::OnPress});
    ReleaseFocus();
}

void InputField::OnFrame() {
    if (!Interface::IsInteractable(GetObject())) ReleaseFocus();
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, because a key or a listener may give up the focus midway,
        // and the events after it are not for this field.
        if (Focused() != this) break;
        if (const auto* typed = std::get_if<TextInput>(&event)) Replace(m_caret, m_caret, typed->Text);
        if (const auto* key = std::get_if<KeyInput>(&event); key && key->IsDown) OnKey(key->Code);
    }
    ShowCaret();
}

void InputField::Focus() {
    s_focused = this;
    Input::SetTyping(true);
    // The caret stays where it is, but its blink starts over, so it is lit at once.
    MoveCaret(m_caret);
}

void InputField::ReleaseFocus() {
    if (Focused() != this) return;
    s_focused = nullptr;
    Input::SetTyping(false);
}

void InputField::OnPress(Object* pressed) {
    if (!pressed || !pressed->IsWithin(GetObject())) ReleaseFocus();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    const Transform& text = m_TextElement->GetTransform();
    MoveCaret(m_TextElement->Arranged().OffsetAt((text.ToLocal(event.Position) - TopLeftOf(text)) * FLIP));
    Focus();
}

void InputField::OnKey(Key key) {
    const float lineHeight = m_TextElement->PointSize() * TextLayout::LINE_HEIGHT;
    switch (key) {
        case Key::Backspace: return Replace(Utf8::Previous(m_text, m_caret), m_caret, "");
        case Key::Delete: return Replace(m_caret, NextOffset(), "");
        case Key::Left: return MoveCaret(Utf8::Previous(m_text, m_caret));
        case Key::Right: return MoveCaret(NextOffset());
        case Key::Up: return MoveCaret(OffsetAfterMove({0, -lineHeight}));
        case Key::Down: return MoveCaret(OffsetAfterMove({0, lineHeight}));
        case Key::Home: return MoveCaret(OffsetAfterMove({-FAR, 0}));
        case Key::End: return MoveCaret(OffsetAfterMove({FAR, 0}));
        case Key::Escape: return ReleaseFocus();
        case Key::Enter:
            if (m_IsMultiline) return Replace(m_caret, m_caret, "\n");
            // The focus goes before the listeners hear of it, so one that calls Focus again keeps
            // it.
            ReleaseFocus();
            return OnSubmit.Invoke();
        default: return;
    }
}

void InputField::SetText(std::string_view text) {
    // The caret keeps its distance from the end, so that a listener can correct what is being typed.
    std::string accepted = Accepted(text, 0);
    const std::size_t length = Utf8::Length(accepted);
    // With "1234" and the caret after the 2, two characters lie behind it; setting "1,234" puts
    // the caret at 5 - 2 = 3, again before the 3.
    const std::size_t behindCaret = std::min(Utf8::Length(std::string_view(m_text).substr(m_caret)), length);
    const std::size_t caret = Utf8::Truncate(accepted, length - behindCaret).size();
    Commit(std::move(accepted), caret);
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    // Erased first, so that the limit counts only the characters that stay.
    std::string edited = std::string(m_text).erase(begin, end - begin);
    const std::string added = Accepted(text, Utf8::Length(edited));
    Commit(edited.insert(begin, added), begin + added.size());
}

std::string InputField::Accepted(std::string_view text, std::size_t usedCharacters) const {
    std::string accepted = Utf8::Sanitize(text);
    std::ranges::replace_if(accepted, [&](char byte) { return byte == '\t' || (byte == '\n' && !m_IsMultiline); }, ' ');
    // Read as unsigned, since the bytes of a multi-byte character would be negative in a signed
    // char and be erased as control characters.
    std::erase_if(accepted, [](unsigned char byte) { return (byte < ' ' && byte != '\n') || byte == 0x7F; });
    if (m_CharacterLimit == 0) return accepted;
    // The inner minimum keeps the unsigned subtraction from wrapping: a limit of 10 with 12 used
    // leaves 0.
    return std::string(Utf8::Truncate(accepted, m_CharacterLimit - std::min(usedCharacters, m_CharacterLimit)));
}

void InputField::Commit(std::string text, std::size_t caret) {
    // Also ends the recursion when a listener answers a change by setting the corrected text.
    if (text == m_text) return;
    m_text = text;
    m_TextElement->SetText(text);
    MoveCaret(caret);
    // Passes the local copy, which stays unchanged if a listener sets the text and so replaces
    // m_text.
    OnValueChanged.Invoke(text);
}

std::size_t InputField::NextOffset() const {
    // One code point on, however many bytes it takes; at the end nothing is left to add.
    return m_caret + Utf8::Truncate(std::string_view(m_text).substr(m_caret), 1).size();
}

std::size_t InputField::OffsetAfterMove(Vec2 move) const {
    const TextLayout& layout = m_TextElement->Arranged();
    return layout.OffsetAt(layout.CaretPosition(m_caret) + move);
}

void InputField::MoveCaret(std::size_t offset) {
    // The shown text may have been set around the field; the caret keeps to the field's own.
    m_caret = std::min(offset, m_text.size());
    m_caretMovedAt = Clock::RealTime();
}

void InputField::ShowCaret() {
    const bool hasFocus = Focused() == this;
    if (m_Placeholder) m_Placeholder->SetActive(m_text.empty());
    if (m_FocusMark) m_FocusMark->SetActive(hasFocus);
    // Lit for the first half of each period, counted from the last move of the caret.
    const bool isLit = hasFocus && std::fmod(Clock::RealTime() - m_caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2;
    m_Caret->SetAlpha(isLit ? 1.0f : 0.0f);

    Transform& text = m_TextElement->GetTransform();
    if (!hasFocus) return text.SetAnchoredPosition(Vec2{0});
    const TextLayout& layout = m_TextElement->Arranged();
    const Vec2 size{m_Caret->GetTransform().Size().x, layout.FontSize() * TextLayout::LINE_HEIGHT};
    // The layout gives the caret's place on the baseline, so the ascent leads up to its top.
    const Vec2 topLeft = layout.CaretPosition(m_caret) - Vec2{0, layout.FontSize() * TextLayout::ASCENT};
    m_Caret->GetTransform().SetSize(size);
    m_Caret->GetTransform().SetLocalPosition(TopLeftOf(text) + (topLeft + size / 2.0f) * FLIP);

    const Vec2 scrolled = -text.AnchoredPosition() * FLIP;
    // Scrolls no further than needed: with a view 200 wide and a caret 2 wide at 250, the text
    // slides by 52. Moving the caret back to 30 lowers that to 30, and the clamp below stops it at
    // the text's start.
    const Vec2 needed = glm::max(glm::min(scrolled, topLeft), topLeft + size - text.Size());
    text.SetAnchoredPosition(-glm::max(needed, 0.0f) * FLIP);
}

} // namespace Engine
