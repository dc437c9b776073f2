#pragma once

namespace Engine {
class Behaviour;
}

namespace Velmora::Games::Tidelorn::ORM {

/// An interface that only scene behaviours implement.
class IBehaviour {
public:
    virtual ~IBehaviour() = default;

    /// The way to the implementer's enabled flag, scene object, transform, name, tag and sibling components.
    Engine::Behaviour& AsBehaviour();
};

/// A scene service that the ServiceLocator may hold.
class ILocatable : public IBehaviour {};

class ILocatableManager : public ILocatable {
public:
    virtual bool IsInitialized() const = 0;
};

class ILocatableStore : public ILocatable {
public:
    virtual bool IsInitialized() const = 0;
};

} // namespace Velmora::Games::Tidelorn::ORM
