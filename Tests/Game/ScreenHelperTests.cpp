/*
 * Checks two small screen helpers: the button's press animation, and the picture lookup that logs
 * a missing icon.
 */
#include "Scripts/Game/Effects/FeedbackHelper.h"
#include "Scripts/Game/UI/Helper/FindPicture.h"
#include "Tests/Support/EngineTest.h"

using namespace Velmora::Games::Tidelorn::Game;

namespace {

using ScreenHelpers = EngineTest;

TEST_F(ScreenHelpers, AButtonPressedAgainMidwayStillEndsAtFullSize) {
    Engine::Transform& button = Engine::Object::Create("Button").GetTransform();
    for (int press = 0; press < 2; ++press) {
        FeedbackHelper::SuccessButton(button);
        RunFrames(4);
        // The second press starts while the button is still at 0.9 of its size. Were that taken as
        // the size to return to, the button would shrink with every quick press.
        EXPECT_NEAR(button.LocalScale().y, 0.9f, 0.01f);
    }
    RunSeconds(0.2);
    EXPECT_EQ(button.LocalScale(), Engine::Vec2(1.0f));
}

TEST_F(ScreenHelpers, AMissingPictureIsLoggedAndComesBackEmpty) {
    Engine::Template("Managers/AssetStore").Instantiate();
    EXPECT_EQ(UI::FindPicture(&SpriteStore::GetAchievementIcon, 1), Engine::Sprite("Achievements/1"));
    EXPECT_EQ(UI::FindPicture(&SpriteStore::GetAchievementIcon, 9999), Engine::Sprite());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
