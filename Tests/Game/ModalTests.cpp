#include "Engine/Storage/Configuration.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/RewardControl.h"
#include "Scripts/Game/UI/Modals/Modal.h"
#include "Scripts/Game/UI/Modals/RewardModal.h"
#include "Scripts/Game/UI/Modals/SettingsModal.h"
#include "Support/Url.h"
#include "Tests/Common/EconomyTest.h"
#include "Tests/Common/InterfaceTest.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using Core::Reward;
using Numbers::Resource;
using Numbers::ResourceType;
using testing::Contains;
using testing::ElementsAre;

class Dialogs : public EconomyTest {
protected:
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
        RunSeconds(0.3);
        InterfaceTest::Tap(*dialog.SceneObject().Find(path));
    }
};

TEST_F(Dialogs, EachKeepsItsOwnPlainTextAsItWasWritten) {
    IModal& first = Manager().ShowErrorModal("<b>first</b> [e] {value}");
    IModal& second = Manager().ShowErrorModal("second");
    RunFrames(2);
    EXPECT_THAT(TextsOf(first.SceneObject()), Contains("<b>first</b> [e] {value}"));
    EXPECT_THAT(TextsOf(second.SceneObject()), Contains("second"));
}

TEST_F(Dialogs, TheNewestOfAClassTakesTheTapEvenWhenTheOrdersTie) {
    IModal& first = Manager().ShowIconModal("a", {});
    IModal& second = Manager().ShowIconModal("b", {});
    first.Modal().Close();
    IModal& third = Manager().ShowIconModal("c", {});
    Tap(second, "Close");
    EXPECT_TRUE(second.Modal().IsOpen());
    EXPECT_FALSE(third.Modal().IsOpen());

    IModal& error = Manager().ShowErrorModal("d");
    IModal& later = Manager().ShowIconModal("e", {});
    Tap(error, "Buttons/Close");
    EXPECT_FALSE(error.Modal().IsOpen());
    EXPECT_TRUE(later.Modal().IsOpen());
}

TEST_F(Dialogs, AChoiceIsAnsweredOnceAndItsHooksRunAfterTheFades) {
    std::vector<std::string> calls;
    const auto note = [&](std::string call) { return Engine::Action{this, [&calls, call] { calls.push_back(call); }}; };
    IModal& choice = Manager().ShowChoiceModal("Title", "Text", {}, "Yes", note("accept"), "No", {});
    choice.OnOpen(note("open")).OnClose(note("close"));
    EXPECT_THAT(TextsOf(choice.SceneObject()), ElementsAre("Text", "Yes"));

    Tap(choice, "Buttons/Accept");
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
    const Reward rewards[] = {energy, {Core::TokenType::BronzeLootbox, 1, 100}, words, twice, energy, words, twice,
                              twice,  {Core::TimeSkipLength::H3, 2, 100}};
    int claims = 0;
    RewardModal::OnClose.Subscribe({this, [&] { ++claims; }});

    IModal& dialog = Manager().ShowRewardModal(rewards, Engine::Template(), false);
    Engine::Object& lines = *dialog.SceneObject().Find("Rewards");
    EXPECT_THAT(TextsOf(lines),
                ElementsAre(testing::StartsWith("<energy_icon> 200"), "<chest_bronze_icon> 1x Bronze chest", " Free",
                            " 8x energy, forever", " Free", "<timeskip_icon> 2x Time skip (3h)"));
    RunSeconds(2);
    EXPECT_EQ(lines.Require<Engine::CanvasGroup>().Alpha(), 0);

    Tap(dialog, "Buttons/Open");
    RunSeconds(1.1);
    EXPECT_EQ(lines.Require<Engine::CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(claims, 0);
    Tap(dialog, "Buttons/Claim");
    EXPECT_EQ(claims, 1);
}

TEST_F(Dialogs, ALineCanNameItsRewardAndItsChance) {
    auto& line = Engine::Template("Controls/RewardLine").Instantiate<RewardControl>();
    line.Init(Reward(Resource(ResourceType::Currency, 5), 12.5f), true, false);
    EXPECT_THAT(TextsOf(line.GetObject()), ElementsAre("<currency_icon> Gems 12.5%"));
}

TEST_F(Dialogs, OneThatCannotBeFilledClosesAgain) {
    EXPECT_THROW(Manager().ShowRewardBundleModal({}, {}, {}, 999), std::out_of_range);
    RunSeconds(0.3);
    EXPECT_EQ(FrameCount(), 0u);
}

TEST_F(Dialogs, TheFeedbackAddressCarriesWhatIsKnownOfTheDevice) {
    Engine::Configuration::Set("SITE_URL", "https://example.org");
    const auto report = [] {
        const std::string url = SettingsModal::BuildFeedbackURL();
        EXPECT_THAT(url, testing::MatchesRegex(R"(https://example\.org/feedback\?stacktrace=[A-Za-z0-9%._~-]+)"));
        return Support::PercentDecode(url.substr(url.find('=') + 1)).value();
    };
    EXPECT_THAT(report(), testing::Not(testing::HasSubstr("USERNAME")));

    Load({{"Settings", R"({"m_Username": "A&B=ü", "m_LanguageCode": 2})"}});
    EXPECT_THAT(report(),
                testing::MatchesRegex("VERSION: [0-9.]+\nENGINE: [0-9.]+\nPLATFORM: Linux\nLANGUAGE: de \\(.+\\)\n"
                                      "USERNAME: A&B=ü\nPLAYERID: .*\nFPS: [0-9.]+\nRESOLUTION: 540x1170\n"
                                      "ENERGYSAVING: False\nTIME: [0-9.]+\n\nSTACKTRACE:\nNo errors found"));
    Engine::Configuration::ClearOverrides();
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game::UI
