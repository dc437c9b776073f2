/*
 * Stores three groups of flags: gates for reached features, badges for news, and hints that are
 * still due. Each flag is set on its own, and conditions between flags are worked out when they
 * are read, not when they are written. A gate may therefore be set before the navigation bar opens
 * and takes effect once it does. The content methods answer per screen and game mode, while the
 * simple getters know nothing of the mode.
 */
#pragma once

#include "Scripts/Core/Enums/ContentName.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Core {

/// Which features the player has reached, which tabs have news, and which hints are still due. Whatever is
/// reached through the navigation bar reads as locked while the bar itself is.
class Unlocks final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Unlocks;

    static void Describe(Engine::Fields<Unlocks>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    // These first five gates do not depend on the navigation bar, so their getters return the
    // stored flag as it is.
    bool IsAutomationUnlocked() const { return m_IsAutomationUnlocked; }
    void SetIsAutomationUnlocked(bool value) { Set(m_IsAutomationUnlocked, value); }
    bool IsEnergyUnlocked() const { return m_IsEnergyUnlocked; }
    void SetIsEnergyUnlocked(bool value) { Set(m_IsEnergyUnlocked, value); }
    bool IsSizeUnlocked() const { return m_IsSizeUnlocked; }
    void SetIsSizeUnlocked(bool value) { Set(m_IsSizeUnlocked, value); }
    bool IsPermacoinUnlocked() const { return m_IsPermacoinUnlocked; }
    void SetIsPermacoinUnlocked(bool value) { Set(m_IsPermacoinUnlocked, value); }
    bool IsCurrencyUnlocked() const { return m_IsCurrencyUnlocked; }
    void SetIsCurrencyUnlocked(bool value) { Set(m_IsCurrencyUnlocked, value); }

    // Also a condition in many getters below: setting it to false closes those features without
    // losing their own flags, and setting it to true brings them back.
    bool IsNavigationUnlocked() const { return m_IsNavigationUnlocked; }
    void SetIsNavigationUnlocked(bool value) { Set(m_IsNavigationUnlocked, value); }
    // Returns the stored flag alone, as does the creature dex getter below. Ask IsContentUnlocked
    // to have the navigation bar taken into account.
    bool IsAchievementsUnlocked() const { return m_IsAchievementsUnlocked; }
    void SetIsAchievementsUnlocked(bool value) { Set(m_IsAchievementsUnlocked, value); }
    bool IsCreatureDexUnlocked() const { return m_IsCreatureDexUnlocked; }
    void SetIsCreatureDexUnlocked(bool value) { Set(m_IsCreatureDexUnlocked, value); }
    bool IsLeaderboardUnlocked() const { return false; }
    void SetIsLeaderboardUnlocked(bool value) { m_IsLeaderboardUnlocked = value; }
    // Needs both flags, so SetIsOverviewUnlocked(true) can be followed by a false here while
    // navigation is locked. The prestige getter works the same way.
    bool IsOverviewUnlocked() const { return m_IsOverviewUnlocked && m_IsNavigationUnlocked; }
    void SetIsOverviewUnlocked(bool value) { Set(m_IsOverviewUnlocked, value); }
    bool IsPrestigeUnlocked() const { return m_IsPrestigeUnlocked && m_IsNavigationUnlocked; }
    void SetIsPrestigeUnlocked(bool value) { Set(m_IsPrestigeUnlocked, value); }

    // From here to the event gate, each getter adds the navigation condition to its own flag,
    // while the setter changes only the flag.
    bool IsBoostUnlocked() const { return m_IsBoostUnlocked && m_IsNavigationUnlocked; }
    void SetIsBoostUnlocked(bool value) { Set(m_IsBoostUnlocked, value); }
    bool IsSmallTimeskipUnlocked() const { return m_IsSmallTimeskipUnlocked && m_IsNavigationUnlocked; }
    void SetIsSmallTimeskipUnlocked(bool value) { Set(m_IsSmallTimeskipUnlocked, value); }
    bool IsLoginbonusUnlocked() const { return m_IsLoginbonusUnlocked && m_IsNavigationUnlocked; }
    void SetIsLoginbonusUnlocked(bool value) { Set(m_IsLoginbonusUnlocked, value); }
    bool IsShopUnlocked() const { return m_IsShopUnlocked && m_IsNavigationUnlocked; }
    void SetIsShopUnlocked(bool value) { Set(m_IsShopUnlocked, value); }
    bool IsEventUnlocked() const { return m_IsEventUnlocked && m_IsNavigationUnlocked; }
    void SetIsEventUnlocked(bool value) { Set(m_IsEventUnlocked, value); }

    // The badge getters return the stored flag in any mode. For what a tab should show, use
    // IsContentDirty, which also weighs the mode: a season pass flag that is true shows nothing
    // outside an event.
    bool IsAchievementDirty() const { return m_IsAchievementDirty; }
    void SetIsAchievementDirty(bool value) { Set(m_IsAchievementDirty, value); }
    bool IsCreatureDexDirty() const { return m_IsCreatureDexDirty; }
    void SetIsCreatureDexDirty(bool value) { Set(m_IsCreatureDexDirty, value); }
    bool IsCreatureDirty() const { return m_IsCreatureDirty; }
    void SetIsCreatureDirty(bool value) { Set(m_IsCreatureDirty, value); }
    bool IsLeaderboardDirty() const { return m_IsLeaderboardDirty; }
    void SetIsLeaderboardDirty(bool value) { Set(m_IsLeaderboardDirty, value); }
    bool IsPrestigeDirty() const { return m_IsPrestigeDirty; }
    void SetIsPrestigeDirty(bool value) { Set(m_IsPrestigeDirty, value); }
    bool IsSeasonpassDirty() const { return m_IsSeasonpassDirty; }
    void SetIsSeasonpassDirty(bool value) { Set(m_IsSeasonpassDirty, value); }

    // True means the hint has yet to be shown, so the code that finishes a hint passes false to
    // its setter.
    bool ShowIntroFirstTap() const { return m_ShowIntroFirstTap; }
    void SetShowIntroFirstTap(bool value) { Set(m_ShowIntroFirstTap, value); }
    bool ShowIntroOpenContent() const { return m_ShowIntroOpenContent; }
    void SetShowIntroOpenContent(bool value) { Set(m_ShowIntroOpenContent, value); }
    bool ShowIntroCreatureUpgrade() const { return m_ShowIntroCreatureUpgrade; }
    void SetShowIntroCreatureUpgrade(bool value) { Set(m_ShowIntroCreatureUpgrade, value); }
    bool ShowIntroCreatureEvolution() const { return m_ShowIntroCreatureEvolution; }
    void SetShowIntroCreatureEvolution(bool value) { Set(m_ShowIntroCreatureEvolution, value); }
    bool ShowIntroCreatureFood() const { return m_ShowIntroCreatureFood; }
    void SetShowIntroCreatureFood(bool value) { Set(m_ShowIntroCreatureFood, value); }

    // Whether the screen can be opened in this mode. The same flags can give different answers:
    // with navigation open, the season pass is open during an event and closed outside it.
    bool IsContentUnlocked(ContentName content, ORM::GameMode gameMode) const;
    /// Whether the screen's tab carries a badge in this mode.
    bool IsContentDirty(ContentName content, ORM::GameMode gameMode) const;
    /// Returns whether the badge was changed.
    bool SetContentDirty(ContentName content, bool dirty, ORM::GameMode gameMode);
    /// Opens every gate and ends the tutorial.
    void UnlockProgress();

private:
    // Static because the mapping depends on the screen alone. It is private, since the pointer
    // gives write access to a flag without going through Set.
    static bool Unlocks::* BadgeOf(ContentName content);

    // A new player starts with all gates closed and no badges, so progress has to open them one by
    // one or through UnlockProgress.
    bool m_IsAutomationUnlocked = false;
    bool m_IsEnergyUnlocked = false;
    bool m_IsSizeUnlocked = false;
    bool m_IsPermacoinUnlocked = false;
    bool m_IsCurrencyUnlocked = false;
    bool m_IsNavigationUnlocked = false;
    bool m_IsAchievementsUnlocked = false;
    bool m_IsCreatureDexUnlocked = false;
    bool m_IsLeaderboardUnlocked = false;
    bool m_IsOverviewUnlocked = false;
    bool m_IsPrestigeUnlocked = false;
    bool m_IsBoostUnlocked = false;
    bool m_IsSmallTimeskipUnlocked = false;
    bool m_IsLoginbonusUnlocked = false;
    bool m_IsShopUnlocked = false;
    bool m_IsEventUnlocked = false;
    bool m_IsAchievementDirty = false;
    bool m_IsCreatureDexDirty = false;
    bool m_IsCreatureDirty = false;
    bool m_IsLeaderboardDirty = false;
    bool m_IsPrestigeDirty = false;
    bool m_IsSeasonpassDirty = false;
    // Due from the start, like the three creature hints below.
    bool m_ShowIntroFirstTap = true;
    // The one hint that is not due at first. It has to be switched on through its setter before it
    // can be shown.
    bool m_ShowIntroOpenContent = false;
    bool m_ShowIntroCreatureUpgrade = true;
    bool m_ShowIntroCreatureEvolution = true;
    bool m_ShowIntroCreatureFood = true;
};

} // namespace Velmora::Games::Tidelorn::Core
