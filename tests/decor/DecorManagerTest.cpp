// The decor catalogue from the shipped table and the ownership masks: what
// a purchase, a use, an unlock and a repaired save do to the record.
#include <gtest/gtest.h>

#include "DecorFixture.h"

#include "core/save/ContentCounts.h"
#include "core/save/DecorCatalogue.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"
#include "decor/DecorManager.h"
#include "decor/DecorRequirements.h"
#include "engine/core/Log.h"

namespace {

using DecorManagerTest = DecorFixture;

// Checks the shipped table room by room and compares the manager with the lower-level readers of
// the same data. A difference between them would give record arrays of the wrong length for the
// categories they hold.
TEST_F(DecorManagerTest, ShippedCatalogueHasItsRoomsInTableOrder) {
    struct Room {
        int room, categories;
        const char *first, *last;
    };
    for (const Room& c : {Room{0, 19, "floor", "speaker"}, Room{1, 18, "doormat", "statue"},
                          Room{2, 13, "window", "chandelier"}, Room{3, 14, "armchairs", "wall_art"}}) {
        SCOPED_TRACE(c.room);
        const auto& names = DecorManager::DECOR_NAMES.at(c.room);
        ASSERT_EQ(DecorManager::GetTotalDecorCount(c.room), c.categories);
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
        // What the layers below read agrees with the manager.
        EXPECT_EQ(Utilities::GetDecorNames(c.room), names);
        EXPECT_EQ(ContentCounts::DecorCategoryNameCount(c.room), c.categories);
        EXPECT_EQ(static_cast<int>(record().decorItemBought->at(c.room).size()), c.categories);
        for (int category = 0; category < c.categories; ++category) {
            EXPECT_EQ(manager.DECOR_OPTIONS_COUNT.at(c.room).at(category), (std::vector<int>{0, 1, 2}));
            EXPECT_EQ(ContentCounts::DecorOptionsCount(c.room, category), 3);
        }
        // Counts variants, not categories: 19 categories with three variants each make 57 for the
        // living room.
        EXPECT_EQ(manager.GetTotalDecorCountOfRoom(c.room), 3 * c.categories);
    }
    // Lookups outside the table answer softly: an unknown room has 0 categories and an unknown
    // name gives -1. A display name with capitals and a space still finds its category.
    EXPECT_EQ(DecorManager::GetTotalDecorCount(4), 0);
    EXPECT_EQ(manager.GetDecorCategoryIdxFromName("Table Lamp"), 9);
    EXPECT_EQ(manager.GetDecorCategoryIdxFromName("piano"), -1);
    // A new record shows the first tier only: the categories without requirements.
    const auto& open = record().decorCategoryUnlocked->at(0);
    EXPECT_TRUE(open[0] && open[1] && open[2]);
    EXPECT_FALSE(open[3]);
}

TEST_F(DecorManagerTest, CatalogueSkipsUnpricedRowsAndNamesCategoriesByFirstRow) {
    // Copies of a real row fill the columns the test does not care about; the helper then
    // overwrites the five that decide the outcome.
    std::vector<DecorDataRow> rows(5, DecorData::Instance().Rows.front());
    auto set = [&](int i, int room, int category, int option, const char* name, const char* currency) {
        rows[i].RoomIdx_ = room;
        rows[i].CategoryIdx_ = category;
        rows[i].OptionsIdx_ = option;
        rows[i].Category_ = name;
        rows[i].Currency_ = currency;
    };
    set(0, 0, 0, 0, "Table Lamp", "money");
    set(1, 0, 0, 1, "", "money");
    set(2, 0, 1, 0, "Rug", "");  // not for sale: not in the catalogue
    set(3, 0, 1, 0, "Wall Art", "craft");
    set(4, 2, 0, 0, "Sofa", "money");
    // Row 1 has no name but adds variant 1 to the category row 0 named. Row 2 has no currency and
    // is left out, so category 1 takes its name from row 3. Names come out in lower case with
    // underscores.
    const DecorCatalogue catalogue = DecorCatalogue::FromRows(rows);
    EXPECT_EQ(catalogue.Names(0), (std::vector<std::string>{"table_lamp", "wall_art"}));
    EXPECT_EQ(catalogue.Variants(0, 0), (std::vector<int>{0, 1}));
    EXPECT_EQ(catalogue.Variants(0, 1), (std::vector<int>{0}));
    EXPECT_EQ(catalogue.Names(2), (std::vector<std::string>{"sofa"}));
    // Room 1 has no rows although room 2 does, so a gap reads as empty, just like room 7, which
    // lies beyond the table.
    EXPECT_TRUE(catalogue.Names(1).empty());
    EXPECT_TRUE(catalogue.Variants(7, 0).empty());
}

// The bought mask holds one bit per variant, and a new purchase replaces the old bit: variant 0
// gives 1, and variant 2 then gives 4, not 5. The first-purchase hook fires once per category,
// while a save is asked for each time.
TEST_F(DecorManagerTest, BuyingReplacesTheBoughtVariantAndCountsOnlyTheFirst) {
    ASSERT_TRUE(manager.Build(0, 4, 0));
    EXPECT_EQ(firstPurchases, 1);
    ASSERT_TRUE(manager.Build(0, 4, 2));
    EXPECT_EQ(bought(0, 4), 4);
    EXPECT_FALSE(manager.IsOwned(4, 0));
    EXPECT_TRUE(manager.IsOwned(4, 2));
    EXPECT_EQ(manager.GetBoughtDecorCount(4), 1);
    EXPECT_EQ(firstPurchases, 1);
    EXPECT_EQ(level(0, 4), 0) << "a purchase does not put the variant in use";
    EXPECT_EQ(saves, 2);

    int events = 0;
    // The handler runs during the purchase itself, so the count is complete when the call returns.
    manager.DecorItemOwned.Subscribe([&](DecorManager*, int category, int variant, bool owned) {
        EXPECT_EQ(category, 5);
        EXPECT_EQ(variant, 1);
        EXPECT_TRUE(owned);
        ++events;
    });
    manager.Build(0, 5, 1);
    EXPECT_EQ(events, 1);
}

TEST_F(DecorManagerTest, BuildAndUseRefuseWhatTheCatalogueLacks) {
    struct Case {
        int room, category, variant;
    };
    // Each row is wrong in one way. Variant 3 is one past the last, 31 would hit the sign bit of
    // the mask, and 32 would be a shift wider than the integer, which is undefined. Category 19
    // and room 4 are one past their ends.
    for (const Case& c : {Case{0, -1, 0}, Case{0, 0, 32}, Case{0, 0, 31}, Case{0, 0, 3}, Case{0, 0, -1},
                          Case{0, 19, 0}, Case{4, 0, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.room << " " << c.category << " " << c.variant);
        EXPECT_FALSE(manager.Build(c.room, c.category, c.variant));
        EXPECT_FALSE(manager.Buy(c.room, c.category, c.variant));
        // Using a variant takes no room and acts on the current one, room 0. For the row with room
        // 4 it would be asked for category 0, variant 0, which does exist.
        if (c.room == 0) {
            EXPECT_FALSE(manager.Use(c.category, c.variant));
        }
    }
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(firstPurchases, 0);
    // The whole table is scanned, so a refused call that wrote to some other cell would be noticed
    // as well.
    for (const auto& room : *record().decorItemBought)
        for (int mask : room) EXPECT_EQ(mask, 0);
    for (const auto& room : *record().decorItemLevel)
        for (int variant : room) EXPECT_EQ(variant, 0);
}

// Variant 1 is bit 1, so the mask of room 2 becomes 2. Ownership asked without a room refers to
// the current room, which is why the same pair is not owned there but is with room 2 given.
TEST_F(DecorManagerTest, AGrantForAnotherRoomTouchesOnlyThatRoomsMask) {
    ASSERT_TRUE(manager.Buy(2, 3, 1));
    EXPECT_EQ(bought(2, 3), 2);
    EXPECT_EQ(bought(0, 3), 0);
    EXPECT_EQ(level(2, 3), 0);
    EXPECT_FALSE(manager.IsOwned(3, 1)) << "the current room is the living room";
    EXPECT_TRUE(manager.IsOwned(3, 1, 2));
}

// Level 0 is also what an untouched record holds, so it cannot tell "variant 0 in use" from
// "nothing yet". The purchase of variant 0 decides: before it the answer is -1, afterwards 0.
TEST_F(DecorManagerTest, VariantsToDrawFollowTheLevelAndVariantZerosPurchase) {
    EXPECT_EQ(manager.GetVariants().size(), 19u);
    EXPECT_EQ(manager.GetVariants()[0], -1);
    manager.Build(0, 0, 0);
    EXPECT_EQ(manager.GetVariants()[0], 0);
    manager.Build(0, 1, 2);
    manager.Use(1, 2);
    // This purchase replaces the bit of variant 2, yet variant 2 is still drawn, because a level
    // above 0 is followed as it stands.
    manager.Build(0, 1, 1);  // bought later, not in use
    EXPECT_EQ(manager.GetVariants()[1], 2);
    EXPECT_EQ(manager.GetVariantInUse(1), 2);
}

// Asking whether a variant is unlocked also writes its bit once the requirements are met. The
// record then answers by itself, so losing a requirement later does not lock the variant again.
TEST_F(DecorManagerTest, UnlocksAreRecordedOnceAndOutliveTheirRequirements) {
    // The clock needs floor, wallpaper and window bought.
    EXPECT_FALSE(manager.IsUnlocked(0, 3, 0));
    EXPECT_EQ(unlocked(0, 3), 0);
    for (int category : {0, 1, 2}) manager.Build(0, category, 0);
    EXPECT_TRUE(manager.IsUnlocked(0, 3, 0));
    EXPECT_EQ(unlocked(0, 3), 1);
    EXPECT_EQ(saves, 3) << "an unlock waits for the next save";
    // Takes the floor purchase away behind the manager's back. The clock stays open because its
    // bit is already recorded.
    bought(0, 0) = 0;
    EXPECT_TRUE(manager.IsUnlocked(0, 3, 0));
    EXPECT_TRUE(manager.IsCategoryUnlocked(0, 3));
    EXPECT_TRUE(manager.IsUnlocked(0, 0, 1)) << "the first tier has no requirements";

    // The hook opens everything for the moment but leaves no bit, so turning it off again would
    // not leave permanent unlocks behind.
    unlockAll = true;
    EXPECT_TRUE(manager.IsUnlocked(0, 18, 2));
    EXPECT_EQ(unlocked(0, 18), 0);
}

TEST_F(DecorManagerTest, BitThirtyOneNeverReadsAsSet) {
    // Sets just the top bit, which makes the stored integer negative. It stands for no variant, so
    // the category must count as not bought.
    bought(0, 0) = static_cast<int>(0x80000000u);
    unlocked(0, 0) = static_cast<int>(0x80000000u);
    EXPECT_FALSE(manager.IsOwned(0, 31));
    EXPECT_EQ(manager.GetBoughtDecorCount(0), 0);
}

TEST_F(DecorManagerTest, BoughtCountsCountCategoriesNotVariants) {
    // Variants 0, 1 and 2 take turns, so the count cannot depend on one particular bit. The extra
    // purchase in category 0 replaces its variant, and the total stays 19.
    for (int category = 0; category < 19; ++category) manager.Build(0, category, category % 3);
    manager.Build(0, 0, 1);
    EXPECT_EQ(manager.GetBoughtDecorCount(), 19);
    EXPECT_EQ(manager.GetBoughtDecorCountOfRoom(1), 0);
    EXPECT_EQ(manager.GetBoughtDecorCount(0, 0), 1);
}

// A stored level may be a variant from 0 to 2 or -1 for none; anything else becomes -1. The return
// value tells whether something was changed, so -1 is left alone and reports false, while -5 and
// 40 report true.
TEST_F(DecorManagerTest, ARepairedSaveFallsBackToTheLivingRoomAndNoVariant) {
    struct Case {
        int room, category, levelIn, levelOut;
        bool changed;
    };
    for (const Case& c : {Case{0, 0, 2, 2, false}, Case{0, 0, 3, -1, true}, Case{1, 17, -5, -1, true},
                          Case{3, 13, 40, -1, true}, Case{2, 0, -1, -1, false}}) {
        SCOPED_TRACE(testing::Message() << c.room << " " << c.levelIn);
        // Each case leaves a valid level behind, so a later case can report a change only for its
        // own value.
        level(c.room, c.category) = c.levelIn;
        EXPECT_EQ(manager.RepairRecord(record()), c.changed);
        EXPECT_EQ(level(c.room, c.category), c.levelOut);
    }
    // Room 4 is one past the last room. An unknown room falls back to 0, while the last valid
    // room, 3, is kept and reports no change.
    for (int room : {4, 99, -1}) {
        record().currentRoom = room;
        EXPECT_TRUE(manager.RepairRecord(record()));
        EXPECT_EQ(record().currentRoom, 0);
    }
    record().currentRoom = 3;
    EXPECT_FALSE(manager.RepairRecord(record()));
    EXPECT_EQ(record().currentRoom, 3);
}

TEST_F(DecorManagerTest, MaterialsAndPricesComeFromTheTables) {
    // Prices are asked by category and variant in the current room, here the floor at 100 and the
    // window at 150.
    EXPECT_FLOAT_EQ(manager.GetPrice(0, 0), 100.0f);
    EXPECT_FLOAT_EQ(manager.GetPrice(2, 0), 150.0f);
    // The shipped decor is priced in coins only.
    EXPECT_EQ(manager.GetTotalCraftDecor(0), 0);
    // A variant that asks for no materials counts as having enough, so an empty requirement never
    // blocks a purchase.
    EXPECT_TRUE(manager.HasEnoughMaterialsFor(0, 0));
}

}  // namespace
