/*
 * Opens dialogs through ModalManager, taps or closes them in simulated time, and checks what they
 * show, which callbacks they run and what energy they leave in the save. Dialogs supplies the
 * managers and the helpers for reading texts and tapping; EnergyDialogs adds a game that has
 * earned energy to pay out, and Returns varies how long the player was away. Tests that need a
 * running game call Start() before they open a dialog. Fades and reveals take time, so the seconds
 * run between two steps are part of what is tested.
 */
#include "Scripts/Game/UI/Modals/Modal.h"

#include "Engine/Host/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Sections/Resources.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/Game/Agents/RandomClickableAgent.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/RewardControl.h"
#include "Scripts/Game/UI/Modals/ClaimEnergyModal.h"
#include "Scripts/Game/UI/Modals/RewardModal.h"
#include "Scripts/Game/UI/Modals/SettingsModal.h"
#include "Support/Url.h"
#include "Tests/Common/EconomyTest.h"
#include "Tests/Common/InterfaceTest.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using namespace std::chrono_literals;
using Core::Reward;
using Numbers::Resource;
using Numbers::ResourceType;
using testing::Contains;
using testing::ElementsAre;

class Dialogs : public EconomyTest {
protected:
    // The managers come from templates, as ModalManager::Instance() has to find an object in the
    // scene before a test can show anything.
    Dialogs() {
        Engine::Template("Managers/AssetStore").Instantiate();
        Engine::Template("Managers/ModalManager").Instantiate();
    }

    static ModalManager& Manager() { return *ModalManager::Instance(); }
    static size_t FrameCount() { return Engine::Scene::FindAll<UI::Modal>().size(); }

    static std::vector<std::string> TextsOf(Engine::Object& object) {
        std::vector<std::string> texts;
        for (const auto* text : object.GetAllInChildren<CustomText>()) texts.push_back(text->PlainText());
        return texts;
    }

    /// Taps where that part of the dialog is, whatever may cover it.
    static void Tap(IModal& dialog, std::string_view path) {
        // The dialog gets time to finish opening first. A test that must tap during a fade calls
        // InterfaceTest::Tap directly instead.
        RunSeconds(0.3);
        InterfaceTest::Tap(*dialog.SceneObject().Find(path));
    }
};

TEST_F(Dialogs, EachKeepsItsOwnPlainTextAsItWasWritten) {
    // The message mixes markup, brackets and a placeholder, which must come back as literal text.
    // Both dialogs open before a frame runs, so the second could overwrite the first if they
    // shared their text.
    IModal& first = Manager().ShowErrorModal("<b>first</b> [e] {value}");
    IModal& second = Manager().ShowErrorModal("second");
    RunFrames(2);
    EXPECT_THAT(TextsOf(first.SceneObject()), Contains("<b>first</b> [e] {value}"));
    EXPECT_THAT(TextsOf(second.SceneObject()), Contains("second"));
}

TEST_F(Dialogs, TheNewestOfAClassTakesTheTapEvenWhenTheOrdersTie) {
    IModal& first = Manager().ShowIconModal("a", {});
    IModal& second = Manager().ShowIconModal("b", {});
    // Closing the first between the two openings is what lets the second and third end up with
    // equal orders.
    first.Modal().Close();
    IModal& third = Manager().ShowIconModal("c", {});
    // The second and third have the same layout, so their Close buttons lie in the same place. The
    // tap is aimed at the second, but the third is newer and receives it.
    Tap(second, "Close");
    EXPECT_TRUE(second.Modal().IsOpen());
    EXPECT_FALSE(third.Modal().IsOpen());

    IModal& error = Manager().ShowErrorModal("d");
    IModal& later = Manager().ShowIconModal("e", {});
    // Across classes the newest does not win: the error dialog gets the tap although an icon
    // dialog was opened after it.
    Tap(error, "Buttons/Close");
    EXPECT_FALSE(error.Modal().IsOpen());
    EXPECT_TRUE(later.Modal().IsOpen());
}

TEST_F(Dialogs, AChoiceIsAnsweredOnceAndItsHooksRunAfterTheFades) {
    std::vector<std::string> calls;
    // The text is copied into the action, which runs after note() has returned, while the list is
    // shared by reference.
    const auto note = [&](std::string call) { return Engine::Action{this, [&calls, call] { calls.push_back(call); }}; };
    IModal& choice = Manager().ShowChoiceModal("Title", "Text", {}, "Yes", note("accept"), "No", {});
    choice.OnOpen(note("open")).OnClose(note("close"));
    // The second option has no action, and neither its label nor the title is among the texts
    // found.
    EXPECT_THAT(TextsOf(choice.SceneObject()), ElementsAre("Text", "Yes"));

    Tap(choice, "Buttons/Accept");
    // This second tap skips the wait in Dialogs::Tap, so it lands while the dialog is still fading
    // out. It must not add another "accept".
    InterfaceTest::Tap(*choice.SceneObject().Find("Buttons/Accept"));
    EXPECT_THAT(calls, ElementsAre("open", "accept"));
    RunSeconds(0.3);
    EXPECT_THAT(calls, ElementsAre("open", "accept", "close"));
    EXPECT_EQ(FrameCount(), 0u);
}

TEST_F(Dialogs, RewardsOfAKindShareALineAndWaitForTheReveal) {
    Start();
    const Reward energy(Resource(ResourceType::Energy, 100), 100);
    const Reward words(Engine::LocalizedText("Common/Free"), 100);
    const auto twice = Engine::FromJson<Reward>(R"({"m_Type": "BaseMultiplier", "m_BaseMultiplier": 2})");
    // Nine rewards become six lines, in the order in which each kind first appears. The two
    // energies add up to 100 + 100 = 200, the three multipliers multiply to 2 * 2 * 2 = 8, and the
    // two plain texts stay apart.
    const Reward rewards[] = {energy, {Core::TokenType::BronzeLootbox, 1, 100}, words, twice, energy, words, twice,
                              twice,  {Core::TimeSkipLength::H3, 2, 100}};
    int claims = 0;
    RewardModal::OnClose.Subscribe({this, [&] { ++claims; }});

    IModal& dialog = Manager().ShowRewardModal(rewards, Engine::Template(), false);
    Engine::Object& lines = *dialog.SceneObject().Find("Rewards");
    EXPECT_THAT(TextsOf(lines),
                ElementsAre(testing::StartsWith("<energy_icon> 200"), "<chest_bronze_icon> 1x Bronze chest", " Free",
                            " 8x energy, forever", " Free", "<timeskip_icon> 2x Time skip (3h)"));
    // Waiting does not reveal the lines; they stay transparent until the player taps Open.
    RunSeconds(2);
    EXPECT_EQ(lines.Require<Engine::CanvasGroup>().Alpha(), 0);

    Tap(dialog, "Buttons/Open");
    RunSeconds(1.1);
    EXPECT_EQ(lines.Require<Engine::CanvasGroup>().Alpha(), 1);
    // Opening is not yet claiming: the close event fires with the tap on Claim below.
    EXPECT_EQ(claims, 0);
    Tap(dialog, "Buttons/Claim");
    EXPECT_EQ(claims, 1);
}

TEST_F(Dialogs, ALineCanNameItsRewardAndItsChance) {
    auto& line = Engine::Template("Controls/RewardLine").Instantiate<RewardControl>();
    line.Init(Reward(Resource(ResourceType::Currency, 5), 12.5f), true, false);
    // The name takes the place of the amount, so the 5 does not appear, and the chance of 12.5
    // follows as a percentage.
    EXPECT_THAT(TextsOf(line.GetObject()), ElementsAre("<currency_icon> Gems 12.5%"));
}

TEST_F(Dialogs, OneThatCannotBeFilledClosesAgain) {
    // The exception reaches the caller, yet the frame that was already made must not stay behind.
    // It is gone once the closing fade is over.
    EXPECT_THROW(Manager().ShowRewardBundleModal({}, {}, {}, 999), std::out_of_range);
    RunSeconds(0.3);
    EXPECT_EQ(FrameCount(), 0u);
}

class EnergyDialogs : public Dialogs {
protected:
    /// Ten creatures that work by themselves.
    void SetUp() override {
        Start({{"Creatures", CreaturesUpTo(10, 10)}, {"Unlocks", R"({"m_IsAutomationUnlocked": true})"}});
        // Computes what three hours are worth independently of the dialogs, so that the tests have
        // an amount to compare with.
        const AFKAgent agent(3h);
        RunSeconds(0.2);
        Due = agent.DefaultReward().ToFloat();
        // With an amount of zero the comparisons would also pass when nothing was paid.
        ASSERT_GT(Due, 0);
    }

    static float StoredEnergy() { return Stored<Core::Resources>().Energy().ToFloat(); }

    /// For three hours.
    float Due = 0;
};

TEST_F(EnergyDialogs, NothingCanBeClaimedBeforeTheAmountIsKnown) {
    IModal& dialog = Manager().ShowClaimEnergyModal(3h);
    // No frame has run since the dialog was shown, so this sees the buttons before the amount has
    // been worked out.
    for (const auto* button : dialog.SceneObject().GetAllInChildren<ButtonControl>(Engine::Search::All)) {
        EXPECT_TRUE(button->IsDisabled()) << button->GetObject().Name();
    }
    Tap(dialog, "Offer/Single");
    Engine::Runtime::Quit();
    // Whatever the tap did, quitting leaves one full amount: it is neither lost nor paid a second
    // time. The tolerance is one percent.
    EXPECT_NEAR(StoredEnergy(), Due, Due / 100);
}

TEST_F(EnergyDialogs, ATimeSkipIsHandedOverOnceWheneverItsDialogIsClosed) {
    size_t used = 0;
    // The TimeSkip model takes 2.5 seconds to open, as RevealTests.cpp has it. The dialog is
    // therefore closed near its start, just before that moment and just after it.
    for (const double closedAfter : {0.1, 2.4, 2.6}) {
        IModal& skip = Manager().ShowTimeSkipModal(Core::TimeSkipLength::H3, true, {this, [&] { ++used; }});
        RunSeconds(closedAfter);
        skip.Modal().Close();
        RunSeconds(3);
        // The energy dialogs of earlier rounds stay open, so their number grows 1, 2, 3 along with
        // the callbacks. A skip handed over twice would break the match.
        EXPECT_EQ(Engine::Scene::FindAll<ClaimEnergyModal>().size(), used) << closedAfter;
    }
    EXPECT_EQ(used, 3u);
}

TEST_F(EnergyDialogs, QuittingPaysWhatIsStillOwed) {
    Manager().ShowClaimEnergyModal(3h);
    Manager().ShowTimeSkipModal(Core::TimeSkipLength::H3, true, {});
    Manager().ShowTimeSkipModal(Core::TimeSkipLength::H3, false, {});
    RunSeconds(0.5);
    Engine::Runtime::Quit();
    // The first dialog owes one amount, so the two skips together add just one more. They differ
    // in their flag alone, and one of them owes nothing on quitting.
    EXPECT_NEAR(StoredEnergy(), 2 * Due, Due / 100);
}

/// How long before the start the player was last online, if ever.
struct Returns : Dialogs, testing::WithParamInterface<std::pair<std::optional<Engine::TimeSpan>, size_t>> {};

TEST_P(Returns, OfferWhatWasEarnedAfterAQuarterOfAnHourAwayOrMore) {
    const auto [away, dialogs] = GetParam();
    // Doubled braces are literal in fmt. A player who was never online gets no m_LastOnline field
    // at all, rather than one with a zero.
    const std::string lastOnline =
        away ? fmt::format(R"(, "m_LastOnline": {{"m_Ticks": {}}})", (Engine::Clock::UtcNow() - *away).Ticks()) : "";
    Start({{"Activity", fmt::format(R"({{"m_InteractionOpenCount": 3{}}})", lastOnline)},
           {"Unlocks", R"({"m_IsAutomationUnlocked": true})"}});
    EXPECT_EQ(Engine::Scene::FindAll<ClaimEnergyModal>().size(), dialogs);
}

// 14 and 15 minutes lie on either side of the limit, which itself counts as long enough. Minus one
// hour puts the last visit in the future, as after a change of the clock, and earns nothing.
INSTANTIATE_TEST_SUITE_P(Away, Returns,
                         testing::Values(std::pair(std::nullopt, 0u), std::pair(14min, 0u), std::pair(15min, 1u),
                                         std::pair(-1h, 0u)));

TEST_F(Dialogs, AllFitTheScreenAndTheirTextsInEveryLanguage) {
    Start();
    RandomClickableAgent star;
    const Reward rewards[] = {{Core::TimeSkipLength::H136, 10, 100}, {Core::TokenType::SilverLootbox, 10, 100}};
    ModalManager& manager = Manager();
    for (const auto show :
         {&ModalManager::ShowPrivacyModal, &ModalManager::ShowSettingsModal, &ModalManager::ShowCreditsModal,
          &ModalManager::ShowBoosterModal, &ModalManager::ShowDNAModal}) {
        (manager.*show)();
    }
    // 400 letters without a space offer no place to break the line, which makes this the hardest
    // text to fit.
    manager.ShowErrorModal(std::string(400, 'x'));
    manager.ShowRewardModal(rewards, Engine::Sprite(), false);
    manager.ShowClaimEnergyModal(1000h);
    manager.ShowTimeSkipModal(Core::TimeSkipLength::H136, false, {});
    manager.ShowRandomClickableModal(star);

    const Engine::Rect screen{{0, 0}, Engine::Screen::Size()};
    for (const std::string_view locale : Engine::Localization::Locales()) {
        Engine::Localization::SelectLocale(locale);
        // The open dialogs have to take over the new language and lay out their texts again before
        // they are measured.
        RunFrames(10);
        for (const auto* text : manager.GetObject().GetAllInChildren<CustomText>()) {
            SCOPED_TRACE(fmt::format("{} in {}: {}", text->GetObject().Path(), locale, text->PlainText()));
            EXPECT_TRUE(text->Fits());
            // A brace that is left over means that a placeholder of the translation was not filled
            // in.
            EXPECT_EQ(text->PlainText().find('{'), std::string::npos);
            EXPECT_TRUE(screen.Contains(text->GetTransform().WorldRect().Min));
        }
    }
}

TEST_F(Dialogs, TheFeedbackAddressCarriesWhatIsKnownOfTheDevice) {
    Engine::Configuration::Set("SITE_URL", "https://example.org");
    const auto report = [] {
        const std::string url = SettingsModal::BuildFeedbackURL();
        // The pattern admits neither "&" nor a second "=", so such characters in the report must
        // arrive percent-encoded. That is also why cutting at the first "=" yields the whole
        // value.
        EXPECT_THAT(url, testing::MatchesRegex(R"(https://example\.org/feedback\?stacktrace=[A-Za-z0-9%._~-]+)"));
        return Support::PercentDecode(url.substr(url.find('=') + 1)).value();
    };
    EXPECT_THAT(report(), testing::Not(testing::HasSubstr("USERNAME")));

    // The name contains two characters with a meaning of their own in a query string and one
    // outside ASCII. It has to survive encoding and decoding unchanged.
    Load({{"Settings", R"({"m_Username": "A&B=ü", "m_LanguageCode": 2})"}});
    EXPECT_THAT(report(),
                testing::MatchesRegex("VERSION: [0-9.]+\nENGINE: [0-9.]+\nPLATFORM: Linux\nLANGUAGE: de \\(.+\\)\n"
                                      "USERNAME: A&B=ü\nPLAYERID: .*\nFPS: [0-9.]+\nRESOLUTION: 540x1170\n"
                                      "ENERGYSAVING: False\nTIME: [0-9.]+\n\nSTACKTRACE:\nNo errors found"));
    // The configuration is shared by the whole process, so the address must not remain for later
    // tests.
    Engine::Configuration::Unset("SITE_URL");
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game::UI
