/*
 * Checks, without building a scene, which addresses the bug report form takes and which rewards a
 * code redeem reply yields. The reply is read from JSON or built in place, then asked for its
 * rewards.
 */
#include <gmock/gmock.h>

#include "Scripts/Game/UI/Modals/BugreportModal.h"
#include "Scripts/Game/UI/Modals/CodeRedeemResponse.h"

namespace Velmora::Games::Tidelorn::Game::UI {

namespace {

TEST(Bugreport, AcceptsOnlyAddressesOfTheKnownForm) {
    for (const char* valid : {"ab@cd.efg", "first.last-1@my-host.co.uk", "zoé_潜@mer.fr"}) {
        EXPECT_TRUE(BugreportModal::IsValidEmail(valid)) << valid;
    }
    for (const char* invalid :
         {"", "ab@cd.ef", "@example.org", "diver@example", "diver@example.c", "diver@example.info", "diver@.co.org",
          "diver@example.org.", "a@b@example.org", "a b@example.org", "a★@example.org"}) {
        EXPECT_FALSE(BugreportModal::IsValidEmail(invalid)) << invalid;
    }
    // A matcher that recurses once per character could exhaust the stack on these 1,048,576
    // letters.
    EXPECT_TRUE(BugreportModal::IsValidEmail(std::string(1 << 20, 'a') + "@example.org"));
}

TEST(CodeReply, GivesTokensFirstAndSkipsWhatCannotBeGranted) {
    const auto reply = Engine::FromJson<CodeRedeemResponse>(R"({"status": "success", "later": 1, "rewards": {
        "timeSkipRewards": "H8*3,None*1,180*1", "tokenRewards": "GoldLootbox*0,Pearl*1,SilverLootbox*2", "bundleReward": "4"}})");
    const auto rewards = reply.Rewards();
    // Of six entries SilverLootbox*2 and H8*3 remain; the zero amount is among those dropped.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(std::pair(rewards[0].TokenType(), rewards[0].Token()), std::pair(Core::TokenType::SilverLootbox, 2));
    EXPECT_EQ(std::pair(rewards[1].TimeSkipLength(), rewards[1].TimeSkip()), std::pair(Core::TimeSkipLength::H8, 3));
    EXPECT_EQ(reply.BundleId(), 4);
}

TEST(CodeReply, IsWorthNothingWhenRefusedAndThrowsWhenMalformed) {
    // The status is matched by case, so Success counts as refused.
    EXPECT_THAT((CodeRedeemResponse{"Success", {{"GoldLootbox*1"}}}.Rewards()), testing::IsEmpty());
    EXPECT_THROW(CodeRedeemResponse{"success"}.Rewards(), Engine::FormatError);
    // 99999999999 is malformed because it exceeds an int.
    for (const char* list : {"GoldLootbox", "GoldLootbox*", "GoldLootbox*1.5", "GoldLootbox*99999999999"}) {
        EXPECT_THROW((CodeRedeemResponse{"success", {{list}}}.Rewards()), Engine::FormatError) << list;
    }
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game::UI
