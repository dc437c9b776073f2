#pragma once

#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/IModel.h"

namespace Velmora::Games::Tidelorn::Game {

/// Something that reveals a reward: it waits, bursts open once, and says when the reward may be shown.
class IModelOpenable : public ORM::IModel {
public:
    virtual bool IsOpen() const = 0;
    virtual float OpenDuration() const = 0;
    virtual Engine::Object& SceneObject() const = 0;
    /// Fired when the opening begins.
    virtual Signal<>& OnOpen() = 0;
    /// Fired when the model counts as open.
    virtual Signal<>& OnOpened() = 0;
    virtual void Open() = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
