/*
 * Makes adding or removing an amount without a resource type fail with an InvalidOperationError,
 * whatever the amount or game mode.
 */
#include "Scripts/ORM/Managers.h"

#include "Engine/Core/Exception.h"

namespace Velmora::Games::Tidelorn::ORM {

void IResourceManager::AddResource(Numbers::HugeNumber, GameMode) {
    throw Engine::InvalidOperationError("Adding an amount without a resource type is not supported");
}

// This body never returns a bool, so false cannot stand for the refusal.
bool IResourceManager::RemoveResource(Numbers::HugeNumber, GameMode) {
    throw Engine::InvalidOperationError("Removing an amount without a resource type is not supported");
}

} // namespace Velmora::Games::Tidelorn::ORM
