/*
 * Turns an icon value into the path of its picture by way of the enumerator's name, so GameManager
 * gives "Assets/Plugins/Zorl/Super/Icons/GameManager.png".
 */
#pragma once

#include <string>

#include "Engine/Data/EnumTable.h"

namespace Zorl::Super::Internal {

// The numbers have gaps and play no part in the path, which depends on the names alone.
enum class SuperBehaviourIcon {
    Default = 0,
    GameManager = 1,
    GameState = 2,
    Manager = 3,
    Controller = 4,
    Spawn = 5,
    Animation = 6,
    Trigger = 7,
    Loader = 8,
    State = 9,
    SceneManager = 10,
    Generator = 11,
    PlayerController = 51,
    PlayerMovement = 52,
    Menu = 71,
    Control = 72,
    Test = 101,
    Debug = 102,
    Gizmo = 103,
    Data = 151,
    Input = 152,
    Settings = 153,
    Sound = 154,
    File = 155,
    FileSmall = 156,
    Enum = 157,
    Interface = 158
};
// The names are listed a second time here for NameOf, so a new enumerator has to be added in both
// places.
ENGINE_ENUM(SuperBehaviourIcon, Default, GameManager, GameState, Manager, Controller, Spawn, Animation, Trigger, Loader,
            State, SceneManager, Generator, PlayerController, PlayerMovement, Menu, Control, Test, Debug, Gizmo, Data,
            Input, Settings, Sound, File, FileSmall, Enum, Interface);

/// What a `Describe` passes to `SetIcon` to mark its class in the developer panel.
inline std::string SuperIcon(SuperBehaviourIcon icon) {
    // Renaming an enumerator changes this path, so the picture has to be renamed with it.
    return "Assets/Plugins/Zorl/Super/Icons/" + Engine::NameOf(icon) + ".png";
}

} // namespace Zorl::Super::Internal
