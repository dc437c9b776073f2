#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// One row of the developer panel: a value that is read and written as text, or a button.
struct Property {
    enum class Kind { Text, Toggle, Choice, Button };

    static Property Button(std::string name, std::function<void()> press);
    static Property Toggle(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    /// The fields that are shown at this moment, then the actions. Valid for as long as the behaviour is.
    static std::vector<Property> AllOf(Behaviour& behaviour);

    std::string Name;
    Kind Type = Kind::Text;
    std::function<std::string()> Get;
    /// Throws for a text that it cannot read. Without one the row is read-only.
    std::function<void(const std::string&)> Set;
    /// For a choice, whose texts are these names.
    const EnumTable* Choices = nullptr;
    Annotations Notes;
};

/// A behaviour that shows rows in the developer panel besides its fields.
class IHasProperties {
public:
    virtual std::vector<Property> Properties() = 0;

protected:
    ~IHasProperties() = default;
};

} // namespace Engine
