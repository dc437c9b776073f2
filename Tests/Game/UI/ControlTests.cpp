/*
 * Builds controls from XML on a canvas of fixed size, taps them as a finger would, and reads back
 * what they show and signal. The fixture keeps the latest tree in Root, which the path helpers
 * search, and one counter that the signal under test raises. Most checks are about timing: fades,
 * slides, hidden controls and text that is held back, so the seconds run between the steps matter.
 * The later tests follow purchases through the shop's items and dialogs, and then the guard that
 * lets one tap act at a time.
 */
#include "Engine/Host/Screen.h"
#include "Engine/UI/Interface.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Helpers/ColorHelper.h"
#include "Scripts/Core/Helpers/LogRangeConverter.h"
#include "Scripts/Core/Sections/Boosts.h"
#include "Scripts/Core/Sections/LoginBonus.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Sections/Stats.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Game/UI/Content/ShopLoginRewardContent.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Controls/DropdownControl.h"
#include "Scripts/Game/UI/Controls/ProgressBarControl.h"
#include "Scripts/Game/UI/Controls/TabControl.h"
#include "Scripts/Game/UI/Controls/ToggleControl.h"
#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/Game/UI/Items/ResourceItem.h"
#include "Scripts/Game/UI/Items/TimeSkipItem.h"
#include "Scripts/Game/UI/Modals/Modal.h"
#include "Scripts/Game/UI/Modals/RewardModal.h"
#include "Scripts/Game/UI/Modals/TimeskipModal.h"
#include "Tests/Common/EconomyTest.h"
#include "Tests/Common/Finger.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using Core::ContentName;
using Core::GameState;
using Engine::Object;

/// A screen that is locked and unlocked like the one whose name it is given.
class NamedScreen final : public Content {
public:
    static void Describe(Engine::Fields<NamedScreen>& fields) { fields.Add("m_Name", &NamedScreen::m_Name); }
    bool IsPrestige() const override { return false; }
    ContentName Name() const override { return m_Name; }

private:
    ContentName m_Name{};
};
ENGINE_BEHAVIOUR(NamedScreen);

class Controls : public EconomyTest, public Finger {
public:
    Controls() {
        // A fixed phone size keeps layout and tap positions the same on any machine.
        Engine::Screen::Configure(Engine::DeviceKind::Phone, 1170, 2532);
        // Just these two gates are open. The shop and the overview stay locked, which later tests
        // rely on.
        Start({{"Unlocks", R"({"m_IsNavigationUnlocked": true, "m_IsCreatureDexUnlocked": true})"}});
    }

    // Returns the first control of the given type found under the new root. The xml has to contain
    // one, since the result is dereferenced unchecked, and a further call makes the path helpers
    // search the new tree.
    template <class Control>
    Control& Show(const std::string& xml) {
        Root = &Build("<Object name='Root'><Canvas/>" + xml + "</Object>");
        return *Root->GetInChildren<Control>();
    }

    template <class Signal>
    void Count(Signal& signal) {
        // The counter is shared by whatever is subscribed, so a test can tell just one signal
        // apart.
        signal.Subscribe({this, [this] { ++Fired; }});
    }

    // The path must exist, as the result of Find is dereferenced without a check.
    Object& At(std::string_view path) { return *Root->Find(path); }
    float AlphaOf(std::string_view path) { return At(path).Require<Engine::CanvasGroup>().Alpha(); }
    std::string TextOf(std::string_view path) { return At(path).Require<Engine::TextElement>().PlainText(); }

    TabControl& ShowTabs(std::string_view startTab) {
        std::string tabs;
        // The order here is the order in the strip, which decides both the first open tab and the
        // side from which a page slides in.
        for (const std::string_view name : {"Overview", "Creature", "CreatureDex"}) {
            Engine::Template::Define(
                name, fmt::format("<Object anchors='stretch'><NamedScreen m_Name='{}'/></Object>", name));
            tabs += fmt::format("<Tab m_Name='{0}' m_Content='{0}' m_Icon='Icons/Star'/>", name);
        }
        auto& control = Show<TabControl>(fmt::format(
            "<Object template='Controls/Tabs'><TabControl m_StartTab='{}'><m_Tabs>{}</m_Tabs></TabControl></Object>",
            startTab, tabs));
        RunFrames(2);
        return control;
    }

    Object* Root = nullptr;
    int Fired = 0;
};

} // namespace

TEST_F(Controls, ADisabledButtonNeitherFiresNorCountsAClick) {
    auto& button = Show<ButtonControl>("<Object template='Controls/Button'/>");
    Count(button.OnClick);
    Tap(button.GetObject());
    button.SetIsDisabled(true);
    // Gives the button time to fade to its disabled look, which is read below.
    RunSeconds(0.3);
    Tap(button.GetObject());
    EXPECT_EQ(Fired, 1);
    EXPECT_EQ(GameState::Stats().ActionClicks(), 1);
    EXPECT_FLOAT_EQ(AlphaOf("Button/Outline"), 0.1f);
}

TEST_F(Controls, APriceLightsUpOnceItCanBePaidEvenWhileEnergyStreamsIn) {
    auto& button = Show<ButtonResourceControl>("<Object template='Controls/PriceButton'/>");
    button.SetResourceCost(10);
    Count(button.OnClick);
    Tap(button.GetObject());
    EXPECT_EQ(Fired, 0);

    // The energy changes in every frame and passes the price of 10 halfway through. An update that
    // waited for the balance to come to rest would leave the button dark.
    for (int frame = 0; frame < 20; ++frame) {
        Balances().AddEnergy(Numbers::HugeNumber(1), ORM::GameMode::Default);
        RunFrames();
    }
    EXPECT_FLOAT_EQ(AlphaOf("Button/Outline"), 1.0f);
    Tap(button.GetObject());
    EXPECT_EQ(Fired, 1);

    button.SetResourceCost(1000);
    EXPECT_TRUE(button.IsDisabled());
    // In manual mode the price no longer decides whether the button is enabled, although 1000 is
    // far more than the player has.
    button.SetIsManual(true);
    EXPECT_FALSE(button.IsDisabled());
}

TEST_F(Controls, AHiddenPriceButtonCatchesUpWhenItIsShownAgain) {
    auto& button = Show<ButtonResourceControl>("<Object template='Controls/PriceButtonGems'/>");
    button.SetResourceCost(5);
    RunFrames();
    EXPECT_FALSE(Engine::Interface::VisibleRect(button.GetObject())) << "gems are not offered before the shop opens";

    button.GetObject().SetActive(false);
    GameState::Unlocks().SetIsShopUnlocked(true);
    Balances().AddCurrency(5);
    RunFrames(3);
    // The shop opened and the gems came while the button was inactive. No frame runs after it is
    // shown again, so it has to bring itself up to date on activation.
    button.GetObject().SetActive(true);
    EXPECT_TRUE(Engine::Interface::VisibleRect(button.GetObject()));
    EXPECT_FALSE(button.IsDisabled());
}

TEST_F(Controls, AToggleChangesOnlyByItsOtherHalfAndOnlyWhileEnabled) {
    auto& toggle = Show<ToggleControl>("<Object template='Controls/Toggle'/>");
    Count(toggle.OnChange);
    // The toggle starts out on, so this tap changes nothing, the next one turns it off and signals
    // once, and the one after disabling is ignored.
    Tap(At("Toggle/On"));
    Tap(At("Toggle/Off"));
    toggle.SetIsDisabled(true);
    Tap(At("Toggle/On"));
    EXPECT_FALSE(toggle.Value());
    EXPECT_EQ(Fired, 1);
}

TEST_F(Controls, ADropdownReopenedDuringItsFadeOutStaysOpen) {
    auto& field = Show<DropdownControl>(R"(
        <Object template='Controls/Dropdown' anchors='top'><DropdownControl m_Value='2'>
          <m_Options><Option Text='Common/OK' Value='1'/><Option Text='Common/Free' Value='2'/></m_Options>
        </DropdownControl></Object>
        <Object template='Controls/DropdownSelect'/>)");
    Count(field.OnValueChanged);
    Tap(field.GetObject());
    EXPECT_EQ(TextOf("Dropdown/Label"), "Free");
    RunSeconds(0.3);
    // A tap beside the list closes it, and the next one reopens it while it is still fading. After
    // half a second that fade would have ended and hidden the list, had reopening not cancelled
    // it.
    Tap({10, 10});
    Tap(field.GetObject());
    RunSeconds(0.5);
    EXPECT_EQ(Fired, 0);

    ASSERT_EQ(At("DropdownSelect/Popup/List").Children().size(), 2u);
    // The path finds the first option, whose value is 1 and whose text is OK.
    Tap(At("DropdownSelect/Popup/List/Option"));
    RunSeconds(0.3);
    EXPECT_EQ(Fired, 1);
    EXPECT_EQ(TextOf("Dropdown/Label"), "OK");
    EXPECT_FALSE(Engine::Interface::VisibleRect(At("DropdownSelect")));
    // A value that none of the options has is refused.
    EXPECT_THROW(field.SetValue(3), Engine::ArgumentError);
}

TEST_F(Controls, AProgressBarShowsItsShareAndItsReading) {
    // The bar's share stays between 0 and 1. The reading is capped at the maximum but not at zero,
    // so -2 is shown as it is. One of 8 is 12.5 percent and reads 13, a maximum of 0 gives an
    // empty bar instead of a division by zero, and a timeout reads what is left: 5 less 4.5 is 0.5
    // s.
    const struct {
        std::string_view Settings;
        float Value, Share;
        std::string_view Reading;
    } cases[] = {{"m_MaxValue='10'", 3, 0.3f, "3 / 10"},
                 {"m_MaxValue='10'", 12, 1, "10 / 10"},
                 {"m_MaxValue='10'", -2, 0, "-2 / 10"},
                 {"m_MaxValue='8' m_ShowAsPercentage='true'", 1, 0.125f, "13 %"},
                 {"m_MaxValue='0' m_ShowAsPercentage='true'", 1, 0, "0 %"},
                 {"m_MaxValue='5' m_IsTimeout='true'", 2, 0.4f, "3 s"},
                 {"m_MaxValue='5' m_IsTimeout='true'", 4.5f, 0.9f, "0.5 s"}};
    for (const auto& [settings, value, share, reading] : cases) {
        Show<ProgressBarControl>(
            fmt::format("<Object template='Controls/ProgressBar'><ProgressBarControl {}/></Object>", settings))
            .SetValue(value);
        const Engine::Transform& bar = At("ProgressBar/Wrapper/Bar").GetTransform();
        EXPECT_FLOAT_EQ(bar.Size().x, share * bar.Parent()->Size().x) << reading;
        EXPECT_EQ(TextOf("ProgressBar/Value"), reading);
    }
}

TEST_F(Controls, ATimedBarWrapsOnceARoundAndStreamsWhenTheRoundIsShort) {
    auto& bar = Show<ProgressBarControl>(
        "<Object template='Controls/ProgressBar'><ProgressBarControl m_MaxValue='2' m_IsTimeout='true'/></Object>");
    Count(bar.OnValueMaxed);
    // Five seconds in rounds of two complete two rounds and leave the bar one second into the
    // third.
    RunSeconds(5);
    EXPECT_EQ(Fired, 2);
    EXPECT_NEAR(bar.Value(), 1, 0.1);

    // Rounds of half a second are too quick to follow, so a flowing strip takes the place of the
    // bar and the reading is hidden.
    bar.SetMaxValue(0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(AlphaOf("ProgressBar/Wrapper/Flow"), 1);
    EXPECT_EQ(AlphaOf("ProgressBar/Wrapper/Bar"), 0);
    EXPECT_FALSE(At("ProgressBar/Value").IsActive());
}

TEST_F(Controls, TabsLeaveALockedScreenForTheFirstOpenOne) {
    TabControl& tabs = ShowTabs("Overview");
    EXPECT_EQ(tabs.CurrentContent()->Name(), ContentName::Creature);
    EXPECT_FALSE(At("Tabs/Strip/Overview").IsActive());

    EXPECT_TRUE(tabs.GoToTab(ContentName::CreatureDex, true));
    // The screen being shown is locked under the player. The tabs have to move on by themselves,
    // and after the slide the page left behind must be gone, which leaves one.
    GameState::Unlocks().SetIsCreatureDexUnlocked(false);
    RunSeconds(0.5);
    EXPECT_EQ(tabs.CurrentContent()->Name(), ContentName::Creature);
    EXPECT_EQ(At("Tabs/Pages").Children().size(), 1u);
}

TEST_F(Controls, AnEarlierTabSlidesInFromTheLeftAndTakesNoChoiceMeanwhile) {
    TabControl& tabs = ShowTabs("CreatureDex");
    Count(tabs.OnTabSelected);
    Tap(At("Tabs/Strip/Creature"));
    // Right after the tap the new page still stands more than 1000 units to the left. Until it
    // arrives, another choice is turned down and GoToTab says so by returning false.
    EXPECT_LT(tabs.CurrentContent()->GetTransform().LocalPosition().x, -1000);
    EXPECT_FALSE(tabs.GoToTab(ContentName::CreatureDex, false));
    RunSeconds(0.3);
    EXPECT_EQ(tabs.CurrentContent()->GetTransform().LocalPosition().x, 0);

    // Tapping the tab that is already open does not signal again, so the count stays at one.
    Tap(At("Tabs/Strip/Creature"));
    RunSeconds(0.3);
    EXPECT_EQ(Fired, 1);
}

TEST_F(Controls, CardsFollowTheThemeAlsoWhileHidden) {
    auto& card = Show<Engine::Image>("<Object template='Panels/Card'/><Object name='Hidden' template='Panels/Card'/>");
    At("Hidden").SetActive(false);
    EXPECT_EQ(card.Tint(), Core::ColorHelper::BoxBlack());
    GameState::Settings().SetTheme(Core::Theme::Light);
    RunSeconds(0.3);
    // While hidden, the card could not take part in the change of colour. It is read without
    // another frame, so it has to take on the theme as it is activated.
    At("Hidden").SetActive(true);
    EXPECT_EQ(card.Tint(), Core::ColorHelper::BoxWhite());
    EXPECT_EQ(At("Hidden").Require<Engine::Image>().Tint(), Core::ColorHelper::BoxWhite());
}

TEST_F(Controls, AnEvolutionCountsBetweenTheSizesOfTheCreaturesThatItNames) {
    Show<Engine::CanvasGroup>(R"(<Object name='Panel'><CanvasGroup/><EvolutionSizePanel m_Size='./Size'/>
                                   <Object name='Size' template='Controls/Balance'/></Object>)");
    // Builds a creature with just a first and a last size, the two that the count runs between.
    const auto species = [](int first, int last) {
        return Core::CreatureData({}, {{0, first, 0}, {1, last, 0}}, {}, {});
    };
    const Core::CreatureData from = species(10, 100), to = species(200, 900);
    const auto shown = [this] { return std::stof(TextOf("Panel/Size/Amount")); };
    RunFrames();

    GameManager::Instance()->StartEvolution(from, to);
    RunSeconds(1);
    EXPECT_EQ(AlphaOf("Panel"), 1);
    // The count starts at the last size of the old creature, 100, and ends at the first of the new
    // one, 200. The sizes 10 and 900 must not show up, and 0.8 seconds into the animation it is
    // about halfway, at 150.
    EXPECT_EQ(shown(), 100);
    GameManager::Instance()->PlayEvolutionAnimation(from, to);
    RunSeconds(0.8);
    EXPECT_NEAR(shown(), 150, 2);
    RunSeconds(1);
    EXPECT_EQ(shown(), 200);
}

TEST_F(Controls, ARunningBalanceShowsNewDigitsAtMostTenTimesASecondAndAlwaysItsLast) {
    auto& balance = Show<ResourceItem>("<Object name='Balance' template='Controls/Balance'/>");
    const auto shown = [this] { return TextOf("Balance/Amount"); };
    const auto text = [](float amount) { return Core::ResourceExtensions::ToStringSync(Numbers::Resource(amount)); };
    RunFrames();

    // Income of a second at sixty frames: every frame has new digits.
    std::vector<std::string> texts{shown()};
    float amount = 1000;
    for (int frame = 0; frame < 60; ++frame) {
        // The item is handed the amount after the addition, the same value that the final text is
        // compared with.
        balance.SetResource(amount += 7);
        RunFrames();
        if (shown() != texts.back()) texts.push_back(shown());
    }
    EXPECT_GE(texts.size(), 10);
    EXPECT_LE(texts.size(), 12) << "at most ten a second besides the first and the last";
    EXPECT_NE(shown(), text(amount)) << "the last came within the interval";
    // No new amount arrives any more, so the item itself has to bring the last one to the screen
    // once the interval is over.
    RunSeconds(0.1);
    EXPECT_EQ(shown(), text(amount));

    // Within the interval an amount that goes and comes back leaves the text as it was, with nothing pending.
    balance.SetResource(amount + 50);
    balance.SetResource(amount);
    RunSeconds(0.2);
    EXPECT_EQ(shown(), text(amount));

    // Amounts below the digits shown are never laid out, however often they come.
    balance.SetResource(++amount);
    RunSeconds(0.2);
    const std::string before = shown();
    // The test depends on a quarter more giving the same text, so this is made sure of before the
    // two amounts alternate below.
    ASSERT_EQ(text(amount + 0.25f), before);
    for (int frame = 0; frame < 30; ++frame) {
        balance.SetResource(amount + static_cast<float>(frame % 2) / 4);
        RunFrames();
        EXPECT_EQ(shown(), before);
    }
}

TEST(LogRangeConverter, PassesThroughItsThreeValuesBothWays) {
    // Half the way gives the middle value of 10, where an even scale from 1 to 50 would give 25.5.
    const Core::LogRangeConverter converter(1, 10, 50);
    for (const auto& [share, value] : {std::pair(0.0f, 1.0f), {0.5f, 10.0f}, {1.0f, 50.0f}}) {
        EXPECT_NEAR(converter.ToRange(share), value, 1e-3);
        EXPECT_NEAR(converter.ToNormalized(value), share, 1e-4);
    }
}

TEST_F(Controls, AnOfferWhoseActionThrowsTakesTheNextTap) {
    using Core::TimeSkipLength;
    GameState::Boosts().SetTimeSkipTokens(TimeSkipLength::H3, 2);
    Show<TimeSkipItem>("<Object template='Shop/TimeSkips'/>");
    RunFrames(2);
    const auto tokens = [] { return GameState::Boosts().TimeSkipTokens(TimeSkipLength::H3); };

    // Without the dialogs' manager, what follows the purchase throws.
    Tap(At("TimeSkips/Body/H3/Free/Button"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("ModalManager")));
    // The purchase itself went through before the failure, so one of the two tokens is gone. The
    // button must nevertheless be free for the next tap.
    ASSERT_EQ(tokens(), 1);

    // With the managers in place, what follows the purchase can open its dialog, so the second tap
    // runs to its end.
    Engine::Template("Managers/AssetStore").Instantiate();
    Engine::Template("Managers/ModalManager").Instantiate();
    RunSeconds(0.5);
    Tap(At("TimeSkips/Body/H3/Free/Button"));
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(Engine::Scene::FindAll<TimeskipModal>().size(), 1u);
}

TEST_F(Controls, AChestWhoseRewardDialogGoesUnclosedLeavesTheShopReadyForTheNext) {
    GameState::LoginBonus().SetBronzeToken(2);
    Engine::Template("Managers/AssetStore").Instantiate();
    Engine::Template("Managers/ModalManager").Instantiate();
    Show<ShopLoginRewardContent>("<Object template='Shop/Chests'/>");
    RunSeconds(0.5);
    const auto claim = [this] {
        Tap(At("Chests/Body/Ready/Buttons/Free"));
        const auto dialogs = Engine::Scene::FindAll<RewardModal>();
        // Destroying the dialog's object skips its normal way of closing, so the shop gets no word
        // that the reward has been dealt with.
        if (dialogs.size() == 1) dialogs[0]->Modal().GetObject().Destroy();
        RunSeconds(0.5);
        return GameState::Stats().TotalBronzeChests();
    };
    ASSERT_EQ(claim(), 1);

    // The dialog went with whatever removed it, and never said that it had closed.
    Engine::Clock::Skip(std::chrono::hours(24));
    // The chest is offered once more than 24 hours have passed; these seconds go beyond that and
    // let the shop refresh.
    RunSeconds(1.5);
    ASSERT_TRUE(At("Chests/Body/Ready").IsActive()) << "the next chest is offered once the day is over";
    EXPECT_EQ(claim(), 2);
}

using TapGuards = EngineTest;

TEST_F(TapGuards, LetATapActOnlyOnceTheLastOnesActionIsOverAndADoubleTapsMomentHasPassed) {
    TapGuard taps;
    EXPECT_FALSE(taps.Release()) << "nothing was under way";
    TapGuard::Hold tap = taps.Accept();
    ASSERT_TRUE(tap);
    // Waiting does not free the guard: as long as the action holds it, further taps are refused,
    // however long that takes.
    RunSeconds(5);
    EXPECT_FALSE(taps.Accept()) << "the action is still under way";
    EXPECT_TRUE(taps.Release());
    EXPECT_FALSE(tap) << "the guard's release is its hold's";
    EXPECT_FALSE(taps.Release());
    // Releasing through the guard ends the action as a failure, so the next tap is accepted
    // without a wait.
    tap = taps.Accept();
    EXPECT_TRUE(tap) << "after a failure the player may try again";

    // An action that is over within the tap, such as a purchase.
    EXPECT_TRUE(tap.Release());
    EXPECT_FALSE(tap.Release());
    RunFrames(2);
    EXPECT_FALSE(taps.Accept()) << "the second half of a double tap";
    RunSeconds(TapGuard::DOUBLE_TAP_SECONDS);
    EXPECT_TRUE(taps.Accept());
}

class TapHolds : public EngineTest {
protected:
    TapHolds() {
        // Counts the holds that were given up without being released, which is the signal to bring
        // the buttons back.
        m_taps.OnDropped({this, [this] { ++Dropped; }});
    }

    /// The next tap that a player could make.
    TapGuard::Hold Tap() {
        // Without this wait the guard could refuse the tap as the second half of a double one, and
        // the hold would be empty.
        RunSeconds(TapGuard::DOUBLE_TAP_SECONDS);
        return m_taps.Accept();
    }
    bool IsBusy() const { return m_taps.IsBusy(); }

    int Dropped = 0;
    TapGuard m_taps;
};

TEST_F(TapHolds, EndTheActionWhereverTheyWereMovedAndOnlyADroppedOneBringsTheButtonsBack) {
    {
        // The hold is moved into the callback, and the lambda is mutable because releasing changes
        // the hold. Copies of the action share that one callback, so the guard stays busy until
        // the last copy goes at the end of the block, and that counts as a drop.
        Engine::Action answer{this, [tap = Tap()]() mutable { tap.Release(); }};
        const Engine::Action copy = answer;
        answer = {};
        EXPECT_TRUE(IsBusy()) << "a copy of the callback still holds it";
    }
    EXPECT_FALSE(IsBusy()) << "a callback that was never called";
    EXPECT_EQ(Dropped, 1);

    Engine::Action answer{this, [tap = Tap()]() mutable { tap.Release(); }};
    answer();
    EXPECT_FALSE(IsBusy()) << "a callback that was called";
    // The hold was released by the call, so clearing the action afterwards drops nothing and the
    // count stays at one.
    answer = {};
    EXPECT_EQ(Dropped, 1);

    const auto buy = [this] {
        const TapGuard::Hold tap = Tap();
        ASSERT_TRUE(tap);
        // Leaving by an exception destroys the hold before anyone released it. That frees the
        // guard and counts as the second drop.
        throw Engine::InvalidOperationError("no shop");
    };
    EXPECT_THROW(buy(), Engine::InvalidOperationError);
    EXPECT_FALSE(IsBusy()) << "an action that threw";
    EXPECT_EQ(Dropped, 2);

    auto guard = std::make_unique<TapGuard>();
    TapGuard::Hold outliving = guard->Accept();
    // A hold may live longer than its guard, for example in a callback kept by a dialog. It then
    // has to read as empty and not reach for the guard that is gone.
    guard.reset();
    EXPECT_FALSE(outliving) << "its guard went first";
}

} // namespace Velmora::Games::Tidelorn::Game::UI
