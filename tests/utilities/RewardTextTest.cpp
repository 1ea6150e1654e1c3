// The reward-text language: every recogniser, the merge of several texts,
// the failures, and granting through the handler registry.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "content/generated/ItemCollection.h"
#include "content/generated/Shop.h"
#include "core/save/SaveManager.h"
#include "core/utilities/AdsFreeGift.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

using F = ParseRegularFormat;

// Parses and grants against a new player record for each test. The helpers keep the draws
// repeatable and turn a parse failure into its message, so a table of cases can compare plain
// strings.
class RewardText : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        SaveManager::Init(std::make_unique<PlayerData>());
        // Only room 0 is open, which limits item draws to the items of that room; the tests on
        // rarity rely on it.
        record().roomUnlocked = std::vector<bool>{true, false, false, false};
        // Puts the handlers back to their starting set. Amulets, items and blueprints can then be
        // granted without registering anything, while money and gems need a handler from the test.
        RewardGrants::Reset();
    }
    // Handlers registered by a test capture its locals by reference, so they are removed before
    // another test can reach them.
    void TearDown() override {
        RewardGrants::Reset();
        SaveManager::ResetStateForTests();
        engine::Log::SetEcho(true);
    }
    // Valid only while a record is installed, that is between SetUp and TearDown; a new Init would
    // make an old reference stale.
    static PlayerData& record() { return *SaveManager::playerData(); }
    static std::vector<RegularData> Parse(const std::string& text, F format = F::NormalWithAmount,
                                          const ParseRegularParams* params = nullptr) {
        // Each call starts from the same seed, so the same text always gives the same result. A
        // test that needs varying draws has to keep a source of its own.
        engine::Random random(7);
        return Utilities::ParseRegular(text, format, params, random);
    }
    // Gives the failure message, or "(parsed)" if there was none, which matches no expected
    // message. An exception of another type is not caught here and fails the test.
    static std::string ErrorOf(const std::string& text, F format = F::NormalWithAmount,
                               const ParseRegularParams* params = nullptr) {
        try {
            Parse(text, format, params);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "(parsed)";
    }
};

// One text and the single entry it must give. The fields follow the order of the rows, which are
// filled by position.
struct OneEntry {
    const char* text;
    F format;
    RegularType type;
    int amount;
    const char* name;
    const char* texture;
    int idx;
    // A plain pointer keeps the rows short; the test turns null into an empty optional before
    // comparing.
    const char* additionalData;  // null: none
};

TEST_F(RewardText, EachRecogniserBuildsItsEntry) {
    // The id comes from the generated item table, so it is looked up rather than written in the
    // rows. A missing name gives a negative id, and the assert stops before that is used.
    const int iron = Utilities::GetItemIDByName("Iron");
    ASSERT_GE(iron, 0) << "the item table names Iron";
    // The format says where the amount stands: in front for "200 Money", after a plus for
    // "experience +350", nowhere for "money", which then counts as 1. Decor ignores its amount: "5
    // decor living_room wallpaper 2" gives 1, and its name holds room 0, category 1 and variant 2.
    // For blueprints, items and amulets idx selects the count to raise.
    const OneEntry table[] = {
        {"200 Money", F::NormalWithAmount, RegularType::Money, 200, "Money", "money", 0, nullptr},
        {"money", F::Normal, RegularType::Money, 1, "Money", "money", 0, nullptr},
        {"5 gem", F::NormalWithAmount, RegularType::Gem, 5, "Gem", "gem", 0, nullptr},
        {"10 exp", F::NormalWithAmount, RegularType::Experience, 10, "Exp", "exp", 0, nullptr},
        {"experience +350", F::NormalWithAmountPlus, RegularType::Experience, 350, "Experience", "experience", 0,
         nullptr},
        {"7 energy", F::NormalWithAmount, RegularType::Energy, 7, "Energy", "energy", 0, nullptr},
        {"2 social energy", F::NormalWithAmount, RegularType::SocialEnergy, 2, "Social Energy", "social_energy", 0,
         nullptr},
        {"4 ticket", F::NormalWithAmount, RegularType::Ticket, 4, "Ticket", "ticket", 0, nullptr},
        {"9 influence", F::NormalWithAmount, RegularType::Influence, 9, "Influence", "influence", 0, nullptr},
        {"1 storage", F::NormalWithAmount, RegularType::Storage, 1, "Storage", "storage", 0, nullptr},
        {"30 materials", F::NormalWithAmount, RegularType::Material, 30, "Materials", "materials", 0, nullptr},
        {"5 decor living_room wallpaper 2", F::NormalWithAmount, RegularType::Decor, 1, "0 1 2",
         "icon-wallpaper_2_icon", 0, nullptr},
        {"gold chest +1", F::NormalWithAmountPlus, RegularType::Chest, 1, "Gold", "gold_chest", 0, "0"},
        {"silver chest", F::Normal, RegularType::Chest, 1, "Silver", "silver_chest", 0, "0"},
        {"2 amazing art blueprint", F::NormalWithAmount, RegularType::Blueprint, 2, "Amazing Art Blueprint",
         "amazing_art_blueprint", 0, nullptr},
        {"1 lovely lights blueprint", F::NormalWithAmount, RegularType::Blueprint, 1, "Lovely Lights Blueprint",
         "lovely_lights_blueprint", 2, nullptr},
        {"2 iron", F::NormalWithAmount, RegularType::Item, 2, "Iron", "iron", iron, nullptr},
        {"1 cat_item bell 3 1 piece", F::NormalWithAmount, RegularType::PetItem, 1, "Golden Bell", "bell_3_icon", 0,
         "1"},
        {"hat 2 icon", F::Normal, RegularType::PetItem, 1, "Top Hat", "hat_2_icon", 0, nullptr},
        {"1 magnet", F::NormalWithAmount, RegularType::Amulet, 1, "Magnet", "magnet", 2, nullptr},
        {"3 Magnifier", F::NormalWithAmount, RegularType::Amulet, 3, "Magnifier", "magnifier", 0, nullptr},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        const auto entries = Parse(row.text, row.format);
        // An assert and not an expect, because the next line reads entry 0.
        ASSERT_EQ(entries.size(), 1u);
        const RegularData& e = entries[0];
        EXPECT_EQ(e.type, row.type);
        EXPECT_EQ(e.amount, row.amount);
        EXPECT_EQ(e.name, row.name);
        EXPECT_EQ(e.texture, row.texture);
        EXPECT_EQ(e.idx, row.idx);
        EXPECT_EQ(e.additionalData, row.additionalData ? std::optional<std::string>(row.additionalData)
                                                       : std::nullopt);
    }
}

// The amount is not shared out: each of the two kinds gets the full 20. Without parameters the
// same text gives a single entry named "Materials", as in the table above.
TEST_F(RewardText, MaterialsSpreadOverFewerKindsGiveOneEntryPerKind) {
    ParseRegularParams two;
    two.materialKinds = 2;
    const auto entries = Parse("20 materials", F::NormalWithAmount, &two);
    ASSERT_EQ(entries.size(), 2u);
    const std::set<std::string> kinds{"lumber", "nails", "brick", "paint", "iron"};
    for (const auto& e : entries) {
        EXPECT_EQ(e.type, RegularType::Material);
        EXPECT_EQ(e.amount, 20);
        EXPECT_TRUE(kinds.count(e.texture)) << e.texture;
        // Name and texture come from the same word: "lumber" is shown as "Lumber".
        EXPECT_EQ(e.name, Utilities::ToTitleCase(e.texture));
    }
    // Kinds are drawn without repeating, otherwise two entries could carry the same one.
    EXPECT_NE(entries[0].texture, entries[1].texture);
}

TEST_F(RewardText, RandomDrawsStayInTheirPoolAndMergeByName) {
    // Covers both spellings of an item draw, "rare item" and "rare_item", with and without an
    // amount. The rarity is the number stored in the item table.
    struct Draw {
        const char* text;
        F format;
        int rarity;  // -1: a booster draw
        int total;
    } draws[] = {{"12 epic item", F::NormalWithAmount, 3, 12},
                 {"uncommon item", F::Normal, 1, 1},
                 {"rare item", F::Normal, 2, 1},
                 {"3 rare_item", F::NormalWithAmount, 2, 3},
                 {"9 booster", F::NormalWithAmount, -1, 9}};
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.text);
        const auto entries = Parse(draw.text, draw.format);
        int total = 0;
        std::set<std::string> names;
        for (const auto& e : entries) {
            total += e.amount;
            // insert reports false for a name already present, so a second entry with the same
            // name fails here.
            EXPECT_TRUE(names.insert(e.name).second) << "one entry per name";
            if (draw.rarity < 0) {
                EXPECT_EQ(e.type, RegularType::Amulet);
                // A booster's idx is an amulet index, so it must not be looked up in the item
                // table below.
                continue;
            }
            EXPECT_EQ(e.type, RegularType::Item);
            // For items, idx is the row position in the item table; at() throws if a draw ever
            // points outside it.
            const ItemCollectionRow& row = ItemCollection::Instance().Rows.at(e.idx);
            EXPECT_EQ(row.Name_, e.name);
            EXPECT_EQ(row.Rarity_, draw.rarity);
            EXPECT_EQ(row.ReqRoom_, 0) << "only the living room is unlocked";
        }
        // Twelve draws can give fewer than twelve entries, since equal names merge, but the
        // amounts still have to add up to 12.
        EXPECT_EQ(total, draw.total);
    }
}

TEST_F(RewardText, ChestFormatBoostersKeepToTheirPriceAndCurrency) {
    ParseRegularParams cheap;
    cheap.boosterMaxPrice = 200;  // magnifier 100 and binoculars 200, never the magnet at 300
    // A single source is kept over all draws. The Parse helper seeds anew on each call and would
    // return the same booster forty times.
    engine::Random random(5);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        // The chest format takes the whole text as the name, amount 1.
        const auto entries = Utilities::ParseRegular("Booster", F::Chest, &cheap, random);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].amount, 1);
        drawn.insert(entries[0].name);
    }
    // Comparing the whole set checks both sides: each affordable booster turns up, and the one
    // above the limit never does.
    EXPECT_EQ(drawn, (std::set<std::string>{"Magnifier", "Binoculars"}));
}

// Entries merge on type and name together, and the sum stays where the first of them stood: 100
// and 200 money become 300 at place 0, ahead of the magnet.
TEST_F(RewardText, ListsMergeEqualTypeAndNameAtTheEarlierPlace) {
    auto merged = Utilities::ParseRegular(std::vector<std::string>{"100 money", "1 magnet", "200 money"},
                                          F::NormalWithAmount);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].type, RegularType::Money);
    EXPECT_EQ(merged[0].amount, 300);
    EXPECT_EQ(merged[1].name, "Magnet");

    // The first amount is already INT_MAX, so adding 5 must hold there and not wrap to a negative
    // number.
    merged = Utilities::ParseRegular(std::vector<std::string>{"2147483647 money", "5 money"}, F::NormalWithAmount);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].amount, INT_MAX) << "sums hold at the int range";

    merged = Utilities::ParseRegular(std::vector<std::string>{"1 gold chest", "2 gold chest"}, F::NormalWithAmount);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].amount, 3);
}

// Two families of failure are kept apart. A text that no recogniser accepts is reported whole and
// in lower case, while a recognised text with a bad part gets a message about that part.
TEST_F(RewardText, FailuresNameTheTextOrTheBadPart) {
    const std::string notFound = "Reward Not Found!\nReward Text: ";
    // Left at its defaults on purpose: with a maximum price of 0, no booster can be drawn.
    ParseRegularParams noBooster;  // chest format, price 0: the pool is empty
    // In the rows, "-5 money" and "inf money" are numbers to a general parser and still no
    // amounts, and 99999999999 does not fit in an int. The limit on draws is hit at 1001, so a
    // huge amount fails at once and does not loop.
    struct Case {
        const char* text;
        F format;
        const ParseRegularParams* params;
        const char* expected;  // the whole message, or a part of it
    } cases[] = {
        {"100 Diamonds", F::NormalWithAmount, nullptr, "Reward Not Found!\nReward Text: 100 diamonds"},
        {"1 small_package", F::NormalWithAmount, nullptr, "Reward Not Found!\nReward Text: 1 small_package"},
        {"1 large package", F::NormalWithAmount, nullptr, "Reward Not Found!\nReward Text: 1 large package"},
        {"1 item", F::NormalWithAmount, nullptr, "Reward Not Found!\nReward Text: 1 item"},
        {"1 booster", F::Chest, &noBooster, "Reward Not Found!\nReward Text: 1 booster"},
        {"1 decor living_room piano 1", F::NormalWithAmount, nullptr, "Reward Not Found!"},
        {"1 cat_item hat 9 piece", F::NormalWithAmount, nullptr, "Reward Not Found!"},
        {"1 hat 9 icon", F::NormalWithAmount, nullptr, "Reward Not Found!"},
        {"1 magni_fier", F::NormalWithAmount, nullptr, "Reward Not Found!\nReward Text: 1 magni_fier"},
        {"-5 money", F::NormalWithAmount, nullptr, "Not an amount"},
        {"inf money", F::NormalWithAmount, nullptr, "Not an amount"},
        {"nan gem", F::NormalWithAmount, nullptr, "Not an amount"},
        {"99999999999 money", F::NormalWithAmount, nullptr, "Not an amount"},
        {"money +-3", F::NormalWithAmountPlus, nullptr, "Not an amount"},
        {"money", F::NormalWithAmount, nullptr, "No amount"},
        {"gold chest 1", F::NormalWithAmountPlus, nullptr, "No \"+\""},
        {"1 decor living_room", F::NormalWithAmount, nullptr, "four words"},
        {"1 decor attic floor 1", F::NormalWithAmount, nullptr, "was not found"},
        {"1 wonky blueprint", F::NormalWithAmount, nullptr, "No blueprint"},
        {"1 cat_item hat", F::NormalWithAmount, nullptr, "three words"},
        {"2000000000 booster", F::NormalWithAmount, nullptr, "More than 1000 draws"},
        {"1001 epic item", F::NormalWithAmount, nullptr, "More than 1000 draws"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = ErrorOf(c.text, c.format, c.params);
        // Searches for the expected text anywhere in the message, so a row may give only the part
        // that matters.
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        if (std::string(c.expected).starts_with("Not an amount")) {
            EXPECT_FALSE(message.starts_with(notFound)) << "a bad amount is a parse error";
        }
    }
    // With every room locked the item pool is empty, and the failure is the same one that an
    // unknown reward gives.
    record().roomUnlocked = std::vector<bool>{false, false, false, false};
    EXPECT_EQ(ErrorOf("1 epic item"), notFound + "1 epic item") << "no unlocked room, no item to draw";
}

TEST_F(RewardText, DescriptionsAreTheFourKindsInEnglish) {
    const std::pair<RegularType, const char*> table[] = {
        {RegularType::Material, "Material"}, {RegularType::EventItem, "Event Item"},
        {RegularType::Chest, "Chest"},       {RegularType::PetItem, "Pet Item Piece"},
        {RegularType::Money, ""},            {RegularType::Amulet, ""},
        {RegularType::Package, ""},          {RegularType::Decor, ""},
    };
    for (const auto& [type, text] : table) {
        // Only the type is set, as the description depends on nothing else in these cases. Kinds
        // without a description give an empty text, not an error.
        RegularData data;
        data.type = type;
        EXPECT_EQ(data.GetDescription(), text) << static_cast<int>(type);
    }
}

TEST_F(RewardText, FreeGiftPicksOneAlternativeOfTheClampedTier) {
    // The gift is built so that chance cannot change the result: the range 5-5 has one value and
    // both alternatives of the second tier are equal. In the third, x is no number and the amount
    // becomes 0.
    const AdsFreeGift gift = AdsFreeGift::FromJson(R"({"rewards": ["5-5 money", "7 gem,7 gem", "x magnet"]})");
    engine::Random random(3);
    struct Case {
        int tier;
        RegularType type;
        // Tiers outside 0 to 2 are moved to the nearest end: -4 acts as 0 and 99 as 2.
        int amount;
    } cases[] = {{-4, RegularType::Money, 5}, {0, RegularType::Money, 5}, {1, RegularType::Gem, 7},
                 {2, RegularType::Amulet, 0}, {99, RegularType::Amulet, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        const auto entries = gift.GetReward(c.tier, random);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, c.type);
        EXPECT_EQ(entries[0].amount, c.amount);
    }
    // An empty list has no tier to clamp to, so it must throw and not index into nothing.
    EXPECT_THROW(AdsFreeGift::FromJson(R"({"rewards": []})").GetReward(0, random), std::invalid_argument);
}

TEST_F(RewardText, TheShippedFreeGiftTiersAllParse) {
    const AdsFreeGift& gift = AdsFreeGift::Instance();
    ASSERT_FALSE(gift.rewards.empty());
    engine::Random random(11);
    // Each draw takes one alternative of the tier, so a single draw could miss a badly written
    // one; twenty make that unlikely.
    for (int tier = 0; tier < static_cast<int>(gift.rewards.size()); ++tier)
        for (int draw = 0; draw < 20; ++draw) EXPECT_NO_THROW(gift.GetReward(tier, random)) << tier;
    // The same gift is reached through the reward text, so this also covers the step from the text
    // parser to the shipped data.
    const auto viaText = Parse("1 ads_free_gift");
    ASSERT_EQ(viaText.size(), 1u);
    EXPECT_GE(viaText[0].amount, 1);
}

TEST_F(RewardText, HintRowsOfTheShopAreFoundByType) {
    const auto rows = Utilities::GetShopRowsByType("Hint");
    ASSERT_EQ(rows.size(), 3u);
    const char* sprites[] = {"magnifier", "binoculars", "magnet"};
    // The loop index serves as the expected amulet index too, so the order of the shop's hint rows
    // has to match the order of the amulet counts: magnifier 0, binoculars 1, magnet 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]->Sprite_, sprites[i]);
        const auto items = Utilities::ParseRegular(rows[i]->Item_, F::NormalWithAmount);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].type, RegularType::Amulet);
        EXPECT_EQ(items[0].idx, i);
    }
    EXPECT_TRUE(Utilities::GetShopRowsByType("hint").empty()) << "the type is matched as written";
}

// ---- Granting ------------------------------------------------------------

TEST_F(RewardText, GrantingDispatchesInOrderAndShowsOneText) {
    std::vector<std::string> calls;
    // The handler's return value says whether the reward belongs in the shown text. Returning
    // false leaves money out of it, although the grant itself took place.
    RewardGrants::Register(RegularType::Money, RewardHandler{[&](const RegularData& r, bool anim) {
                               calls.push_back("money " + std::to_string(r.amount) + (anim ? " anim" : ""));
                               return false;  // the coin counter animates by itself
                           }});
    std::vector<std::string> shown;
    // Replaces the display with a list, so the test can count the texts as well as read them.
    RewardGrants::SetGotSomethingDisplay([&](const std::string& text, engine::Vector2) { shown.push_back(text); });
    // Counts by amulet index. Distinct start values make a grant to the wrong index visible.
    record().currentAmulet = std::vector<int32_t>{3, 2, 1};

    Utilities::AddRegular(Utilities::ParseRegular(std::vector<std::string>{"100 money", "2 magnifier"},
                                                  F::NormalWithAmount),
                          true, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"money 100 anim"}));
    // Starts at 3, and the two magnifiers bring it to 5.
    EXPECT_EQ(record().currentAmulet->at(0), 5);
    ASSERT_EQ(shown.size(), 1u);
    // A single text for the whole list: a line break, a plus, the icon and the amount. Money is
    // missing from it because its handler returned false.
    EXPECT_EQ(shown[0], "\n+" + Utilities::GetIcon("magnifier") + "2");

    shown.clear();
    Utilities::AddRegular(Parse("100 money"), true, {});
    EXPECT_TRUE(shown.empty()) << "money alone shows no text";
    Utilities::AddRegular(Parse("1 magnet"), false, {});
    EXPECT_TRUE(shown.empty()) << "no animation, no text";
    // The count goes from 1 to 2, so leaving out the animation drops the text but not the grant.
    EXPECT_EQ(record().currentAmulet->at(2), 2);
    EXPECT_TRUE(SaveManager::HasPendingSave()) << "a grant asks for a save";
}

TEST_F(RewardText, RecordKindsRaiseTheirCountsAndHoldAtTheIntRange) {
    // Starts empty so that the grant has to lengthen the list up to the item's id before it can
    // add 4 there.
    record().itemCollection = std::vector<int32_t>{};
    // One below the limit, so a grant of 5 has to stop at INT32_MAX instead of overflowing.
    record().blueprintOwned = std::vector<int32_t>{INT32_MAX - 1};
    const int iron = Utilities::GetItemIDByName("Iron");
    Utilities::AddRegular(Parse("4 iron"), false, {});
    Utilities::AddRegular(Parse("5 amazing art blueprint"), false, {});
    ASSERT_GT(static_cast<int>(record().itemCollection->size()), iron) << "the list grows to the item's id";
    EXPECT_EQ(record().itemCollection->at(iron), 4);
    EXPECT_EQ(record().blueprintOwned->at(0), INT32_MAX);

    // An entry built by hand, since the parser is not expected to give index -1. The grant must
    // log it and leave the counts alone rather than index in front of the list.
    RegularData stray;
    stray.type = RegularType::Item;
    stray.amount = 1;
    stray.idx = -1;
    engine::LogCapture capture;
    Utilities::AddRegular(stray, true);
    EXPECT_TRUE(capture.Contains("no count at index -1"));
}

TEST_F(RewardText, AKindWithoutAHandlerOrAFailingOneDoesNotStopTheRest) {
    // A handler that throws: the grant loop has to catch it, log its message and go on with the
    // next entry.
    RewardGrants::Register(RegularType::Gem, RewardHandler{[](const RegularData&, bool) -> bool {
                               throw std::runtime_error("gem counter broke");
                           }});
    record().currentAmulet = std::vector<int32_t>{0, 0, 0};
    engine::LogCapture capture;
    // The order matters. The gem fails and storage has no handler, so the binoculars at the end
    // are counted only if neither of them ended the loop.
    Utilities::AddRegular(Utilities::ParseRegular(std::vector<std::string>{"5 gem", "1 storage", "1 binoculars"},
                                                  F::NormalWithAmount),
                          true, {});
    EXPECT_TRUE(capture.Contains("gem counter broke"));
    EXPECT_TRUE(capture.Contains("No grant registered for reward \"Storage\""));
    EXPECT_EQ(record().currentAmulet->at(1), 1);
}

// Taking away and asking what is owned work for certain kinds only. Money goes through its
// handler, while amulets are passed over even when they have one.
TEST_F(RewardText, SubtractAndOwnedAskTheHandlersOfTheirKindsOnly) {
    int64_t coins = 500;
    RewardHandler money;
    money.grant = [&](const RegularData& r, bool) { coins += r.amount; return false; };
    money.subtract = [&](const RegularData& r) { coins -= r.amount; };
    money.owned = [&](const RegularData&) { return coins; };
    RewardGrants::Register(RegularType::Money, money);
    // Uses the money handler for amulets so that a wrong call shows: subtracting the magnet
    // through it would leave 299 coins, not 300.
    RewardGrants::Register(RegularType::Amulet, money);  // never asked: amulets are not taken away
    Utilities::SubtractRegular(Utilities::ParseRegular(std::vector<std::string>{"200 money", "1 magnet"},
                                                       F::NormalWithAmount));
    EXPECT_EQ(coins, 300);
    // The amount in the entry plays no part; the handler reports all coins held, 500 less 200.
    EXPECT_EQ(Utilities::GetRegularOwned(Parse("1 money")[0]), 300);
    // The answer is -1, meaning not known, which keeps it apart from owning 0. Had the handler
    // registered above been asked, the result would be 300.
    EXPECT_EQ(Utilities::GetRegularOwned(Parse("1 magnet")[0]), -1);
    EXPECT_EQ(Utilities::GetRegularOwned(Parse("1 gem")[0]), -1) << "no handler, nothing known";
}

}  // namespace
