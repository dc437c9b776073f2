#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Velmora::Games::Tidelorn::ORM {

/// A progress bar as the layers below the interface see it.
class ProgressBarBase : public Engine::Behaviour {
public:
    virtual float Value() const { return m_value; }
    virtual void SetValue(float value) { m_value = value; }

protected:
    ProgressBarBase() = default;

private:
    float m_value = 0;
};

} // namespace Velmora::Games::Tidelorn::ORM
