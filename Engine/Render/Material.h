#pragma once

#include <map>
#include <string>
#include <variant>

#include "Engine/Core/Owner.h"
#include "Engine/Data/Fields.h"

namespace Engine {

/// Named properties that everything drawn with it shares, as listed in Assets/Shaders/Materials.json. With a shader
/// they are its uniforms; without one, "_Color" tints the sprites that use it.
class Material final : public Owner {
public:
    using Value = std::variant<float, Vec2, Color>;

    static void Describe(Fields<Material>& fields);
    /// It lasts as long as the program. Throws if there is none.
    static Material& Get(std::string_view name);

    const std::string& Name() const { return m_name; }
    const std::string& ShaderName() const { return m_Shader; }
    /// How many pixels along the screen's shorter side the shader is worked out for.
    int Resolution() const { return m_Resolution; }

    /// A property that was never set is zero, or white.
    template <class T>
    T Property(std::string_view name) const {
        const auto found = m_properties.find(name);
        return found == m_properties.end() ? T{} : std::get<T>(found->second);
    }
    void SetProperty(std::string_view name, Value value);
    const auto& Properties() const { return m_properties; }

    Color Tint() const { return Property<Color>("_Color"); }
    void SetTint(const Color& color) { SetProperty("_Color", color); }

private:
    std::string m_name;
    std::map<std::string, Value, std::less<>> m_properties;
    std::string m_Shader;
    int m_Resolution = 270;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
};

/// Scenes give a material by its name.
template <>
struct Codec<Material*> {
    static void Read(Material*& value, const Node& node, const ReadContext&);
    static void Write(const Material* value, JsonWriter& writer) { writer.String(value ? value->Name() : ""); }
};

} // namespace Engine
