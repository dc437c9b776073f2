#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

class Graphic;
class TextElement;

/// A box to type into, in any script. A tap gives it the focus and places the caret; a press elsewhere takes the focus
/// away. What is typed is never read as tags.
class InputField final : public Behaviour, public IPointerClickHandler {
public:
    /// Typed or set.
    Event<const std::string&> OnValueChanged;
    /// Enter was pressed in a field of one line.
    Event<> OnSubmit;

    static void Describe(Fields<InputField>& fields);
    /// The field that typing goes to, or null.
    static InputField* Focused() { return s_focused.Get(); }

    const std::string& Text() const { return m_text; }
    /// Drops what the field cannot hold: control characters, and whatever exceeds its limit.
    void SetText(std::string_view text);
    void Focus();
    void ReleaseFocus();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPress(Object* pressed);
    void OnKey(Key key);
    /// Replaces the bytes between the two offsets, and leaves the caret behind what was put in.
    void Replace(std::size_t begin, std::size_t end, std::string_view text);
    std::string Accepted(std::string_view text, std::size_t usedCharacters) const;
    void Commit(std::string text, std::size_t caret);
    std::size_t NextOffset() const;
    /// The offset that the caret reaches by moving that far, y down.
    std::size_t OffsetAfterMove(Vec2 move) const;
    void MoveCaret(std::size_t offset);
    void ShowCaret();

    static inline Ref<InputField> s_focused;

    std::string m_text;
    /// A byte offset.
    std::size_t m_caret = 0;
    double m_caretMovedAt = 0;

    /// Fills a clipping parent, within which it slides to keep the caret in view.
    Ref<TextElement> m_TextElement;
    /// A child of the text element.
    Ref<Graphic> m_Caret;
    /// Optional: shown while the field is empty, and while it has the focus.
    Ref<Object> m_Placeholder;
    Ref<Object> m_FocusMark;
    /// In code points; 0 is no limit.
    std::size_t m_CharacterLimit = 0;
    bool m_IsMultiline = false;
};

} // namespace Engine
