// Room and decor questions over the player record and the decor table.
#include <gtest/gtest.h>

#include "content/generated/DecorData.h"
#include "content/generated/ItemCollection.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

// Checks the decor purchase question, the list of unlocked rooms and the deep copy against a
// player record held globally by SaveManager. SetUp installs a fresh record in which variants 0 to
// 2 of room 0 are unlocked, owned and affordable, so a decor test changes a few fields through
// Mask and record() and then asks again. The record is reset before and after each fixture test
// because the helpers read it without being handed it. The last two tests do without the fixture:
// one looks up items by name, the other asks with no record installed.
class RoomsAndDecor : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        SaveManager::Init(std::make_unique<PlayerData>());
        record().currentRoom = 0;
        // Every category of the living room: variants 0..2 unlocked and owned.
        categories = DecorQueries::FromRecord().categoryCount(0);
        // The tests edit categories 0 and 1, so a room with a single category stops here.
        ASSERT_GT(categories, 1);
        for (int c = 0; c < categories; ++c) {
            Mask(record().decorItemUnlocked, c) = 0b111;
            Mask(record().decorItemBought, c) = 0b111;
        }
        record().totalCoins = 1e9;
    }
    void TearDown() override {
        SaveManager::ResetStateForTests();
        engine::Log::SetEcho(true);
    }
    static PlayerData& record() { return *SaveManager::playerData(); }
    // Returns a reference into room 0's list, grown with zero masks if the category has no entry
    // yet. Use it at once, since a later call that grows the same list can leave it dangling. Bit
    // n stands for variant n: 0b101 means variants 0 and 2.
    static int32_t& Mask(RecordList<std::vector<int32_t>>& masks, int category) {
        auto& room = masks.value().at(0);
        if (static_cast<int>(room.size()) <= category) room.resize(category + 1);
        return room[category];
    }
    static float PriceOf(int category, int variant) {
        for (const DecorDataRow& row : DecorData::Instance().Rows)
            if (row.RoomIdx_ == 0 && row.CategoryIdx_ == category && row.OptionsIdx_ == variant) return row.Price_;
        // This marks the test as failed without stopping it; the 0 below only lets the caller
        // carry on.
        ADD_FAILURE() << "no decor row for " << category << "/" << variant;
        return 0;
    }
    int categories = 0;
};

TEST_F(RoomsAndDecor, NothingToBuyWhenEveryUnlockedVariantIsOwned) {
    EXPECT_FALSE(Utilities::canBoughtDecor());
}

TEST_F(RoomsAndDecor, UnownedUnlockedVariantNeedsItsFullPrice) {
    Mask(record().decorItemBought, 1) = 0b101;  // category 1, variant 1 not owned
    const float price = PriceOf(1, 1);
    record().totalCoins = price - 1;
    EXPECT_FALSE(Utilities::canBoughtDecor());
    // Exactly the price is enough, while one coin less was refused above.
    record().totalCoins = price;
    EXPECT_TRUE(Utilities::canBoughtDecor());
}

TEST_F(RoomsAndDecor, LockedVariantsDoNotCount) {
    // The coins stay at 1e9, so only the lock can make the answer false.
    Mask(record().decorItemUnlocked, 1) = 0b001;
    Mask(record().decorItemBought, 1) = 0b001;  // variants 1 and 2 neither unlocked nor owned
    EXPECT_FALSE(Utilities::canBoughtDecor());
}

TEST_F(RoomsAndDecor, OwnershipIsThatOfTheCurrentRoom) {
    Mask(record().decorItemBought, 0) = 0b011;
    record().currentRoom = 1;  // the other room's masks are untouched
    record().totalCoins = 0;
    EXPECT_FALSE(Utilities::canBoughtDecor());
}

TEST_F(RoomsAndDecor, QueriesCanBeHandedIn) {
    DecorQueries queries = DecorQueries::FromRecord();
    // Unlocking and coins are still answered from the record, so replacing ownership alone is
    // enough to turn the answer to true.
    queries.isOwned = [](int, int) { return false; };
    EXPECT_TRUE(Utilities::canBoughtDecor(queries));
    queries.hasAmount = [](double) { return false; };
    EXPECT_FALSE(Utilities::canBoughtDecor(queries));
}

TEST_F(RoomsAndDecor, UnlockedRoomsInAscendingOrder) {
    record().roomUnlocked = std::vector<bool>{true, false, true, true};
    EXPECT_EQ(Utilities::GetUnlockedRoomID(), (std::vector<int>{0, 2, 3}));
    record().roomUnlocked.reset();
    EXPECT_TRUE(Utilities::GetUnlockedRoomID().empty());
}

TEST_F(RoomsAndDecor, DeepCopyOfTheRecordSharesNothing) {
    PlayerData copy = Utilities::DeepCopy(record());
    copy.decorItemBought->at(0).at(0) = 0;
    copy.roomUnlocked->push_back(true);
    copy.playerName = "changed";
    EXPECT_EQ(Mask(record().decorItemBought, 0), 0b111);
    EXPECT_NE(record().roomUnlocked->size(), copy.roomUnlocked->size());
    EXPECT_NE(record().playerName, copy.playerName);
}

TEST(ItemCollectionByName, MatchesTheExactName) {
    const auto& rows = ItemCollection::Instance().Rows;
    ASSERT_FALSE(rows.empty());
    const std::string name = rows[1].Name_;
    // Comparing addresses shows that the result points at the table's own row, not at a copy.
    EXPECT_EQ(Utilities::GetItemCollectionByName(name), &rows[1]);
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A name without lower-case letters would equal its upper-case form and rightly be found, so
    // it is left out.
    if (upper != name) {
        EXPECT_EQ(Utilities::GetItemCollectionByName(upper), nullptr);
    }
    EXPECT_EQ(Utilities::GetItemCollectionByName("no such item"), nullptr);
}

TEST(NoRecord, QuestionsAnswerNothing) {
    SaveManager::ResetStateForTests();
    EXPECT_FALSE(Utilities::canBoughtDecor());
    EXPECT_TRUE(Utilities::GetUnlockedRoomID().empty());
}

}  // namespace
