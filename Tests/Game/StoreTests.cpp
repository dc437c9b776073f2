/*
 * Builds the font and sprite stores from small XML tables to check how keys, duplicates and gaps
 * are handled. It then loads the game's own stores and checks that the lower layers reach them
 * through ORM::Store just as long as they exist.
 */
#include "Scripts/Game/Store/AssetStore.h"
#include "Scripts/Game/Store/FontStore.h"
#include "Scripts/Game/Store/SpriteStore.h"
#include "Scripts/Game/Store/TextStore.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

using Stores = EngineTest;

TEST_F(Stores, TheFirstRowOfAKeyWinsAndEmptyFontsAreLeftOut) {
    auto& fonts = Build(R"(<Object><FontStore><m_FontList>
        <Row m_key="en" m_data="Korean"/><Row m_key="en" m_data="Latin"/><Row m_key="fr"/>
    </m_FontList></FontStore></Object>)")
                      .Require<FontStore>();
    // The later row with the same key is ignored, and the row without a font adds no entry, so one
    // font remains.
    EXPECT_EQ(fonts[Core::Languages::en].ToText(), "Korean");
    EXPECT_EQ(fonts.Fonts().size(), 1u);
    EXPECT_FALSE(fonts[Core::Languages::fr]);
    EXPECT_EQ(fonts.LoadItem().LoadProgress(), 1);
}

TEST_F(Stores, UpgradeIconsAreKeyedByTheirNamesAndFallBackToTheLastListed) {
    auto& sprites = Build(R"(<Object><SpriteStore m_UpgradeIconsList=
        "Upgrades/upgrade_3_2, Icons/Star, Upgrades/upgrade_3_4, Upgrades/upgrade_3_1"/></Object>)")
                        .Require<SpriteStore>();
    // Names count from one and indices from zero, so (2, 1) finds upgrade_3_2. An unknown second
    // index falls back to the last one listed, 3_1, not to the highest. The star fits no such name
    // and is passed over; a first index without icons throws, and so does a repeated name.
    EXPECT_EQ(sprites.GetUpgradeIcon(2, 1).Name(), "Upgrades/upgrade_3_2");
    EXPECT_EQ(sprites.GetUpgradeIcon(2, 9).Name(), "Upgrades/upgrade_3_1");
    EXPECT_THROW(sprites.GetUpgradeIcon(0, 0), std::out_of_range);

    EXPECT_ANY_THROW(Build(R"(<Object>
        <SpriteStore m_UpgradeIconsList="Upgrades/upgrade_3_2, Upgrades/upgrade_3_2"/></Object>)"));
}

TEST_F(Stores, TheGamesOwnServeTheLowerLayersWhileTheyExist) {
    Engine::Object& stores = Engine::Template("Managers/AssetStore").Instantiate();
    // One of the modifier types has no text, hence the one less.
    EXPECT_EQ(ORM::Store::Text()->Modifiers().size(), Engine::EnumValues<ORM::ModifierType>().size() - 1);
    EXPECT_EQ(AssetStore::Instance()->Sprite().GetAchievementIcon(1).Name(), "Achievements/1");

    stores.Destroy();
    // The frame lets the destruction take effect before the pointers are checked.
    RunFrames();
    EXPECT_FALSE(ORM::Store::Text() || ORM::Store::Sprite() || ORM::Store::Model());
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
