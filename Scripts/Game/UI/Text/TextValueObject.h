#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class CustomText;

/// Has values for a text's placeholders.
class IVariableGetable {
public:
    virtual ~IVariableGetable() = default;
    virtual std::vector<std::pair<std::string, std::string>> GetVariables() const = 0;
};

/// Lets a scene's binding write a string into the placeholder "value" of a text.
class TextValueObject final : public SuperBehaviour, public IVariableGetable {
public:
    static void Describe(Engine::Fields<TextValueObject>& fields);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    std::vector<std::pair<std::string, std::string>> GetVariables() const override { return {{"value", m_text}}; }

private:
    std::string m_text;
    Engine::Ref<CustomText> m_TextControl;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
