/*
 * Decides which screens are open and which tabs carry a badge, from stored flags and the game
 * mode. IsContentUnlocked combines a screen's own flag with the navigation bar and, for prestige
 * and the season pass, with the mode. Badges go through BadgeOf, which maps a screen to its flag,
 * so reading and writing use the same mapping. UnlockProgress runs the setters in bulk to open the
 * gates and switch off the hints.
 */
#include "Scripts/Core/Sections/Unlocks.h"

#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

// A new flag needs its own line here as well as a member, since only the members named here are
// handed to fields.
void Unlocks::Describe(Engine::Fields<Unlocks>& fields) {
    fields.Add("m_IsAutomationUnlocked", &Unlocks::m_IsAutomationUnlocked);
    fields.Add("m_IsEnergyUnlocked", &Unlocks::m_IsEnergyUnlocked);
    fields.Add("m_IsSizeUnlocked", &Unlocks::m_IsSizeUnlocked);
    fields.Add("m_IsPermacoinUnlocked", &Unlocks::m_IsPermacoinUnlocked);
    fields.Add("m_IsCurrencyUnlocked", &Unlocks::m_IsCurrencyUnlocked);
    fields.Add("m_IsNavigationUnlocked", &Unlocks::m_IsNavigationUnlocked);
    fields.Add("m_IsAchievementsUnlocked", &Unlocks::m_IsAchievementsUnlocked);
    fields.Add("m_IsCreatureDexUnlocked", &Unlocks::m_IsCreatureDexUnlocked);
    fields.Add("m_IsLeaderboardUnlocked", &Unlocks::m_IsLeaderboardUnlocked);
    fields.Add("m_IsOverviewUnlocked", &Unlocks::m_IsOverviewUnlocked);
    fields.Add("m_IsPrestigeUnlocked", &Unlocks::m_IsPrestigeUnlocked);
    fields.Add("m_IsBoostUnlocked", &Unlocks::m_IsBoostUnlocked);
    fields.Add("m_IsSmallTimeskipUnlocked", &Unlocks::m_IsSmallTimeskipUnlocked);
    fields.Add("m_IsLoginbonusUnlocked", &Unlocks::m_IsLoginbonusUnlocked);
    fields.Add("m_IsShopUnlocked", &Unlocks::m_IsShopUnlocked);
    fields.Add("m_IsEventUnlocked", &Unlocks::m_IsEventUnlocked);
    fields.Add("m_IsAchievementDirty", &Unlocks::m_IsAchievementDirty);
    fields.Add("m_IsCreatureDexDirty", &Unlocks::m_IsCreatureDexDirty);
    fields.Add("m_IsCreatureDirty", &Unlocks::m_IsCreatureDirty);
    fields.Add("m_IsLeaderboardDirty", &Unlocks::m_IsLeaderboardDirty);
    fields.Add("m_IsPrestigeDirty", &Unlocks::m_IsPrestigeDirty);
    fields.Add("m_IsSeasonpassDirty", &Unlocks::m_IsSeasonpassDirty);
    fields.Add("m_ShowIntroFirstTap", &Unlocks::m_ShowIntroFirstTap);
    fields.Add("m_ShowIntroOpenContent", &Unlocks::m_ShowIntroOpenContent);
    fields.Add("m_ShowIntroCreatureUpgrade", &Unlocks::m_ShowIntroCreatureUpgrade);
    fields.Add("m_ShowIntroCreatureEvolution", &Unlocks::m_ShowIntroCreatureEvolution);
    fields.Add("m_ShowIntroCreatureFood", &Unlocks::m_ShowIntroCreatureFood);
}

void Unlocks::WriteToGameState() { GameState::Install(*this); }

bool Unlocks::IsContentUnlocked(ContentName content, ORM::GameMode gameMode) const {
    const bool isEvent = gameMode == ORM::GameMode::Event;
    // Cases that read a raw field name the navigation flag themselves; those that call a getter
    // rely on the getter to include it. With the creature dex reached but navigation still locked,
    // true and false give false.
    switch (content) {
        case ContentName::Creature: return m_IsNavigationUnlocked;
        case ContentName::CreatureDex: return m_IsNavigationUnlocked && m_IsCreatureDexUnlocked;
        case ContentName::Achievement: return m_IsNavigationUnlocked && m_IsAchievementsUnlocked;
        case ContentName::Leaderboard: return IsLeaderboardUnlocked();
        // Prestige is closed during an event even when the player has reached it.
        case ContentName::Prestige: return IsPrestigeUnlocked() && !isEvent;
        case ContentName::Overview: return IsOverviewUnlocked();
        // The season pass has no unlock flag of its own: an event and an open navigation bar are
        // enough.
        case ContentName::Seasonpass: return m_IsNavigationUnlocked && isEvent;
        // The three shop pages share one gate, while the login reward below has its own and can
        // open at a different time.
        case ContentName::ShopBundle:
        case ContentName::ShopTimeSkip:
        case ContentName::ShopVIP: return IsShopUnlocked();
        case ContentName::ShopLoginReward: return IsLoginbonusUnlocked();
        // Content without a gate counts as open, so a new screen that should start locked needs a
        // case above.
        default: return true;
    }
}

// Returns a pointer to a member, not a value, so that one caller can read the flag and another can
// write it. It names no object and has to be combined with one through this.
bool Unlocks::* Unlocks::BadgeOf(ContentName content) {
    switch (content) {
        case ContentName::Creature: return &Unlocks::m_IsCreatureDirty;
        case ContentName::CreatureDex: return &Unlocks::m_IsCreatureDexDirty;
        case ContentName::Achievement: return &Unlocks::m_IsAchievementDirty;
        case ContentName::Leaderboard: return &Unlocks::m_IsLeaderboardDirty;
        case ContentName::Prestige: return &Unlocks::m_IsPrestigeDirty;
        case ContentName::Seasonpass: return &Unlocks::m_IsSeasonpassDirty;
        // Screens without a badge give null, which both callers test before they use the pointer.
        default: return nullptr;
    }
}

bool Unlocks::IsContentDirty(ContentName content, ORM::GameMode gameMode) const {
    const auto badge = BadgeOf(content);
    // The null test must come first, because applying a null member pointer is undefined
    // behaviour.
    if (!badge || !(this->*badge)) return false;
    // The creature dex and achievements show their badge in both modes, so they skip the
    // comparison below.
    if (content == ContentName::CreatureDex || content == ContentName::Achievement) return true;
    // The season pass's badge shows only during an event, the remaining ones only outside it.
    return (content == ContentName::Seasonpass) == (gameMode == ORM::GameMode::Event);
}

bool Unlocks::SetContentDirty(ContentName content, bool dirty, ORM::GameMode gameMode) {
    const auto badge = BadgeOf(content);
    // Compares with what the tab shows in this mode, not with the stored flag. If prestige is
    // flagged during an event, it reads as not dirty, so clearing it there returns false and the
    // flag is kept for after the event.
    if (!badge || dirty == IsContentDirty(content, gameMode)) return false;
    Set(this->*badge, dirty);
    return true;
}

void Unlocks::UnlockProgress() {
    // The list works because all these setters share one signature. Calling them instead of
    // writing the fields keeps whatever each setter does besides assigning. A new gate has to be
    // added here by hand.
    for (const auto setGate :
         {&Unlocks::SetIsAutomationUnlocked, &Unlocks::SetIsEnergyUnlocked, &Unlocks::SetIsSizeUnlocked,
          &Unlocks::SetIsPermacoinUnlocked, &Unlocks::SetIsCurrencyUnlocked, &Unlocks::SetIsNavigationUnlocked,
          &Unlocks::SetIsAchievementsUnlocked, &Unlocks::SetIsCreatureDexUnlocked, &Unlocks::SetIsLeaderboardUnlocked,
          &Unlocks::SetIsOverviewUnlocked, &Unlocks::SetIsPrestigeUnlocked, &Unlocks::SetIsBoostUnlocked,
          &Unlocks::SetIsSmallTimeskipUnlocked, &Unlocks::SetIsLoginbonusUnlocked, &Unlocks::SetIsShopUnlocked,
          &Unlocks::SetIsEventUnlocked}) {
        (this->*setGate)(true);
    }
    // Hints have the opposite sense: true means still due, so they are finished with false. Badges
    // are left as they are.
    for (const auto setHint :
         {&Unlocks::SetShowIntroFirstTap, &Unlocks::SetShowIntroOpenContent, &Unlocks::SetShowIntroCreatureUpgrade,
          &Unlocks::SetShowIntroCreatureEvolution, &Unlocks::SetShowIntroCreatureFood}) {
        (this->*setHint)(false);
    }
}

} // namespace Velmora::Games::Tidelorn::Core
