// The crafting recipes: 81 rows (the length the item counts of the player
// record grow to), their order, their material texts and their rewards.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/generated/Craft.h"
#include "tests/content/ContentCheck.h"

namespace {

// Returns a reference to the table's own list, so addresses taken from it can be compared between
// calls.
const std::vector<CraftRow>& Rows() { return Craft::Instance().Rows; }

// One entry stands for three neighbouring recipes, the variants 7, 8 and 9 of a category.
struct CategorySpec {
    int room;
    const char* name;
    // The digit in each name is the variant: 7 and 8 are rewarded with money, 9 with gems.
    int money7, money8, gem9;
};

// 17 categories in room 0 and 10 in room 1, three recipes each, make the 81 rows. The order is
// that of the sheet, since the test walks both side by side. "Side Table", "Ottoman" and "Wall
// Art" occur in both rooms, so a name alone does not identify a category.
const std::vector<CategorySpec>& Categories() {
    static const std::vector<CategorySpec> categories = {
        {0, "Wall Lamp", 100, 150, 2},     {0, "Armchair", 150, 200, 3},      {0, "Coffee Table", 150, 200, 3},
        {0, "Sofa", 200, 250, 3},          {0, "Side Table", 250, 300, 3},    {0, "Accent Cabinet", 250, 300, 3},
        {0, "Cabinet Lamps", 250, 300, 5}, {0, "Art Lamp", 300, 350, 5},      {0, "Ottoman", 300, 350, 5},
        {0, "Art Deco", 300, 350, 5},      {0, "Curtain", 350, 400, 6},       {0, "Hanging Lamp", 350, 400, 6},
        {0, "Rugs", 350, 400, 6},          {0, "Mantelpiece", 400, 450, 6},   {0, "Wall Art", 400, 450, 6},
        {0, "Big Deco", 550, 600, 8},      {0, "Wall Photo", 600, 650, 8},    {1, "Bed", 200, 250, 3},
        {1, "Chair", 200, 250, 3},         {1, "Rug", 200, 250, 3},           {1, "Side Table", 250, 300, 4},
        {1, "Side Lamp", 250, 300, 4},     {1, "Standing Lamp", 250, 300, 4}, {1, "Backdrop", 350, 400, 5},
        {1, "Ottoman", 450, 500, 8},       {1, "TV Furniture", 550, 600, 8},  {1, "Wall Art", 650, 700, 10},
    };
    return categories;
}

// DecorManager.GetMaterialNeeded: the first recipe of the room, category and variant.
const std::vector<std::string>* MaterialNeeded(int room, int category, int variant) {
    // The result points into the table and is not owned by the caller. It is null when no recipe
    // matches.
    for (const auto& row : Rows()) {
        if (row.RoomIdx_ == room && row.CategoryIdx_ == category && row.OptionIdx_ == variant) return &row.Material_;
    }
    return nullptr;
}

TEST(CraftTest, HasEightyOneRecipesGroupedByRoomCategoryAndVariant) {
    // Must stop the test on a mismatch, because the loop below indexes 81 rows without a check of
    // its own.
    ASSERT_EQ(Rows().size(), 81u);
    EXPECT_EQ(static_cast<int>(Craft::rowIds::row81), 80);
    std::size_t position = 0;
    int categoryInRoom = 0, room = 0;
    for (const auto& category : Categories()) {
        // Category numbers start again at zero in each room. Position 51 is the first recipe of
        // "Bed": room 1, category 0, variant 7.
        if (category.room != room) {
            room = category.room;
            categoryInRoom = 0;
        }
        for (int step = 0; step < 3; ++step, ++position) {
            const CraftRow& row = Rows()[position];
            SCOPED_TRACE("row" + std::to_string(position + 1));
            EXPECT_EQ(Craft::Instance().rowNames[position], "row" + std::to_string(position + 1));
            EXPECT_EQ(row.RoomIdx_, category.room);
            EXPECT_EQ(row.CategoryIdx_, categoryInRoom);
            EXPECT_EQ(row.OptionIdx_, 7 + step);
            EXPECT_EQ(row.Category_, category.name) << "trimmed, also where the sheet adds a blank";
            // The number in the name depends on the room: room 0 counts 1 to 3, room 1 counts 8 to
            // 10. The first recipe of room 1 is therefore "Bed 8", while that of room 0 is "Wall
            // Lamp 1".
            int number = (category.room == 0 ? 1 : 8) + step;
            EXPECT_EQ(row.Name_, std::string(category.name) + " " + std::to_string(number));
            std::string reward = step == 0   ? "Money:" + std::to_string(category.money7)
                                 : step == 1 ? "Money:" + std::to_string(category.money8)
                                             : "Gem:" + std::to_string(category.gem9);
            EXPECT_EQ(row.Reward_, reward);
        }
        ++categoryInRoom;
    }
    EXPECT_EQ(position, Rows().size());
    EXPECT_EQ(CraftRow::Length, 8);
}

// Material and Material_Idx are parallel lists: "Glass:35" in one stands beside "0:35" in the
// other. Entry i of both must mean the same item and amount.
TEST(CraftTest, EveryRecipeNamesFourMaterialsWithMatchingIds) {
    // Both directions are recorded, since one map would miss half the mistakes: idOfName finds a
    // name with two ids, nameOfId an id with two names.
    std::map<std::string, std::string> idOfName;
    std::map<std::string, std::string> nameOfId;
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.Name_);
        ASSERT_EQ(row.Material_.size(), 4u);
        ASSERT_EQ(row.Material_Idx_.size(), 4u);
        std::set<std::string> names;
        for (std::size_t i = 0; i < 4; ++i) {
            auto material = content_check::Split(row.Material_[i], ':');
            auto index = content_check::Split(row.Material_Idx_[i], ':');
            ASSERT_EQ(material.size(), 2u) << row.Material_[i];
            ASSERT_EQ(index.size(), 2u) << row.Material_Idx_[i];
            // Checked first because std::stoi throws when it finds no number.
            ASSERT_TRUE(content_check::IsDigits(material[1])) << row.Material_[i];
            int count = std::stoi(material[1]);
            EXPECT_GE(count, 6);
            EXPECT_LE(count, 85);
            EXPECT_EQ(index[1], material[1]) << "the same count in both lists";
            EXPECT_TRUE(content_check::IsDigits(index[0]));
            // The set is new for each recipe, so a material may return in other recipes but not
            // within one.
            EXPECT_TRUE(names.insert(material[0]).second) << "a material repeats in " << row.Name_;
            // emplace leaves an existing entry alone, so the id seen first stays and every later
            // one is compared with it.
            auto [byName, newName] = idOfName.emplace(material[0], index[0]);
            EXPECT_EQ(byName->second, index[0]) << material[0] << " has two ids";
            auto [byId, newId] = nameOfId.emplace(index[0], material[0]);
            EXPECT_EQ(byId->second, material[0]) << "id " << index[0] << " has two names";
        }
    }
    // The number of different materials over all recipes together.
    EXPECT_EQ(idOfName.size(), 46u);
}

// Samples at the edges: 0 and 2 are the first and third variant of the first category, 51 (17
// categories times 3) opens room 1, 53 is the third variant of that same category, and 80 is the
// last row.
TEST(CraftTest, TellingRecipes) {
    EXPECT_EQ(Rows()[0].Material_,
              (std::vector<std::string>{"Glass:35", "Nut and Bolt:30", "Aluminum:27", "Classic Edison Bulb:27"}));
    EXPECT_EQ(Rows()[0].Material_Idx_, (std::vector<std::string>{"0:35", "2:30", "12:27", "15:27"}));
    EXPECT_EQ(Rows()[2].Material_,
              (std::vector<std::string>{"Glass:60", "Nut and Bolt:45", "Bronze:40", "Classic Edison Bulb:35"}));
    EXPECT_EQ(Rows()[51].Material_, (std::vector<std::string>{"Faux Metal:45", "Polycarbonate Resin:50",
                                                              "Melamine Paint:9", "Super Glue:9"}));
    EXPECT_EQ(Rows()[53].Material_Idx_, (std::vector<std::string>{"10:50", "5:55", "27:10", "34:7"}));
    EXPECT_EQ(Rows()[53].Category_, Rows()[51].Category_);
    EXPECT_EQ(Rows()[80].Material_,
              (std::vector<std::string>{"Glass:85", "Bronze:80", "Brilliance Glass:18", "Gold Metal:15"}));
    EXPECT_EQ(MaterialNeeded(0, 0, 7), &Rows()[0].Material_);
    EXPECT_EQ(MaterialNeeded(1, 0, 7), &Rows()[51].Material_);
    // Recipes exist only for the variants 7 to 9, so variant 0 finds none in any of the 17
    // categories of room 0.
    for (int category = 0; category < 17; ++category) {
        EXPECT_EQ(MaterialNeeded(0, category, 0), nullptr);
    }
}

}  // namespace
