// The decor catalogue sheet: the shape the catalogue, the category bar and
// the player record's list growth rely on, the unlock groups, and the cells
// that bind beyond the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/generated/DecorData.h"
#include "tests/content/ContentCheck.h"

namespace {

using content_check::Upper;

// Compares the decor sheet with a hand-written model of its four rooms. The model lists categories
// by unlock group, and row positions, category indices and requirement strings are all derived
// from that order, so a change to the sheet needs the same change in the model. Some tests walk
// the rows without the model, to check ordering and to rebuild a catalogue of names per room.
// Others pin single rows cell by cell, so that a mistake shared by the sheet's pattern and the
// model still shows up.
struct RoomSpec {
    int roomIdx;
    std::string sheetName;
    std::vector<std::vector<std::string>> groups;  // unlock groups, categories in index order
    // Applies to whole categories: the three variants of a category named here must all have
    // HasDefault_ set, and those of other categories must not.
    std::set<std::string> defaultLook;
    int firstRow;  // 1-based number of the room's first row
    // Also the expected price of the room's first row.
    float minPrice;
    float maxPrice;
};

// The firstRow values follow from the category counts at three rows each: 19 categories put the
// second room at 1 + 57 = 58, 18 more put the third at 112, and 13 more put the last at 151. Its
// 14 categories then end at row 192. Adding a category therefore shifts firstRow for the rooms
// after it.
const std::vector<RoomSpec>& Rooms() {
    static const std::vector<RoomSpec> rooms = {
        {0,
         "Living_Room",
         {{"floor", "wallpaper", "window"},
          {"clock", "table", "painting"},
          {"flower", "curtain", "sofa"},
          {"table_lamp", "radio", "phone"},
          {"standing_lamp", "fan", "tv"},
          {"music_instrument"},
          {"plant", "pet", "speaker"}},
         {"floor", "wallpaper", "window", "table", "painting", "flower", "sofa", "standing_lamp"},
         1,
         100,
         9500},
        {1,
         "Front_Porch",
         {{"doormat", "shrubs", "welcome_sign"},
          {"wall", "door", "window"},
          {"floor", "steps", "fence"},
          {"table", "lamp", "chair"},
          {"pot", "wall_flower", "flower_bed"},
          {"stone_path", "pet", "statue"}},
         {"wall", "door", "window", "floor", "steps", "fence"},
         58,
         2950,
         29900},
        {2,
         "Fireplace",
         {{"window", "curtain", "rugs"},
          {"bookshelf", "picture", "wall_lamp"},
          {"fireplace", "armchairs", "sofa"},
          {"standing_lamp", "coffee_table", "cabinet"},
          {"chandelier"}},
         {"window", "bookshelf", "fireplace", "armchairs"},
         112,
         3500,
         29900},
        {3,
         "Reading_Room",
         {{"armchairs", "bookcase", "cabinet"},
          {"small_table", "plant", "hanging_lamp"},
          {"rugs", "cabinet_acc", "small_table_acc"},
          {"standing_lamp", "wall_lamp", "clock"},
          {"ottoman", "wall_art"}},
         {"armchairs", "bookcase", "ottoman"},
         151,
         5000,
         35000},
    };
    return rooms;
}

// Flattens the groups in order, so a name's position in the result is its CategoryIdx_. In
// Living_Room "clock" opens the second group and lands at index 3.
std::vector<std::string> Categories(const RoomSpec& room) {
    std::vector<std::string> names;
    for (const auto& group : room.groups) names.insert(names.end(), group.begin(), group.end());
    return names;
}

// The requirement list every row of a group carries: one condition per
// category of the group before it.
std::vector<std::string> GroupRequirement(const RoomSpec& room, std::size_t group) {
    std::vector<std::string> conditions;
    // The first group has nothing before it and is open from the start. Returning here also keeps
    // the unsigned group - 1 below from wrapping around.
    if (group == 0) return conditions;
    // The text must match the sheet cell exactly, spaces and order included. Group 1 of
    // Living_Room gives the conditions for FLOOR, WALLPAPER and WINDOW, in that order.
    for (const auto& name : room.groups[group - 1]) conditions.push_back("decor_bought:" + Upper(name) + " >= 1");
    return conditions;
}

const std::vector<DecorDataRow>& Rows() { return DecorData::Instance().Rows; }

// Row names and No_ count from 1 while the enumeration and the vector count from 0, so row192 has
// the value 191.
TEST(DecorDataTest, HasOneRowPerVariantNamedInOrder) {
    const auto& table = DecorData::Instance();
    ASSERT_EQ(table.Rows.size(), 192u);
    ASSERT_EQ(table.rowNames.size(), 192u);
    EXPECT_EQ(static_cast<int>(DecorData::rowIds::row1), 0);
    EXPECT_EQ(static_cast<int>(DecorData::rowIds::row192), 191);
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        EXPECT_EQ(table.rowNames[i], "row" + std::to_string(i + 1));
        EXPECT_EQ(table.Rows[i].No_, static_cast<int>(i + 1)) << "row " << i + 1;
    }
    EXPECT_EQ(DecorDataRow::Length, 13);
}

TEST(DecorDataTest, RowsRunByRoomThenCategoryThenVariant) {
    std::set<std::tuple<int, int, int>> triples;
    // The position the next row should have. The three counters advance like an odometer: three
    // variants make a category, and a new room sets the category back to 0.
    int expectedRoom = 0, expectedCategory = 0, expectedVariant = 0;
    for (const auto& row : Rows()) {
        if (row.RoomIdx_ != expectedRoom) {
            EXPECT_EQ(row.RoomIdx_, expectedRoom + 1) << "rooms must follow each other without gaps";
            // The variant counter is 0 just after a third variant, so another value here means the
            // previous room stopped with an incomplete category.
            EXPECT_EQ(expectedVariant, 0) << "a room ended inside a category";
            expectedRoom = row.RoomIdx_;
            expectedCategory = 0;
        } else if (expectedVariant == 0 && row.OptionsIdx_ == 0 && row.CategoryIdx_ != expectedCategory) {
            ADD_FAILURE() << "category " << row.CategoryIdx_ << " where " << expectedCategory << " was due";
        }
        EXPECT_EQ(row.CategoryIdx_, expectedCategory) << "row " << row.No_;
        EXPECT_EQ(row.OptionsIdx_, expectedVariant) << "row " << row.No_;
        // Variant 30 is the highest bit below the sign bit, since bit 31 would make the mask
        // negative.
        EXPECT_LT(row.OptionsIdx_, 31) << "the variant is a bit of a signed 32-bit mask";
        // The insert reports false for a triple already present, which catches a repeated row on
        // its own, apart from the counters.
        EXPECT_TRUE(triples.insert({row.RoomIdx_, row.CategoryIdx_, row.OptionsIdx_}).second) << "row " << row.No_;
        if (++expectedVariant == 3) {
            expectedVariant = 0;
            ++expectedCategory;
        }
    }
    // The rooms start at 0 and step by one, so ending at 3 means that four rooms were seen.
    EXPECT_EQ(expectedRoom, 3);
}

TEST(DecorDataTest, EachRoomHasItsCategoriesGroupsAndDefaultLook) {
    for (const auto& room : Rooms()) {
        SCOPED_TRACE(room.sheetName);
        std::vector<std::string> names = Categories(room);
        // Turns the 1-based row number into an index.
        std::size_t first = static_cast<std::size_t>(room.firstRow - 1);
        // Guards the indexing below. For the last room it is 150 + 14 * 3 = 192, exactly the table
        // size.
        ASSERT_LE(first + names.size() * 3, Rows().size());
        EXPECT_EQ(Rows()[first].No_, room.firstRow);
        // Keeps counting across groups, because CategoryIdx_ does not restart with an unlock
        // group.
        std::size_t category = 0;
        for (std::size_t group = 0; group < room.groups.size(); ++group) {
            std::vector<std::string> requirement = GroupRequirement(room, group);
            for (const auto& name : room.groups[group]) {
                bool hasDefault = room.defaultLook.count(name) > 0;
                for (int variant = 0; variant < 3; ++variant) {
                    // For the third chandelier of Fireplace, category 12, this is 111 + 36 + 2 =
                    // 149, which is row150, the last row before Reading_Room.
                    const DecorDataRow& row = Rows()[first + category * 3 + variant];
                    SCOPED_TRACE("row" + std::to_string(row.No_));
                    EXPECT_EQ(row.RoomIdx_, room.roomIdx);
                    EXPECT_EQ(row.Room_, room.sheetName);
                    EXPECT_EQ(row.CategoryIdx_, static_cast<int>(category));
                    // The sheet names a category on its first variant and leaves the cell blank on
                    // the other two, so code that needs the name has to read it from variant 0.
                    EXPECT_EQ(row.Category_, variant == 0 ? name : std::string());
                    EXPECT_EQ(row.Requirements_, requirement);
                    EXPECT_EQ(row.HasDefault_, hasDefault);
                }
                ++category;
            }
        }
        std::size_t end = first + names.size() * 3;
        // The last room ends with the table and has no row after it to look at.
        if (end < Rows().size()) {
            EXPECT_NE(Rows()[end].RoomIdx_, room.roomIdx) << "the room has more categories than its groups";
        }
    }
}

// What the catalogue builds from the rows: per room the names in order of
// first appearance, lower-cased with blanks as underscores.
TEST(DecorDataTest, CatalogueResolvesNamesPerRoom) {
    std::map<int, std::vector<std::string>> catalogue;
    std::map<std::pair<int, int>, std::vector<int>> variants;
    std::set<std::pair<int, int>> seen;
    for (const auto& row : Rows()) {
        // Rows without a currency are left out of the catalogue. The price test expects "money" on
        // every row, so with the shipped sheet this drops none.
        if (row.Currency_.empty()) continue;
        // The insert succeeds just for the first row of a category, and that is the row carrying
        // the name. If variants 1 or 2 came first, an empty name would enter the catalogue.
        if (seen.insert({row.RoomIdx_, row.CategoryIdx_}).second) {
            std::string name = content_check::Lower(row.Category_);
            std::replace(name.begin(), name.end(), ' ', '_');
            catalogue[row.RoomIdx_].push_back(name);
        }
        variants[{row.RoomIdx_, row.CategoryIdx_}].push_back(row.OptionsIdx_);
    }
    ASSERT_EQ(catalogue.size(), 4u);
    EXPECT_EQ(catalogue[0].size(), 19u);
    EXPECT_EQ(catalogue[1].size(), 18u);
    EXPECT_EQ(catalogue[2].size(), 13u);
    EXPECT_EQ(catalogue[3].size(), 14u);
    EXPECT_EQ(catalogue[0].front(), "floor");
    EXPECT_EQ(catalogue[0].back(), "speaker");
    // A name that is missing gives the size of the list, not -1, because the search then stops at
    // the end.
    auto index = [&](int room, const std::string& name) {
        auto& names = catalogue[room];
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    // The same name has a different index in each of these rooms, so a category can be resolved
    // only together with its room.
    EXPECT_EQ(index(0, "window"), 2);
    EXPECT_EQ(index(1, "window"), 5);
    EXPECT_EQ(index(2, "window"), 0);
    for (const auto& [room, names] : catalogue) {
        EXPECT_EQ(content_check::ToSet(names).size(), names.size()) << "a name repeats within room " << room;
    }
    for (const auto& [key, list] : variants) {
        EXPECT_EQ(list, (std::vector<int>{0, 1, 2}));
    }
}

TEST(DecorDataTest, PricesAreWholeCoinsWithinEachRoomsRange) {
    for (const auto& room : Rooms()) {
        // Start values outside the expected prices, so the first row of the room replaces both.
        float low = 1e9f, high = 0;
        for (const auto& row : Rows()) {
            if (row.RoomIdx_ != room.roomIdx) continue;
            EXPECT_EQ(row.Currency_, "money") << "row " << row.No_;
            EXPECT_TRUE(content_check::IsWholeNumber(row.Price_)) << "row " << row.No_;
            low = std::min(low, row.Price_);
            high = std::max(high, row.Price_);
        }
        EXPECT_EQ(low, room.minPrice) << room.sheetName;
        EXPECT_EQ(high, room.maxPrice) << room.sheetName;
        // The range check alone would accept the lowest price anywhere in the room. This ties it
        // to the opening row.
        EXPECT_EQ(Rows()[room.firstRow - 1].Price_, room.minPrice) << "a room opens with its cheapest variant";
    }
    EXPECT_EQ(Rows().back().Price_, 35000);
}

TEST(DecorDataTest, NamesAndTextsAreFilledAndKeepTheirLiteralBreaks) {
    // Numbers of the rows whose item name holds a break mark. A name that gains or loses the mark
    // must be added or removed here.
    const std::set<int> withBreak = {47, 52, 55, 56, 57};
    for (const auto& row : Rows()) {
        SCOPED_TRACE("row" + std::to_string(row.No_));
        EXPECT_FALSE(row.ItemName_.empty());
        EXPECT_FALSE(row.Info_.empty());
        EXPECT_TRUE(row.RequirementsDisplayed_.empty());
        EXPECT_EQ(row.ItemName_.find('\n'), std::string::npos);
        EXPECT_EQ(row.Info_.find('\n'), std::string::npos);
        // Looks for a backslash followed by the letter n, two characters, whereas the checks above
        // rule out a real newline.
        std::size_t mark = row.ItemName_.find("\\n");
        if (withBreak.count(row.No_)) {
            ASSERT_NE(mark, std::string::npos);
            EXPECT_GT(mark, 0u);
            // The mark is two characters long, so mark + 2 is where the second word starts. It
            // must lie inside the name, just as the mark itself may not open it.
            EXPECT_LT(mark + 2, row.ItemName_.size());
            EXPECT_EQ(row.ItemName_.find(' '), std::string::npos) << "the mark stands between two words";
        } else {
            EXPECT_EQ(mark, std::string::npos);
        }
    }
}

TEST(DecorDataTest, TellingRowsHoldTheirCells) {
    // Expected cells of one row, written out by hand and not derived from the room model. The name
    // is empty for variants other than the first, as in the sheet.
    struct Telling {
        int no, category, variant;
        const char* name;
        float price;
        const char* item;
        const char* info;
        const char* room;
        int roomIdx;
        bool hasDefault;
    };
    const Telling rows[] = {
        {1, 0, 0, "floor", 100, "Wooden Floor", "Solid wood flooring, affordable at a reasonable price.", "Living_Room",
         0, true},
        {2, 0, 1, "", 150, "Go Green Carpet", "Sturdy carpet made from Eco-friendly materials.", "Living_Room", 0,
         true},
        {10, 3, 0, "clock", 400, "Round Clock",
         "Your average household clock; It's white, round, and showing the time correctly.", "Living_Room", 0, false},
        {58, 0, 0, "doormat", 2950, "Green Feet", "Basic mat for those who love colorful mats.", "Front_Porch", 1,
         false},
        {112, 0, 0, "window", 3500, "Modest", "A modest replacement for your broken window.", "Fireplace", 2, true},
        {151, 0, 0, "armchairs", 5000, "Casual", "A perfect casual armchair for casual person", "Reading_Room", 3,
         true},
        {192, 13, 2, "", 35000, "Western",
         "Portrait of a woman with her child, the painter truly appreciates them. You can too, buy it!", "Reading_Room",
         3, false},
    };
    for (const auto& t : rows) {
        SCOPED_TRACE(t.no);
        const DecorDataRow* row = DecorData::Instance().GetRow("row" + std::to_string(t.no));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->No_, t.no);
        EXPECT_EQ(row->CategoryIdx_, t.category);
        EXPECT_EQ(row->OptionsIdx_, t.variant);
        EXPECT_EQ(row->Category_, t.name);
        EXPECT_EQ(row->Price_, t.price);
        EXPECT_EQ(row->ItemName_, t.item);
        EXPECT_EQ(row->Info_, t.info);
        EXPECT_EQ(row->RequirementsDisplayed_, "");
        EXPECT_EQ(row->Currency_, "money");
        EXPECT_EQ(row->Room_, t.room);
        EXPECT_EQ(row->RoomIdx_, t.roomIdx);
        EXPECT_EQ(row->HasDefault_, t.hasDefault);
    }
    // Row 10 is the first clock, in the second group, so it waits for the three categories of the
    // first group.
    EXPECT_EQ(Rows()[9].Requirements_,
              (std::vector<std::string>{"decor_bought:FLOOR >= 1", "decor_bought:WALLPAPER >= 1",
                                        "decor_bought:WINDOW >= 1"}));
    // Row 192 belongs to "wall_art" in the last group of Reading_Room, so its conditions name the
    // group that starts with "standing_lamp".
    EXPECT_EQ(Rows()[191].Requirements_,
              (std::vector<std::string>{"decor_bought:STANDING_LAMP >= 1", "decor_bought:WALL_LAMP >= 1",
                                        "decor_bought:CLOCK >= 1"}));
    EXPECT_EQ(Rows()[0].GetStringData("HasDefault"), "True");
    // Columns count from 0 to 12, so 13 is the first index past the end and gives an empty string.
    EXPECT_EQ(Rows()[0].GetStringDataByIndex(13), "");
}

// A category's bought mask holds one variant, so a condition asking for two
// bought variants could never pass; the harp must unlock with its category.
TEST(DecorDataTest, EveryRequirementCanPass) {
    for (const auto& row : Rows()) {
        for (const auto& condition : row.Requirements_) {
            auto decor = content_check::ParseDecorBought(condition);
            ASSERT_TRUE(decor.has_value()) << "row" << row.No_ << ": " << condition;
            // The conditions name a category without a room, and names such as "window" occur in
            // several rooms.
            EXPECT_TRUE(decor->room.empty()) << "row" << row.No_;
        }
    }
    // Index 45 and index 47 are the first and third variant of category 15, "music_instrument".
    // Its condition list ends with TV because "tv" closes the group before it.
    EXPECT_EQ(Rows()[47].Requirements_, Rows()[45].Requirements_);
    EXPECT_EQ(Rows()[47].Requirements_.back(), "decor_bought:TV >= 1");
}

}  // namespace
