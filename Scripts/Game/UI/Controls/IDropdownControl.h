#pragma once

#include <vector>

#include "Engine/Data/Fields.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class DropdownItem;

/// One choice of a dropdown. The sprite may be empty.
struct DropdownOption {
    static void Describe(Engine::Fields<DropdownOption>& fields);

    Engine::LocalizedText Text;
    Engine::Sprite Sprite;
    int Value = 0;
};

/// A dropdown field as the popup list sees it.
class IDropdownControl {
public:
    virtual ~IDropdownControl() = default;

    virtual const std::vector<DropdownOption>& Options() const = 0;
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    virtual void OnItemClicked(DropdownItem& /*item*/, int /*value*/) {}
};

} // namespace Velmora::Games::Tidelorn::Game::UI
