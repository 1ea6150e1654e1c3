/*
 * Checks the item storage, where goods lie in stacks of 99 and a stack takes one slot. What finds
 * no room goes to a waiting list in the player record and moves in when an expansion or a removal
 * frees space. The fixture swaps the storage's hooks for recorders, so the tests can compare
 * saves, floating texts, info messages and count-change events with the state of the record. The
 * remaining tests cover name matching, refused input, slot arithmetic, the capacity limit and the
 * price of an expansion.
 */
#include <limits>

#include "core/save/PlayerDataJson.h"
#include "economy/ItemStorage.h"
#include "tests/economy/EconomyWorld.h"

namespace {

// Keeps the arguments of one count-changed event: count is the amount that moved and result is
// what the good holds afterwards.
struct CountChange {
    StorageItemType type;
    std::string name;
    int count;
    int result;
};

class StorageTest : public EconomyWorld {
protected:
    // The hooks and the event subscription take the place of the user interface and the save
    // system. They are set after the base set-up, and CountSaves ties the save requests to the
    // saves counter that the tests read.
    void SetUp() override {
        EconomyWorld::SetUp();
        storage.hooks.requestSave = CountSaves();
        storage.hooks.showFloatingText = [this](const std::string& text, engine::Vector2, engine::Color, int, float) {
            texts.push_back(text);
        };
        storage.hooks.showInfo = [this](const std::string& title, const std::string& message) {
            infos.push_back(title + "|" + message);
        };
        storage.StorageItemCountChanged.Subscribe([this](StorageItemType type, std::string name, int count, int result) {
            changes.push_back({type, name, count, result});
        });
    }
    // A storage of `capacity` slots holding the given goods.
    void Fill(int capacity, std::vector<StorageItem> items) {
        // Writes straight into the record, past AddItem, so it raises no event, asks for no save
        // and can build states that AddItem would not allow. The waiting list is left as it is.
        Record().storageCapacity = capacity;
        Record().storageItems = std::move(items);
    }

    ItemStorage storage;
    std::vector<std::string> texts;
    std::vector<std::string> infos;
    std::vector<CountChange> changes;
};

TEST_F(StorageTest, WhatDoesNotFitWaitsInTheRecordAndOnlyWhatWasStoredIsReported) {
    struct Case {
        const char* what;
        int capacity;
        std::vector<StorageItem> held;
        MaterialType good;
        int add;
        int stored;     // amount moved into the storage by the call
        int total;      // the good's count afterwards = the call's result
        int pending;    // waiting for room afterwards
        int slotsUsed;
    };
    using M = MaterialType;
    // Room is the rest of the last stack plus 99 for each free slot. With 2 slots and 50 Brick
    // there are 49 + 99 = 148 places, so of 200 added 148 are stored, the total is 198 and 52
    // wait.
    const Case cases[] = {
        {"30 free slots take 2970", 30, {}, M::Lumber, 2970, 2970, 2970, 0, 30},
        {"a full storage keeps a new good waiting", 30, {{StorageItemType::Material, "Lumber", 0, 2970}}, M::Nails, 1,
         0, 0, 1, 30},
        {"a full last stack keeps the same good waiting", 30, {{StorageItemType::Material, "Lumber", 0, 2970}},
         M::Lumber, 1, 0, 2970, 1, 30},
        {"the free room of the last stack needs no slot", 2, {{StorageItemType::Material, "Nails", 1, 150}}, M::Nails,
         48, 48, 198, 0, 2},
        {"a stack, a top-up, the rest waits", 2, {{StorageItemType::Material, "Brick", 2, 50}}, M::Brick, 200, 148,
         198, 52, 2},
        {"whole stacks onto a whole stack", 3, {{StorageItemType::Material, "Lumber", 0, 99}}, M::Lumber, 198, 198,
         297, 0, 3},
        {"no room at all", 1, {{StorageItemType::Material, "Iron", 3, 99}}, M::Iron, 10, 0, 99, 10, 1},
        {"a new good takes what fits", 2, {}, M::Paint, 250, 198, 198, 52, 2},
    };
    for (const Case& c : cases) {
        Fill(c.capacity, c.held);
        // The cases share one record, so goods still waiting from the case before would move in or
        // be counted here.
        Record().pendingStorageItems->clear();
        changes.clear();
        saves = 0;
        // AddItem returns the total now held and not the amount it stored. For a full storage that
        // is the old count, or 0 for a new good.
        EXPECT_EQ(storage.AddItem(c.good, c.add), c.total) << c.what;
        EXPECT_EQ(storage.GetItemCount(c.good), c.total) << c.what;
        EXPECT_EQ(storage.SlotsUsed(), c.slotsUsed) << c.what;
        const auto pending = storage.PendingItems();
        EXPECT_EQ(pending.empty() ? 0 : pending.front().count, c.pending) << c.what;
        // One save is expected even when nothing was stored, because the waiting list is part of
        // the record and must not be lost.
        EXPECT_EQ(saves, 1) << c.what << ": the storage or the waiting list changed";
        if (c.stored > 0) {
            ASSERT_EQ(changes.size(), 1u) << c.what;
            EXPECT_EQ(changes[0].count, c.stored) << c.what;
            EXPECT_EQ(changes[0].result, c.total) << c.what;
        } else {
            EXPECT_TRUE(changes.empty()) << c.what << ": nothing stored, nothing to report";
        }
    }
}

TEST_F(StorageTest, WaitingGoodsMoveInWhenRoomAppears) {
    // The one slot is full, so all three additions below go to the waiting list, where the two
    // lots of iron merge into 10 + 5 = 15.
    Fill(1, {{StorageItemType::Material, "Iron", 3, 99}});
    storage.AddItem(MaterialType::Iron, 10);
    storage.AddItem(MaterialType::Iron, 5);
    storage.AddItem(MaterialType::Paint, 150);
    ASSERT_EQ(storage.PendingItems().size(), 2u) << "one entry per good";
    EXPECT_EQ(storage.GetPendingCount(StorageItemType::Material, "Iron"), 15);

    changes.clear();
    // Two more slots make three. Iron grows to 99 + 15 = 114 and takes two of them, so Paint gets
    // a single stack of 99 and 51 of its 150 keep waiting.
    storage.ExpandStorage(2, false, false);
    EXPECT_EQ(storage.GetItemCount(MaterialType::Iron), 114);
    EXPECT_EQ(storage.GetItemCount(MaterialType::Paint), 99) << "the one slot the iron left";
    EXPECT_EQ(storage.GetPendingCount(StorageItemType::Material, "Paint"), 51);
    ASSERT_EQ(changes.size(), 2u);
    // Goods move in by the order in which they began to wait, so iron is reported first and Paint
    // second.
    EXPECT_EQ(changes[1].name, "Paint");
    EXPECT_EQ(changes[1].count, 99);

    // Taking out all the iron frees two slots. The 51 waiting Paint then join the 99, and 150 fit
    // into two stacks.
    storage.RemoveItem(MaterialType::Iron, 114);
    EXPECT_EQ(storage.GetItemCount(MaterialType::Paint), 150) << "a removal frees room too";
    EXPECT_TRUE(storage.PendingItems().empty());
}

TEST_F(StorageTest, WaitingGoodsSurviveARestartAndOldFilesLoadWithoutThem) {
    Fill(1, {{StorageItemType::Material, "Iron", 3, 99}});
    storage.AddItem(MaterialType::Iron, 10);
    // A trip through JSON text stands in for a restart, since that text is what carries the record
    // from one session to the next.
    const auto back = PlayerDataFromJson(PlayerDataToJson(Record()));
    ASSERT_TRUE(back && back->pendingStorageItems);
    ASSERT_EQ(back->pendingStorageItems->size(), 1u);
    EXPECT_EQ((*back->pendingStorageItems)[0].count, 10);
    EXPECT_EQ((*back->pendingStorageItems)[0].name, "Iron");

    const auto old = PlayerDataFromJson(R"({"storageCapacity":30,"storageItems":[]})");
    ASSERT_TRUE(old);
    // Parsing leaves the missing field unset. Init is the step that replaces it with an empty
    // list, so code that runs after Init may dereference it.
    EXPECT_FALSE(old->pendingStorageItems);
    SaveManager::Init(std::make_unique<PlayerData>(*old));
    ASSERT_TRUE(Record().pendingStorageItems);
    EXPECT_TRUE(Record().pendingStorageItems->empty());
}

TEST_F(StorageTest, TheFloatingTextShowsOnlyWhatWasStored) {
    Fill(2, {{StorageItemType::Material, "Brick", 2, 50}});
    storage.AddItem(StorageItemType::Material, "Brick", 200, 0, true, {});
    // Nothing of the 7 fits, so this call shows no text. The removal of 8 then frees room for
    // waiting bricks, and their moving in shows no text either.
    storage.AddItem(StorageItemType::Material, "Brick", 7, 0, true, {});
    storage.RemoveItem(StorageItemType::Material, "Brick", 8, true, {});
    EXPECT_EQ(texts, (std::vector<std::string>{"+ 148 <sprite name=\"brick\">", "- 8 <sprite name=\"brick\">"}));
}

TEST_F(StorageTest, NamesAreSpacedAndMatchedIgnoringCase) {
    storage.AddItem(StorageItemType::WishlistItem, "Old Coins", 2);
    // Spaces and letter case do not count when names are matched, so the three spellings end in
    // one entry of 2 + 3 + 1 = 6 under the spaced name.
    storage.AddItem(StorageItemType::WishlistItem, "OldCoins", 3);
    storage.AddItem(StorageItemType::WishlistItem, "old Coins", 1);
    ASSERT_EQ(Record().storageItems->size(), 1u);
    EXPECT_EQ((*Record().storageItems)[0].name, "Old Coins");
    EXPECT_EQ((*Record().storageItems)[0].idx, static_cast<int>(ItemID::OldCoins));
    EXPECT_EQ(storage.GetItemCount(ItemID::OldCoins), 6);
    EXPECT_EQ(ItemStorage::GetStorageItemTextureName((*Record().storageItems)[0]), "old_coins");

    EXPECT_EQ(ItemStorage::CalculateItemIdx(StorageItemType::Hint, "Magnet"), 2);
    EXPECT_EQ(ItemStorage::CalculateItemIdx(StorageItemType::PetItem, "top hat"), 1);
    EXPECT_EQ(ItemStorage::CalculateItemIdx(StorageItemType::ItemCollection, "Fortune Cat"), 21);
    // 42 is outside the known item types. Here the answer is -1 and not an exception, unlike
    // adding a good with an unknown name.
    EXPECT_EQ(ItemStorage::CalculateItemIdx(StorageItemType(42), "x"), -1);
}

TEST_F(StorageTest, UnknownNamesAndNegativeCountsChangeNothing) {
    // The name is looked up within its type, and an unknown one throws before anything is stored.
    // The single entry counted at the end of the test confirms it.
    EXPECT_THROW(storage.AddItem(StorageItemType::Material, "Marble", 3), std::invalid_argument);
    EXPECT_THROW(storage.AddItem(StorageItemType::PetItem, "Crown", 1), std::invalid_argument);
    storage.AddItem(MaterialType::Nails, 5);
    saves = 0;
    changes.clear();
    // A negative count is ignored and the current total of 5 comes back. If it were applied,
    // adding -3 would take goods away and removing -3 would create them.
    EXPECT_EQ(storage.AddItem(MaterialType::Nails, -3), 5);
    storage.RemoveItem(MaterialType::Nails, -3);
    EXPECT_EQ(storage.GetItemCount(MaterialType::Nails), 5);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Record().storageItems->size(), 1u);
}

TEST_F(StorageTest, RemovingMoreThanHeldEmptiesTheGood) {
    storage.AddItem(MaterialType::Paint, 3);
    changes.clear();
    // The removal stops at zero instead of going to -2, and the emptied entry leaves the list so
    // that it no longer takes a slot.
    storage.RemoveItem(MaterialType::Paint, 5);
    EXPECT_EQ(storage.GetItemCount(MaterialType::Paint), 0);
    EXPECT_TRUE(Record().storageItems->empty());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].result, 0);
    storage.RemoveItem(MaterialType::Paint, 1);  // not held: nothing happens
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(StorageTest, SlotArithmetic) {
    // Slots are the amount divided by 99 and rounded up, so 99 needs one and 100 needs two. The
    // largest 32-bit amount is one more than 21691754 full stacks; adding 98 to round it up would
    // overflow 32 bits.
    const std::pair<int64_t, int> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {99, 1}, {100, 2}, {2970, 30},
                                             {std::numeric_limits<int32_t>::max(), 21691755}};
    for (const auto& [amount, slots] : cases) EXPECT_EQ(ItemStorage::SlotsUsedForThisAmount(amount), slots) << amount;
    Fill(3, {{StorageItemType::Material, "Lumber", 0, 150}, {StorageItemType::Material, "Iron", 3, 99}});
    EXPECT_EQ(storage.SlotsUsed(), 3);
    EXPECT_EQ(storage.EmptySlots(), 0);
    // 150 Lumber is one full stack and one of 51, which leaves 48 places though no slot is free.
    // One more would need a new slot.
    EXPECT_TRUE(storage.HaveEnoughSlotsFor(StorageItemType::Material, "Lumber", 48, false));
    EXPECT_FALSE(storage.HaveEnoughSlotsFor(StorageItemType::Material, "Lumber", 49, false));
    // 400 Lumber needs five slots where the record has two. The free slots are reported as 0 and
    // not as -3.
    Fill(2, {{StorageItemType::Material, "Lumber", 0, 400}});  // an over-full record from an old file
    EXPECT_EQ(storage.EmptySlots(), 0);
}

TEST_F(StorageTest, TheCapacityStopsAt400) {
    storage.ExpandStorage(500, false, true);
    EXPECT_EQ(storage.GetCapacity(), 400);
    EXPECT_EQ(infos, std::vector<std::string>{"storage_maxed|storage_maxed_desc"});
    // The floating text names the amount asked for, 500, although the capacity itself stops at
    // 400.
    EXPECT_EQ(texts, std::vector<std::string>{"+ 500 <sprite name=\"storage\">"});
    EXPECT_TRUE(storage.IsStorageMaxed(false));
    storage.ExpandStorage(-50, true, false);
    EXPECT_EQ(storage.GetCapacity(), 400) << "the capacity never shrinks";
    EXPECT_EQ(Record().storageCapacityLevel, 1);
}

TEST_F(StorageTest, ExpandPricesFollowTheTableAndGrowPastIt) {
    struct Case {
        int level;
        int slots;
        int price;
        CurrencyID currency;
    };
    // The base price covers up to 10 slots, and slots beyond that cost 500 coins or 5 gems each:
    // 15 slots at level 0 are 300 + 5 * 500. Level 10 is where gems take over. Level 31 lies two
    // steps past level 29 and adds 2 * 100. Prices that would overflow stop at the largest int.
    const Case cases[] = {
        {0, 10, 300, CurrencyID::Money},
        {0, 15, 300 + 2500, CurrencyID::Money},
        {9, 11, 100000 + 500, CurrencyID::Money},
        {10, 15, 10 + 25, CurrencyID::Gem},
        {29, 1, 1300, CurrencyID::Gem},
        {31, 15, 1300 + 200 + 25, CurrencyID::Gem},
        {0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), CurrencyID::Money},
        {std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max(), CurrencyID::Gem},
    };
    for (const Case& c : cases) {
        Record().storageCapacityLevel = c.level;
        // No case expects -1, so a call that left the price unset would be noticed.
        int price = -1;
        CurrencyID currency{};
        storage.GetExpandPrice(c.slots, price, currency);
        EXPECT_EQ(price, c.price) << c.level << " " << c.slots;
        EXPECT_EQ(currency, c.currency) << c.level << " " << c.slots;
    }
}

}  // namespace
