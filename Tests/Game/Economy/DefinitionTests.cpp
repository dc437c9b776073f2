/*
 * Feeds small JSON definitions, conditions and rewards into the economy's data layer and checks
 * what comes out: which load failures are reported, how amounts turn into text, how a condition
 * scores progress, and how rewards are claimed, undone and merged. A test with definitions of its
 * own calls Define before Load, Start or Build, since the store reads them while loading. The
 * suites that need a game share one fixture under several alias names, and the numbers they expect
 * follow from its tables or from the state handed to Start.
 */
#include "Scripts/Core/Definitions/AbbreviationDefinition.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Core/Structs/Condition.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Tests/Game/Economy/SmallEconomyTest.h"

namespace Velmora::Games::Tidelorn::Game {

namespace {

using namespace Core;
using Numbers::HugeNumber;
using Numbers::Resource;
using Numbers::ResourceType;
using ORM::GameMode;
using testing::ElementsAre;
using testing::HasSubstr;

using Definitions = SmallEconomyTest;

// Collects the text of error dialogs. It is registered as the modal manager for exactly as long as
// it lives, so its scope decides when dialogs can be shown. Only the plain string overload is
// recorded; localized errors and icons are dropped and would be missing from Texts.
struct ErrorDialogs final : ORM::IModalManager {
    ErrorDialogs() { ORM::ServiceLocator::Register<IModalManager>(this); }
    ~ErrorDialogs() override { ORM::ServiceLocator::Unregister<IModalManager>(this); }
    bool IsInitialized() const override { return true; }
    void DisplayError(const std::string& text, const Engine::Sprite&) override { Texts.push_back(text); }
    void DisplayError(const Engine::LocalizedText&, const Engine::Sprite&) override {}
    void DisplayIcon(const Engine::LocalizedText&, const Engine::Sprite&) override {}
    void DisplayIcon(const std::string&, const Engine::Sprite&) override {}

    std::vector<std::string> Texts;
};

TEST_F(Definitions, ThatAreMissingOrMalformedAreReportedAndHoldUpTheLoad) {
    // The line break inside the JSON puts the unknown key on the second line, which is why the
    // report is expected to name Prices.json:2.
    Define("Prices", "{\"m_CurrenyPrices\": [\n{\"m_Key\": \"Nonsense\"}]}");
    Build(
        R"(<Object template="Managers/DefinitionStore"><DefinitionStore m_VIPDefinitionReference="Gone.json"/></Object>)");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("Definitions/Prices.json:2"), HasSubstr("Gone.json")));

    const ErrorDialogs dialogs;
    // Both failures happened before a modal manager was registered, yet they must still reach the
    // dialogs within this time.
    RunSeconds(0.6);
    EXPECT_THAT(dialogs.Texts,
                testing::UnorderedElementsAre(
                    testing::StartsWith("Faild to load Definition Data (PriceDefinition) - result is null\n"
                                        "Definitions/Prices.json:2: "),
                    testing::StartsWith("Faild to load Definition Data (VIPDefinition) - result is null\nGone.json")));

    // By now the load has ended in spite of two failures. GetDefinition gives null for a
    // definition that failed, while Require throws when awaited.
    DefinitionStore& store = *DefinitionStore::Instance();
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(store.LoadItem().LoadProgress(), 8);
    EXPECT_EQ(store.GetDefinition<PriceDefinition>(), nullptr);
    EXPECT_THROW(Await(DefinitionStore::Require<PriceDefinition>()), Engine::InvalidOperationError);
}

TEST_F(Definitions, CanBeHadBeforeTheirLoadHasFinishedAndOutliveAReload) {
    auto& store = Engine::Template("Managers/DefinitionStore").Instantiate<DefinitionStore>();
    const auto creatures = store.GetDefinition<CreatureDefinition>();
    ASSERT_TRUE(creatures && !store.IsLoaded());
    RunFrames(3);
    EXPECT_TRUE(DefinitionStore::Require<CreatureDefinition>().IsFinished());

    Await(store.Reload());
    // Reload puts a new object into the store. The pointer taken earlier is still read below, so
    // it has to keep the old definitions alive.
    EXPECT_NE(Await(DefinitionStore::Require<CreatureDefinition>()), creatures);
    // Lookups beyond the tables fall back instead of failing: food levels end at 4, so level 7
    // gives an entry of level 0, and there is no creature 50, so its size is zero.
    EXPECT_EQ((*creatures)[5].GetFoodByLevel(7).Level(), 0);
    EXPECT_TRUE((*creatures)[50].GetSizeByLevel(0).Size().Amount().IsZero());
}

TEST_F(Definitions, GiveEveryAmountASuffix) {
    using ResourceExtensions::ToStringSync;
    // Has to come before Load: the question marks stand in for a suffix only while no
    // abbreviations are there.
    EXPECT_EQ(ToStringSync(5), "5 ???");
    Define("Abbreviations",
           R"({"m_EnergyAbbreviations": ["J", "K", "M", "B"], "m_EnergyAbbreviationsNegative": ["J", "m"]})");
    Load();

    // Each suffix spans three powers of ten, so 1.25e4 is 12.5 K. The four listed ones reach
    // exponent 11, and letter pairs start with AA at 12. Pair 649 is 24 * 26 + 25, hence YZ, and
    // pair 650 is already shown as infinity. Below one the exponent is divided towards zero: -4 /
    // 3 gives -1, so 1e-4 reads 0.1 m, and -6 starts the lower case pairs. Zero ignores its
    // exponent.
    const std::pair<Resource, std::string_view> cases[] = {{HugeNumber(1.25f, 4), "12.5 K"},
                                                           {HugeNumber(1, 12), "1 AAJ"},
                                                           {HugeNumber(1, 12 + 3 * 649), "1 YZJ"},
                                                           {HugeNumber(1, 12 + 3 * 650), "1 ∞"},
                                                           {HugeNumber(1, -4), "0.1 m"},
                                                           {HugeNumber(1, -6), "1 aaJ"},
                                                           {HugeNumber(0, 7), "0 J"},
                                                           {Resource(ResourceType::Size, 4), "4"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToStringSync(amount), text);

    // Scientific mode keeps the exponent a multiple of three, so 1.25e7 becomes 12.5e6, while 250
    // stays plain. The monospace form leaves the decimal point outside the runs of fixed width.
    GameState::Settings().SetAbbreviationMode(AbbreviationMode::Scientific);
    EXPECT_EQ(ToStringSync(250), "250 J");
    EXPECT_EQ(Await(ResourceExtensions::ToMonospaceStringAsync(HugeNumber(1.25f, 7))),
              "<mspace=0.5em>12</mspace>.<mspace=0.5em>5e6</mspace> J");
}

// The target is a whole JSON member, not just a value, because its name changes with the kind of
// value: m_Value, m_HugeNumberValue or m_BoolValue. Doubled braces are literal ones to fmt.
Condition Read(std::string_view type, std::string_view comparison, std::string_view target) {
    return Engine::FromJson<Condition>(
        fmt::format(R"({{"m_Type": "{}", "m_Operator": "{}", {}}})", type, comparison, target));
}

using Conditions = SmallEconomyTest;

TEST_F(Conditions, CompareTheGameWithTheirTargetAndMeasureProgress) {
    Start({{"Creatures", CreaturesUpTo(3, 4)},
           {"Resources", R"({"m_Energy": "2.5e6", "m_Permacoin": "5e-2"})"},
           {"Stats",
            R"({"m_TotalResets": 7, "m_TotalBronzeChests": 1, "m_TotalSilverChests": 2, "m_TotalGoldChests": 4})"},
           {"Upgrade", R"({"List": [{"m_Id": 0, "m_Level": 1}, {"m_Id": 77, "m_Level": 5}]})"},
           {"Unlocks", R"({"m_IsShopUnlocked": true})"}});
    // With navigation locked, Unlocked_Shop is expected to be False below although the shop's own
    // flag is set.
    GameState::Unlocks().SetIsNavigationUnlocked(false);

    // Counts are capped at the target: the chests add up to 1 + 2 + 4 = 7 but read 6/6. Huge
    // numbers measure progress by exponent, so 2.5e6 against 1e9 is 6/9, or 66 percent. An unmet
    // target stops at 99 even when the exponents are equal, as with 6e6, and the negative exponent
    // of 5e-2 gives 0. Upgrade 77 is not in the fixture's table and adds nothing to
    // UpgradeMaxCount.
    const std::pair<Condition, std::string_view> cases[] = {
        {Read("Stats_TotalResets", "GreaterThanOrEqual", R"("m_Value": 10)"), "False [7/10]"},
        {Read("Stats_TotalChests", "GreaterThan", R"("m_Value": 6)"), "True [6/6]"},
        {Read("CreatureCount", "LessThan", R"("m_Value": 5)"), "True [3/3]"},
        {Read("CreatureCount", "Equal", R"("m_Value": 2)"), "False [2/3]"},
        {Read("CreatureMaxCount", "GreaterThan", R"("m_Value": 9)"), "False [2/9]"},
        {Read("UpgradeMaxCount", "GreaterThan", R"("m_Value": 9)"), "False [1/9]"},
        {Read("EventCreatureCount", "GreaterThan", R"("m_Value": 2)"), "False [0/2]"},
        {Read("Creature", "NotEqual", R"("m_Value": 3)"), "False [0/1]"},
        {Read("Resource_Energy", "GreaterThanOrEqual", R"("m_HugeNumberValue": "1e9")"), "False [66/100]"},
        {Read("Resource_Energy", "GreaterThan", R"("m_HugeNumberValue": "6e6")"), "False [99/100]"},
        {Read("Resource_Energy", "GreaterThan", R"("m_HugeNumberValue": "2e6")"), "True [100/100]"},
        {Read("Resource_Permacoin", "GreaterThan", R"("m_HugeNumberValue": 50)"), "False [0/100]"},
        {Read("Resource_Permacoin", "GreaterThan", R"("m_HugeNumberValue": 5)"), "False [0/100]"},
        {Read("Unlocked_Shop", "Equal", R"("m_BoolValue": true)"), "False [0/1]"},
        {Read("Never", "Equal", R"("m_Value": 0)"), "False [0/1]"}};
    for (const auto& [condition, result] : cases) {
        EXPECT_EQ(condition.Evaluate().ToString(), result) << Engine::NameOf(condition.Type());
    }

    // Several conditions add up their progress, 7 + 6 over 10 + 6, and one False makes the whole
    // False. An empty list counts as met and reads 1/1, not 0/0.
    EXPECT_EQ(ConditionExtensions::Evaluate(std::array{cases[0].first, cases[1].first}).ToString(), "False [13/16]");
    EXPECT_EQ(ConditionExtensions::Evaluate({}).ToString(), "True [1/1]");
}

using Rewards = SmallEconomyTest;

const Reward FIVEFOLD = Engine::FromJson<Reward>(R"({"m_Type": "BaseMultiplier", "m_BaseMultiplier": 5})");

TEST_F(Rewards, AreGrantedAndTakenBackAgain) {
    Start();
    // Each case pairs a reward worth 5 with a function that reads what the player holds. The
    // totals are compared exactly, so each holding must start at zero. Base multipliers are kept
    // as separate entries, so that reader counts them and multiplies by 5.
    const std::pair<Reward, std::function<int()>> cases[] = {
        {{Resource(ResourceType::Energy, 5), 100}, [] { return GameState::Resources().EventEnergy().ToInt(); }},
        {{Resource(ResourceType::Currency, 5), 100}, [] { return GameState::Resources().Currency(); }},
        {{Resource(ResourceType::VIPExperiance, 5), 100}, [] { return GameState::VIP().TotalXp(); }},
        {{TimeSkipLength::H24, 5, 100}, [] { return GameState::Boosts().TimeSkipToken24(); }},
        {{TokenType::SilverLootbox, 5, 100}, [] { return GameState::LoginBonus().SilverToken(); }},
        {FIVEFOLD, [] { return 5 * GameState::Boosts().BaseMultipliers().Count(); }}};
    for (const auto& [reward, held] : cases) {
        SCOPED_TRACE(reward.ToString());
        EXPECT_TRUE(reward.Claim(GameMode::Event) && reward.Claim(GameMode::Event));
        EXPECT_EQ(held(), 10);
        EXPECT_TRUE(reward.Rollback(GameMode::Event));
        EXPECT_EQ(held(), 5);
    }
    // Kinds that cannot be granted are refused with false, not with an exception.
    EXPECT_FALSE(Reward(Resource(ResourceType::Size, 5), 100).Claim({}));
    EXPECT_FALSE(Reward(TimeSkipLength::M15, 1, 100).Claim({}));
}

TEST_F(Rewards, ThatAreAShareFollowTheBalanceDownToAFloor) {
    Start({{"Resources", R"({"m_Energy": "1e3"})"}});
    const auto share = Engine::FromJson<Reward>(R"({"m_Type": "ResourceRelative", "m_ResourceRelative": 0.1})");
    // A share has no amount until Collapse has worked it out from a balance, so claiming it
    // directly throws.
    EXPECT_THROW(share.Claim({}), Engine::InvalidOperationError);

    const Reward collapsed = share.Collapse(&Balances(), GameMode::Default);
    // A tenth of 1e3 is 100. The result still knows its share, so it can be collapsed again for
    // the event, whose balance was never filled and yields the floor of 10.
    EXPECT_EQ(collapsed.Resource(), Resource(100));
    EXPECT_EQ(collapsed.Collapse(&Balances(), GameMode::Event).Resource(), Resource(10));
}

TEST(Reward, MergesOnlyWithItsOwnKind) {
    const Reward skip(TimeSkipLength::H3, 2, 100);
    const Reward token(TokenType::BronzeLootbox, 1, 100);
    EXPECT_TRUE(skip.IsMergeable(skip));
    EXPECT_FALSE(skip.IsMergeable(token) || token.IsMergeable(skip) || skip.IsMergeable({TimeSkipLength::H8, 1, 100}));
    // Time skips add their counts, but base multipliers multiply: 5 * 5 is 25, not 10. Adding two
    // kinds that IsMergeable turns down throws.
    EXPECT_EQ((skip + skip).TimeSkip(), 4);
    EXPECT_EQ((FIVEFOLD + FIVEFOLD).BaseMultiplier(), 25);
    EXPECT_THROW(skip + token, Engine::ArgumentError);
    EXPECT_EQ(Reward::ToIconString(std::array{skip, token}), "[t] [cb]");
}

} // namespace

} // namespace Velmora::Games::Tidelorn::Game
