/*
 * Loads the whole library of materials on first use and hands out references into it, so that
 * everyone who asks for a name shares one material and sees its changes. Values read from the file
 * are merged into one map of properties.
 */
#include "Engine/Render/Material.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Immortal.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("m_Shader", &Material::m_Shader);
    fields.Add("m_Resolution", &Material::m_Resolution);
    fields.Add("m_Floats", &Material::m_Floats);
    fields.Add("m_Colors", &Material::m_Colors);
}

Material& Material::Get(std::string_view name) {
    using Library = std::map<std::string, Material, std::less<>>;
    Library& library = Immortal<Library>();
    if (library.empty()) {
        library = Assets::Load<Library>("Shaders/Materials.json");
        for (auto& [key, material] : library) {
            material.m_name = key;
            material.m_properties.insert(material.m_Floats.begin(), material.m_Floats.end());
            // `insert` does not overwrite, so a name listed under both floats and colours keeps
            // its float.
            material.m_properties.insert(material.m_Colors.begin(), material.m_Colors.end());
        }
    }
    const auto found = library.find(name);
    if (found == library.end()) throw DataError(fmt::format("there is no material '{}'", name));
    return found->second;
}

// The key is copied into a string just for a new name. A value of another type replaces the old
// type too, after which `Property` throws if asked for the former one.
void Material::SetProperty(std::string_view name, Value value) {
    const auto found = m_properties.find(name);
    (found == m_properties.end() ? m_properties[std::string(name)] : found->second) = value;
}

void Codec<Material*>::Read(Material*& value, const Node& node, const ReadContext&) {
    const std::string& name = node.AsScalar();
    try {
        value = name.empty() ? nullptr : &Material::Get(name);
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

} // namespace Engine
