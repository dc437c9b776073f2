/*
 * Names the game's sounds as fixed numbers and says for each whether it plays once or loops. The
 * enum gives the values, ENGINE_ENUM repeats the names for the engine's enum table, and
 * GetSoundType sorts a name into one of the two kinds. A new sound touches the first two places,
 * and the third as well if it loops.
 */
#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Game {

/// Every sound that the game can ask for.
enum class SoundName {
    // The numbers start at 1, so a zero-initialised SoundName equals none of the enumerators.
    SFX_ChangeToDefault = 1,
    SFX_ChangeToPrestige = 2,
    SFX_ChangeToEvent = 3,
    SFX_TimeSkipIdle = 4,
    SFX_TimeSkipOpen = 5,
    SFX_Boost = 6,
    SFX_ClaimResetIdle = 7,
    SFX_ClaimReset = 8,
    SFX_ClaimEnergyIdle = 9,
    SFX_ClaimEnergy = 10,
    SFX_ChestIdle = 11,
    SFX_ChestOpen = 12,
    SFX_ChestOpenIdle = 13,
    SFX_ShootingStarPassiv = 14,
    SFX_ShootingStarIdle = 15,
    SFX_ShootingStarActivate = 16,
    SFX_ShootingStarOpen = 17,
    SFX_Evolve = 18,
    SFX_ShopItemBuy = 19,
    SFX_Ripple = 20,
    UI_DisabledClick = 50,
    UI_BasicClick = 51,
    UI_EvolveClick = 52,
    UI_TabClick = 53,
    UI_ActionClick = 54,
    UI_ResourceEnergyClick = 55,
    UI_ResourceCurrencyClick = 56,
    UI_ResourcePermacoinClick = 57,
    UI_NavigationClick = 58,
    MusicManager = 100,
    AmbienceManager = 150,
};
ENGINE_ENUM(SoundName, SFX_ChangeToDefault, SFX_ChangeToPrestige, SFX_ChangeToEvent, SFX_TimeSkipIdle, SFX_TimeSkipOpen,
            SFX_Boost, SFX_ClaimResetIdle, SFX_ClaimReset, SFX_ClaimEnergyIdle, SFX_ClaimEnergy, SFX_ChestIdle,
            SFX_ChestOpen, SFX_ChestOpenIdle, SFX_ShootingStarPassiv, SFX_ShootingStarIdle, SFX_ShootingStarActivate,
            SFX_ShootingStarOpen, SFX_Evolve, SFX_ShopItemBuy, SFX_Ripple, UI_DisabledClick, UI_BasicClick,
            UI_EvolveClick, UI_TabClick, UI_ActionClick, UI_ResourceEnergyClick, UI_ResourceCurrencyClick,
            UI_ResourcePermacoinClick, UI_NavigationClick, MusicManager, AmbienceManager);

enum class SoundType { OneShot = 0, Loop = 1 };

// Looping sounds are listed one by one and the rest fall to the default, so a new looping sound
// that is left out here counts as OneShot. SFX_ChestIdle gives Loop, for example, and
// SFX_ChestOpen gives OneShot.
constexpr SoundType GetSoundType(SoundName name) {
    switch (name) {
        case SoundName::SFX_TimeSkipIdle:
        case SoundName::SFX_ClaimResetIdle:
        case SoundName::SFX_ClaimEnergyIdle:
        case SoundName::SFX_ChestIdle:
        case SoundName::SFX_ChestOpenIdle:
        case SoundName::SFX_ShootingStarPassiv:
        case SoundName::SFX_ShootingStarIdle:
        case SoundName::MusicManager:
        case SoundName::AmbienceManager: return SoundType::Loop;
        default: return SoundType::OneShot;
    }
}

} // namespace Velmora::Games::Tidelorn::Game
