/*
 * Tests how a round picks the names to find and the pack of items it plays with. A walk goes round
 * the eligible names from a kept position, takes as many as wanted and returns the position for
 * the next round. The scene builder uses it on real lists, with exceptions for the first level and
 * for debug rounds. The last tests cover the pack letter, the paths made from it and the
 * developer's scene test.
 */
#include <set>

#include "core/player/RecordTypes.h"
#include "hidden_object/rules/HOListing.h"
#include "hidden_object/rules/HOSceneDescription.h"
#include "tests/hidden_object/HORulesFixture.h"

namespace {

using Listing = HORulesTest;

TEST_F(Listing, WalkTakesEachEligibleNameOnceWithinOneLap) {
    struct Case {
        const char* what;
        std::vector<bool> eligible;
        int start;
        int listed;
        std::vector<int> taken;
        int next;
        bool short_;
    };
    const std::vector<bool> all5(5, true);
    // The start is wrapped into the list first: 27 on five names becomes 2, and -1 becomes 4. The
    // next position is the one after the last name taken, again wrapped, so 3, 4, 0 leaves 1. The
    // walk ends after one lap, which keeps a name from being taken twice when too few are
    // eligible.
    const Case cases[] = {
        {"from the kept position", all5, 1, 3, {1, 2, 3}, 4, false},
        {"wraps at the end", all5, 3, 3, {3, 4, 0}, 1, false},
        {"ends on the count", all5, 2, 3, {2, 3, 4}, 0, false},
        {"start past the end (shared by packs)", all5, 27, 2, {2, 3}, 4, false},
        {"negative start", all5, -1, 1, {4}, 0, false},
        {"skips ineligible", {true, false, true, false, true}, 1, 2, {2, 4}, 0, false},
        {"none eligible", {false, false, false}, 0, 1, {}, 0, true},
        {"too few eligible", {false, true, false, true}, 0, 3, {1, 3}, 0, true},
        {"no names", {}, 4, 1, {}, 0, true},
        {"nothing wanted", all5, 2, 0, {}, 2, false},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so that a message from a short row cannot count for a
        // later one.
        engine::LogCapture log;
        HOListingWalk walk = HOListing::Walk(c.eligible, c.start, c.listed);
        EXPECT_EQ(walk.taken, c.taken) << c.what;
        EXPECT_EQ(walk.lastListedIndex, c.next) << c.what;
        EXPECT_EQ(walk.shortOfNames, c.short_) << c.what;
        EXPECT_EQ(log.Contains("content error"), c.short_) << c.what;
    }
}

TEST_F(Listing, EligibilityOfMultiInstanceNames) {
    // The first argument is the number of instances. A single one can be listed; several need an
    // item hunt, or classic play with words, and none at all is refused even there.
    EXPECT_TRUE(HOListing::IsEligible(1, HOGameMode::Memory, HOSearchMode::Picture));
    EXPECT_TRUE(HOListing::IsEligible(3, HOGameMode::ItemHunt, HOSearchMode::Picture));
    EXPECT_TRUE(HOListing::IsEligible(3, HOGameMode::Classic, HOSearchMode::Word));
    EXPECT_FALSE(HOListing::IsEligible(3, HOGameMode::Classic, HOSearchMode::Picture));
    EXPECT_FALSE(HOListing::IsEligible(3, HOGameMode::Memory, HOSearchMode::Word));
    EXPECT_FALSE(HOListing::IsEligible(0, HOGameMode::ItemHunt, HOSearchMode::Word));
}

// Makes distinct names n0, n1 and so on, so that a listed name tells its position in the list.
XML_HOItemsData Names(int count) {
    XML_HOItemsData list;
    for (int i = 0; i < count; ++i) list.item.push_back({"n" + std::to_string(i) + ",nm", 0, 0});
    return list;
}

// Gives each entry a size, so none is skipped for a missing sprite.
HOSpriteSizeLookup AnySize() {
    return [](std::string_view) -> std::optional<engine::Vector2> { return engine::Vector2{50, 50}; };
}

TEST_F(Listing, ItemHuntPastTheEndListsTheSpecialObject) {
    // Level 9: an item hunt in a scene whose kept position came from its
    // 20-name packs; the hunt pack has two names.
    XML_HOItemsData list;
    list.item.push_back({"chair,nm", 0, 0});
    for (int i = 1; i <= 20; ++i) list.item.push_back({"star_" + std::to_string(i) + ",nm,mul", 0, 0});
    HOSceneBuildInput input{HOGameMode::ItemHunt, HOSearchMode::Picture, 9, 1, 17, false};
    engine::Random random(4);
    auto scene = HOSceneBuilder::Build(list, AnySize(), input, random);
    // The kept position 17 wraps to 17 mod 2 = 1, which is star, behind chair. The position after
    // it wraps to 0.
    EXPECT_EQ(scene.listedItems, std::vector<std::string>{"star"});
    EXPECT_EQ(scene.VisibleCount("star"), 20);
    // Listing the one name marks all twenty of its instances, so finding any star counts.
    for (int i : scene.Request("star")->items) EXPECT_TRUE(scene.objects[static_cast<std::size_t>(i)].listed);
    EXPECT_EQ(HOGameplayManager::lastListedIndex, 0);
}

TEST_F(Listing, TooFewNamesCapsTheListedCount) {
    HOSceneBuildInput input{HOGameMode::Classic, HOSearchMode::Picture, 20, 14, 0, false};
    engine::Random random(4);
    auto scene = HOSceneBuilder::Build(Names(9), AnySize(), input, random);
    // Fourteen were asked for, but the count is lowered to the nine names there are, so the round
    // can still be finished.
    EXPECT_EQ(scene.listedCount, 9);
    std::set<std::string> unique(scene.listedItems.begin(), scene.listedItems.end());
    EXPECT_EQ(unique.size(), 9u);
}

TEST_F(Listing, LevelOneFixedPositionsNeedSeventeenNamesAndTen) {
    engine::Random random(8);
    HOSceneBuildInput input{HOGameMode::Classic, HOSearchMode::Picture, 1, 10, 0, false};
    auto scene = HOSceneBuilder::Build(Names(18), AnySize(), input, random);
    std::vector<std::string> expected;
    for (int p : HOListing::LevelOneFixedPositions()) expected.push_back("n" + std::to_string(p));
    // Order matters as well: the names have to come out in the order of the fixed positions.
    EXPECT_EQ(scene.listedItems, expected);

    // Sixteen names: the walk's own (shuffled) choice, never position 16.
    auto small = HOSceneBuilder::Build(Names(16), AnySize(), input, random);
    EXPECT_EQ(small.listedItems.size(), 10u);
    // All three conditions are needed: level 1, at least 17 names and a listed count of 10. Each
    // refusal here breaks one of them.
    EXPECT_FALSE(HOListing::UsesLevelOneFixedPositions(1, 17, 8));
    EXPECT_FALSE(HOListing::UsesLevelOneFixedPositions(2, 20, 10));
    EXPECT_TRUE(HOListing::UsesLevelOneFixedPositions(1, 17, 10));
}

TEST_F(Listing, DebugRoundsListEveryEligibleName) {
    HORoundOptions::debugMode = true;
    HOSceneBuildInput input{HOGameMode::Classic, HOSearchMode::Picture, 30, 3, 0, false};
    engine::Random random(8);
    auto scene = HOSceneBuilder::Build(Names(7), AnySize(), input, random);
    // The wanted count of 3 is passed over and all seven names are listed.
    EXPECT_EQ(scene.listedItems.size(), 7u);
}

TEST_F(Listing, PacksAlternateAndHuntsUseC) {
    // One flag per scene, HO5 using index 4. A call reads the flag, false giving A and true B, and
    // then flips it, so the calls below depend on their order.
    RecordList<bool> toggles = std::vector<bool>(15, false);
    EXPECT_EQ(HOListing::PickPack(3, "HO5", HOGameMode::Classic, toggles), "A");
    EXPECT_EQ(HOListing::PickPack(4, "HO5", HOGameMode::Classic, toggles), "B");
    EXPECT_EQ(HOListing::PickPack(5, "HO5", HOGameMode::Classic, toggles), "A");
    EXPECT_EQ(HOListing::PickPack(6, "HO5", HOGameMode::ItemHunt, toggles), "C");
    EXPECT_FALSE((*toggles)[4]);  // the hunt flipped it too
    // Without the flip made by the hunt, this would be B.
    EXPECT_EQ(HOListing::PickPack(7, "HO5", HOGameMode::Classic, toggles), "A");
    // Decor has no flag and stays on A, even in a hunt. HO15 uses the last of the fifteen flags;
    // HO16 lies past them and falls back to A with a log line.
    EXPECT_EQ(HOListing::PickPack(0, "Decor", HOGameMode::ItemHunt, toggles), "A");
    EXPECT_EQ(HOListing::PickPack(2, "HO15", HOGameMode::Classic, toggles), "A");
    engine::LogCapture log;
    EXPECT_EQ(HOListing::PickPack(2, "HO16", HOGameMode::Classic, toggles), "A");
    EXPECT_TRUE(log.Contains("no pack toggle"));

    EXPECT_EQ(HOListing::ItemListPath("HO3", "A", 4, false), "HO/HO3_data_A");
    // Decor takes no pack letter, while HO3 at level 0 keeps its own when the last argument is
    // true.
    EXPECT_EQ(HOListing::ItemListPath("Decor", "A", 0, false), "HO/Decor_data");
    EXPECT_EQ(HOListing::ItemListPath("HO3", "B", 0, true), "HO/HO3_data_B");
    EXPECT_EQ(HOListing::SpriteFolder("HO3", "A", 4, false), "HiddenObjectScene/HO Item/3_A");
    EXPECT_EQ(HOListing::SpriteFolder("Decor", "A", 0, false), "HiddenObjectScene/HO Item/Decor");
    // Scene numbers start at 1 and indexes at 0; a name without a number gives no index.
    EXPECT_EQ(HOListing::SceneIndexFromName("HO12"), 11);
    EXPECT_FALSE(HOListing::SceneIndexFromName("Decor"));
}

TEST_F(Listing, TheDeveloperSceneTestPlaysTheChosenPackOrOneByTheLevel) {
    // The levels run through the packs in blocks of fifteen and start over after C: 45 / 15 = 3,
    // which is A again. A known choice wins over the level, so level 40 plays A when A is chosen,
    // but C, its own block, when D is.
    const struct { int level; const char* chosen; const char* pack; } cases[] = {
        {0, "", "A"}, {14, "", "A"}, {15, "", "B"}, {29, "", "B"}, {30, "", "C"}, {45, "", "A"},
        {3, "C", "C"}, {40, "A", "A"}, {40, "D", "C"},  // an unknown choice counts as none
    };
    for (const auto& c : cases) EXPECT_EQ(HOListing::TestScenePack(c.level, c.chosen), c.pack) << c.level << c.chosen;
}

}  // namespace
