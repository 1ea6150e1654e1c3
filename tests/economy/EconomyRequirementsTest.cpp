// The economy's requirement keys over a record, and every requirement and
// reward cell the tables ship.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ShippedTexts.h"
#include "core/AppVersion.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"
#include "economy/requirements/EconomyRequirements.h"
#include "engine/core/Log.h"

namespace {

// The save manager and the key registry are shared by the whole process, so both are emptied
// before and after each test. Otherwise a record or key from one test would still be there in the
// next.
class EconomyRequirements : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        // Has to come before the first use of record(), which dereferences the player data without
        // a check.
        SaveManager::Init(std::make_unique<PlayerData>());
        RequirementKeys::Clear();
        // The function reads daysPlayed when a requirement is checked, not now. It holds a pointer
        // to this fixture, so TearDown clears the keys before the fixture is gone.
        RegisterEconomyRequirements([this] { return daysPlayed; });
    }
    void TearDown() override {
        RequirementKeys::Clear();
        SaveManager::ResetStateForTests();
        engine::Log::SetEcho(true);
    }
    static PlayerData& record() { return *SaveManager::playerData(); }
    int daysPlayed = 5;
};

TEST_F(EconomyRequirements, EachKeyReadsItsQuantity) {
    record().currentLevelPlayed = 30;
    record().totalLogoCollected = 4;
    // one_of_hint_owned passes when at least one single count meets the comparison. With 3, 0 and
    // 1 the zero satisfies = 0, while > 3 fails although the sum is 4.
    record().currentAmulet = std::vector<int32_t>{3, 0, 1};
    // The list is read by room: living_room has 7 and front_porch 3. reading_room lies past the
    // end and counts as level 1.
    record().playerLevel = std::vector<int32_t>{7, 3};
    // item_col looks at the type as well as the name: Glue is held nine times but as a material,
    // so it does not count.
    record().storageItems = std::vector<StorageItem>{{StorageItemType::ItemCollection, "Teapot", 0, 2},
                                                     {StorageItemType::Material, "Glue", 0, 9}};
    struct Case {
        const char* text;
        bool passes;
    } cases[] = {
        {"game_level:>= 30", true},
        {"game_level:= 29", false},
        {"total_logo_found:> 3", true},
        {"total_days_played:>= 6", false},
        {"total_days_played:= 5", true},
        {"one_of_hint_owned:= 0", true},
        {"one_of_hint_owned:> 3", false},
        {"player_level:front_porch >= 3", true},
        {"player_level:living_room < 7", false},
        {"player_level:reading_room = 1", true},
        {"item_col:Teapot", true},
        {"item_col:Glue", false},
        {"ads_available:Helper", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::CheckRequirements(0, c.text), c.passes) << c.text;
    EXPECT_TRUE(Utilities::CheckRequirements(0, "game_version:" + ApplicationVersion()));
    EXPECT_FALSE(Utilities::CheckRequirements(0, "game_version:0.0.0-none"));

    // No count is 0 any more, so the second requirement fails. The level requirement still passes,
    // which shows that every requirement in a list must hold.
    record().currentAmulet = std::vector<int32_t>{3, 2, 1};
    EXPECT_FALSE(Utilities::CheckRequirements(0, std::vector<std::string>{"game_level:>= 30", "one_of_hint_owned:= 0"}));
}

TEST_F(EconomyRequirements, ContentErrorsReachTheCaller) {
    // A missing operator, an unknown room, a value that is no number, a missing comparison and an
    // unknown kind of ad all throw. Returning false would make a typing error in the content look
    // like a requirement not met yet.
    for (const char* text : {"game_level:30", "player_level:attic >= 1", "player_level:front_porch >= x",
                             "player_level:front_porch", "ads_available:Rewarded"})
        EXPECT_THROW(Utilities::CheckRequirements(0, text), std::invalid_argument) << text;
}

TEST_F(EconomyRequirements, ProgressShowsHeldOverNeeded) {
    record().totalLogoCollected = 4;
    record().playerLevel = std::vector<int32_t>{7, 3};
    EXPECT_EQ(Utilities::GetRequirementProgress("total_logo_found:>= 10"), "4/10");
    EXPECT_EQ(Utilities::GetRequirementProgress("player_level:front_porch >= 5"), "3/5");
    // A key without a number shows 0/1 or 1/1 style progress from ownership; this record holds no
    // Teapot, as each test starts with a new one.
    EXPECT_EQ(Utilities::GetRequirementProgress("item_col:Teapot"), "0/1");
}

TEST_F(EconomyRequirements, TheKeysOthersOwnAreLeftToThem) {
    // Registering the economy's keys must leave these names free, because other subsystems answer
    // for them.
    for (const char* key : {"decor_bought", "dialogue_shown", "chained_specialoffer", "currentscene",
                            "complete_achievement", "features_unlocked", "not_in_cooldown", "session_play_count"})
        EXPECT_FALSE(RequirementKeys::IsRegistered(key)) << key;
}

TEST_F(EconomyRequirements, EveryShippedRequirementCellEvaluates) {
    // Must run before the loop, so that cells using keys owned elsewhere have something to answer
    // them.
    shipped::RegisterStandInOwnerKeys();
    record().dialogueShowed = std::vector<bool>(10, false);
    int evaluated = 0;
    std::set<std::string> keys;
    for (const auto& cell : shipped::RequirementCells()) {
        for (const std::string& requirement : cell.requirements) {
            SCOPED_TRACE(cell.table + ": " + requirement);
            EXPECT_NO_THROW(Utilities::CheckRequirements(cell.roomIdx, requirement));
            ++evaluated;
            // Only the part before the first colon is the key. A requirement without a colon is
            // still evaluated but adds no key.
            if (const auto colon = requirement.find(':'); colon != std::string::npos)
                keys.insert(requirement.substr(0, colon));
        }
    }
    // Guards against an empty or nearly empty set of cells, with which the loop above would pass
    // without checking anything.
    EXPECT_GT(evaluated, 100);
    // Offer row 4 waits on a key no subsystem has: it never passes.
    EXPECT_EQ(keys.count("gem_package_opened"), 1u);
    // Together with the loop above, this shows that an unregistered key is answered without an
    // exception.
    EXPECT_FALSE(RequirementKeys::IsRegistered("gem_package_opened"));
}

TEST_F(EconomyRequirements, EveryShippedRewardCellParsesOrIsAKnownGap) {
    record().roomUnlocked = std::vector<bool>{true, true, true, true};
    // The tables the game grants from must parse, packages apart (they are
    // left to the offers that sell them). The tables no code reads name
    // goods the language has no recogniser for (tokens, passes, the items
    // of customer requests); those may only fail with the language's own
    // not-found error, never anything else.
    const std::set<std::string> granted{"Shop", "SpecialOfferData", "PlayerLevel"};
    std::map<std::string, int> parsed, unknown;
    // A fixed seed makes the draws repeatable. The generator is shared by all cells, so their
    // order affects what each one draws.
    engine::Random random(1);
    for (const auto& cell : shipped::RewardCells()) {
        SCOPED_TRACE(cell.table + ": " + cell.text);
        try {
            Utilities::ParseRegular(cell.text, cell.format, nullptr, random);
            ++parsed[cell.table];
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument is caught, and its text must start with the not-found
            // message. A malformed amount or another kind of exception therefore fails the test
            // instead of counting as a known gap.
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("Reward Not Found!\nReward Text: ")) << message;
            const bool package = cell.text.find("package") != std::string::npos;
            // A reward may stay unknown in two cases: its text names a package, or its table is
            // not one of the granted ones.
            EXPECT_TRUE(package || !granted.count(cell.table)) << "a granted table names a reward nobody knows";
            ++unknown[cell.table];
        }
    }
    // Looking up a table that gave no cells creates a 0, so a table that went missing fails here,
    // as does one in which nothing parsed.
    for (const char* table : {"Shop", "SpecialOfferData", "PlayerLevel", "TreasureChest", "VIPData", "NPCData",
                              "ItemCollectionData", "DailyBonus"})
        EXPECT_GT(parsed[table], 0) << table;
    // Stricter than the check in the loop: Shop may not contain even an unparsed package.
    EXPECT_EQ(unknown["Shop"], 0);
}

}  // namespace
