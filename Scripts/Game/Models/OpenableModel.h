#pragma once

#include "Scripts/Game/Models/IModelOpenable.h"

namespace Velmora::Games::Tidelorn::Game {

/// What all reveals share: they idle from their start unless they were opened before it, and open only once.
class OpenableModel : public SuperBehaviour, public IModelOpenable {
public:
    bool IsOpen() const final { return m_isOpen; }
    Engine::Object& SceneObject() const final { return GetObject(); }
    Signal<>& OnOpen() final { return m_OnOpen; }
    Signal<>& OnOpened() final { return m_OnOpened; }
    void Open() override;

protected:
    /// Cleared, it lets the model be opened again.
    void SetIsOpen(bool isOpen) { m_isOpen = isOpen; }
    virtual void PlayIdle() {}
    /// Must lead to one call of `AnnounceOpened`.
    virtual void PlayOpening() = 0;
    void AnnounceOpened() { m_OnOpened.Invoke(); }

private:
    void OnStart() final;

    bool m_isOpen = false;
    Signal<> m_OnOpen;
    Signal<> m_OnOpened;
};

} // namespace Velmora::Games::Tidelorn::Game
