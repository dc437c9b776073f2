#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Velmora::Games::Tidelorn::ORM {

/// The content of a dialog, as the layers below the interface see it. Only behaviours implement it.
class IBaseModal {
public:
    virtual ~IBaseModal() = default;

    Engine::Object& SceneObject() { return dynamic_cast<Engine::Behaviour&>(*this).GetObject(); }

    /// A content that has a frame calls the action when the dialog closes or opens.
    virtual IBaseModal& OnClose(Engine::Action) { return *this; }
    virtual IBaseModal& OnOpen(Engine::Action) { return *this; }
};

} // namespace Velmora::Games::Tidelorn::ORM
