#pragma once

#include <limits>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Batcher;

/// Base of whatever is drawn in an object's rectangle under a canvas. Children are drawn over their parents, and later
/// siblings over earlier ones.
class Graphic : public Behaviour {
public:
    using KindRoot = Graphic;
    static constexpr BehaviourKind KIND = BehaviourKind::Graphic;
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    static void Describe(Fields<Graphic>& fields);

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    float Alpha() const { return m_Tint.a; }
    void SetAlpha(float alpha) { m_Tint.a = alpha; }

    /// Whether a touch on its rectangle stops here. An object with a pointer handler is touchable without this.
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool blocks) { m_BlocksPointer = blocks; }

    /// The size that shows all of it, no wider than `maxWidth`. Layouts ask every frame, so it has to be cheap.
    virtual Vec2 PreferredSize(float /*maxWidth*/) { return GetTransform().Size(); }
    /// Where it draws, in its own space. It is skipped while all of that is out of view.
    virtual Rect Extent() const { return GetTransform().LocalRect(); }
    /// The batcher is set to the object's own space, and `tint` is `Tint()` faded by the canvas groups above.
    virtual void Draw(Batcher& batcher, Color tint) = 0;

protected:
    Graphic() : Behaviour(KIND) {}

private:
    Color m_Tint;
    bool m_BlocksPointer = false;
};

} // namespace Engine
