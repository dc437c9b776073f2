#pragma once

#include <span>

#include "Engine/Render/Material.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Batcher;
class Camera;
struct Paint;

/// Base of all that the camera sees. Lower layers are drawn first, and within a layer lower orders.
class WorldRenderer : public Behaviour {
public:
    static void Describe(Fields<WorldRenderer>& fields);
    /// Those that are running, back to front.
    static std::span<WorldRenderer* const> Sorted();

    /// The batcher's transform is set for the object's own space.
    virtual void Draw(Batcher& batcher, const Camera& camera) const = 0;

    int SortingLayer() const { return m_SortingLayer; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingLayer(int layer) { m_SortingLayer = layer; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    Color Tint() const { return m_Color; }
    void SetTint(const Color& color) { m_Color = color; }
    Material* GetMaterial() const { return m_Material; }
    void SetMaterial(Material* material) { m_Material = material; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The own tint times the material's.
    Color FinalTint() const { return m_Material ? m_Color * m_Material->Tint() : m_Color; }
    Paint PaintOf(const Color& color) const;

private:
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    Color m_Color;
    /// From 0, paint that covers what is behind it, to 1, light that adds to it.
    float m_Glow = 0;
    Material* m_Material = nullptr;
};

} // namespace Engine
