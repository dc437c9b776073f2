#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Turns an object for as long as it is shown.
class LoadingSpinner final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<LoadingSpinner>& fields);

    void LoadingSpinnerAnimation();

private:
    void OnEnable() override { LoadingSpinnerAnimation(); }
    void OnDisable() override;

    Engine::Ref<Engine::Transform> m_LoadingSpinner;
};

} // namespace Velmora::Games::Tidelorn::Game
