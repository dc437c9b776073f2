#pragma once

#include <memory>
#include <utility>

#include "Engine/Data/Fields.h"
#include "Scripts/Core/Enums/GameStateOption.h"

namespace Velmora::Games::Tidelorn::Core {

/// Something that is saved as, or as a piece of, one section of the game state.
class IGameStateContent {
public:
    virtual ~IGameStateContent() = default;

    virtual GameStateOption Option() const = 0;
    /// Puts this object into its slot of the game state, without a save or a signal.
    virtual void WriteToGameState() = 0;
    virtual void Save(bool force, bool ignoreEvents) = 0;
};

/// Base of the saved sections. Their setters save on every call, also when the value stays the same.
class GameStateContentBase : public IGameStateContent, public std::enable_shared_from_this<GameStateContentBase> {
public:
    void Save(bool force = false, bool ignoreEvents = false) final;

protected:
    /// Stores a value that reaches the save service with the next batch.
    template <class T>
    void Set(T& field, T value) {
        field = std::move(value);
        Save();
    }

    /// Stores a value that is too precious to wait for the next batch.
    template <class T>
    void SetForced(T& field, T value) {
        field = std::move(value);
        Save(true);
    }
};

/// Base of the items of list sections. Saving an item saves the whole list.
class GameStateContentItemBase : public GameStateContentBase {
public:
    [[noreturn]] void WriteToGameState() final;
};

} // namespace Velmora::Games::Tidelorn::Core
