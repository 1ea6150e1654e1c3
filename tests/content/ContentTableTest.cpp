// The generated table pattern: building once, row lookups, text views and
// the dump command, on a fixture sheet of every kind and on AchievementData.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/DumpTable.h"
#include "content/generated/AchievementData.h"
#include "content/generated/ContentFixture.h"
#include "engine/core/Log.h"

namespace {

std::vector<std::string> Errors(const engine::LogCapture& capture) { return capture.Texts(engine::LogType::Error); }

// The fixture's Instance is read by this test alone, so its first read here
// is the first in the process whichever way the tests are run.
TEST(ContentTableTest, BuildsOnceAcrossThreadsAndLogsBadCellsOnce) {
    // Has to exist before the first Instance call, since the bad cells are logged while the table
    // is being built.
    engine::LogCapture capture;
    std::array<const ContentFixture*, 4> seen{};
    std::vector<std::thread> threads;
    // Each thread writes to its own array element, so the slots need no lock. They are read only
    // after every thread has been joined.
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &ContentFixture::Instance(); });
    for (auto& thread : threads) thread.join();
    for (auto* table : seen) EXPECT_EQ(table, seen[0]);

    // Four threads asked for the table, yet each bad cell appears once. The order is that of the
    // columns.
    const std::vector<std::string> expected = {
        "Failed To Convert _Count string:  to int",
        "Failed To Convert _Price string: abc to float",
        "Failed To Convert _Flag string: Y to bool",
        "Failed To Convert _Ids string: x to int",
        "Failed To Convert _Chances string: x to float",
        "Incorrect number of parameters for Vector2 in 1,2,3",
    };
    EXPECT_EQ(Errors(capture), expected);

    // With the log emptied, a further read must give the same object and add no message of any
    // level.
    capture.Clear();
    EXPECT_EQ(&ContentFixture::Instance(), seen[0]);
    EXPECT_TRUE(capture.Messages().empty());

    const auto& table = ContentFixture::Instance();
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.rowNames, (std::vector<std::string>{"good", "bad"}));
    const auto& bad = table.Rows[1];
    EXPECT_EQ(bad.Name_, "plain");
    EXPECT_EQ(bad.Count_, 0);
    EXPECT_EQ(bad.Price_, 0.0f);
    EXPECT_FALSE(bad.Flag_);
    EXPECT_TRUE(bad.Tags_.empty());
    EXPECT_EQ(bad.Ids_, (std::vector<int32_t>{1, 0, 3}));
    ASSERT_EQ(bad.Chances_.size(), 3u);
    EXPECT_TRUE(std::isnan(bad.Chances_[1]));
    EXPECT_EQ(bad.Position_.x, 1.0f);
    EXPECT_EQ(bad.Position_.y, 2.0f);
    // This column comes after the failed ones and still parses: a bad cell does not end the
    // reading of its row.
    EXPECT_EQ(bad._index, -4);
}

// Calls the row constructor directly, not Instance, and so leaves the first read of the fixture
// table to the test above. The cells stand in column order.
ContentFixtureRow GoodRow() {
    const std::array<std::string_view, 9> cells = {"  Oak chair  ", "1,250", "2.99",      " TRUE ",    "red|  |blue",
                                                   "1,2,3",         "0.5,0.25", "2.2,-126.7", "7"};
    return ContentFixtureRow("good", cells);
}

TEST(ContentTableTest, RowParsesEveryKind) {
    engine::LogCapture capture;
    auto row = GoodRow();
    EXPECT_TRUE(Errors(capture).empty());
    // Length is the number of columns and matches the nine cells passed in GoodRow.
    EXPECT_EQ(ContentFixtureRow::Length, 9);
    EXPECT_EQ(row.Name_, "Oak chair");
    EXPECT_EQ(row.Count_, 1250);
    EXPECT_FLOAT_EQ(row.Price_, 2.99f);
    EXPECT_TRUE(row.Flag_);
    EXPECT_EQ(row.Tags_, (std::vector<std::string>{"red", "", "blue"}));
    EXPECT_EQ(row.Ids_, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(row.Chances_, (std::vector<float>{0.5f, 0.25f}));
    EXPECT_FLOAT_EQ(row.Position_.x, 2.2f);
    EXPECT_FLOAT_EQ(row.Position_.y, -126.7f);
    EXPECT_EQ(row._index, 7);
}

// Only the first two of nine cells are given. The others are treated as empty cells, so a missing
// number logs an error and becomes zero, while a missing list is simply empty.
TEST(ContentTableTest, MissingCellsReadAsEmpty) {
    engine::LogCapture capture;
    const std::array<std::string_view, 2> cells = {"Lamp", "3"};
    ContentFixtureRow row("short", cells);
    EXPECT_EQ(row.Name_, "Lamp");
    EXPECT_EQ(row.Count_, 3);
    EXPECT_TRUE(row.Tags_.empty());
    // The index is the last column, so this message shows that the filling reaches the end of the
    // row.
    EXPECT_TRUE(capture.Contains("Failed To Convert _index string:  to int"));
}

// The texts are made from the parsed values, not from the cells: "1,250" shows as 1250 and " TRUE
// " as True. Lists show only their type, and vectors have two decimals.
TEST(ContentTableTest, TextViewsShowValueTexts) {
    auto row = GoodRow();
    EXPECT_EQ(row.ToString(),
              "{Name : Oak chair} {Count : 1250} {Price : 2.99} {Flag : True} {Tags : List<string>} "
              "{Ids : List<int>} {Chances : List<float>} {Position : (2.20, -126.70)} {index : 7} ");
    EXPECT_EQ(row.GetStringData("Price"), "2.99");
    EXPECT_EQ(row.GetStringData("index"), "7");
    EXPECT_EQ(row.GetStringData("Tags"), "List<string>");
    EXPECT_EQ(row.GetStringData("Position"), "(2.20, -126.70)");
    // Column names are matched exactly and without the underscore that the error messages put in
    // front. An unknown name gives an empty text.
    for (auto id : {"_Price", "price", "Index", "", "Nothing"}) EXPECT_EQ(row.GetStringData(id), "") << id;
    EXPECT_EQ(row.GetStringDataByIndex(0), "Oak chair");
    EXPECT_EQ(row[1], "1250");
    EXPECT_EQ(row[3], "True");
    // The nine columns have the indices 0 to 8; 9 and -1 are the nearest values outside and give
    // an empty text.
    EXPECT_EQ(row.GetStringDataByIndex(9), "");
    EXPECT_EQ(row.GetStringDataByIndex(-1), "");

    const std::array<std::string_view, 9> cells = {"", "-12", "500", "false", "", "", "", "0,0.006", "0"};
    ContentFixtureRow other("other", cells);
    EXPECT_EQ(other[1], "-12");
    EXPECT_EQ(other[2], "500");
    EXPECT_EQ(other[3], "False");
    // 0.006 is rounded to two decimals, not cut off, and so shows as 0.01.
    EXPECT_EQ(other[7], "(0.00, 0.01)");
}

TEST(ContentTableTest, GetRowByNameIsExactAndLogsAMiss) {
    // The table is fetched before the capture starts, so messages from building it cannot disturb
    // the checks below.
    const auto& table = AchievementData::Instance();
    engine::LogCapture capture;
    // Comparing addresses shows that the lookup returns the table's own row and not a copy.
    EXPECT_EQ(table.GetRow("row1"), &table.Rows[0]);
    EXPECT_EQ(table.GetRow(std::string("row9")), &table.Rows[8]);
    EXPECT_EQ(table.GetGenRow("row2"), static_cast<const IContentRow*>(&table.Rows[1]));
    EXPECT_TRUE(capture.Messages().empty());

    for (std::string name : {"ROW1", "Row1", "row10", "row1 ", ""}) {
        capture.Clear();
        EXPECT_EQ(table.GetRow(name), nullptr) << name;
        EXPECT_EQ(table.GetGenRow(name), nullptr) << name;
        const std::string message = name + " is not a member of the rowIds enumeration.";
        // Both lookups log the miss, hence the same message twice.
        EXPECT_EQ(Errors(capture), (std::vector<std::string>{message, message}));
    }
}

// The ids count from zero while the names count from one: row9 is Rows[8], so 9 is the first id
// past the end.
TEST(ContentTableTest, GetRowByIdChecksTheRange) {
    const auto& table = AchievementData::Instance();
    engine::LogCapture capture;
    EXPECT_EQ(table.GetRow(AchievementData::rowIds::row1), &table.Rows[0]);
    EXPECT_EQ(table.GetRow(AchievementData::rowIds::row9), &table.Rows[8]);
    EXPECT_EQ(table.GetGenRow(AchievementData::rowIds::row4), static_cast<const IContentRow*>(&table.Rows[3]));
    EXPECT_TRUE(capture.Messages().empty());

    for (int id : {9, -1, 1000}) {
        capture.Clear();
        EXPECT_EQ(table.GetRow(static_cast<AchievementData::rowIds>(id)), nullptr);
        EXPECT_EQ(table.GetGenRow(static_cast<AchievementData::rowIds>(id)), nullptr);
        auto errors = Errors(capture);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_TRUE(errors[0].starts_with(std::to_string(id) + " not found: ")) << errors[0];
        // The wording after the colon is left open; the message only has to go on with something.
        EXPECT_GT(errors[0].size(), (std::to_string(id) + " not found: ").size());
    }
}

// Without a name the command lists the tables and with one it prints the rows; both return 0. An
// unknown name returns 2, prints nothing and logs the name. The lookup is case-sensitive, which is
// why the lower-case "achievementdata" counts as unknown.
TEST(ContentTableTest, DumpCommandPrintsListsAndRejects) {
    std::ostringstream names;
    EXPECT_EQ(DumpTableCommand(nullptr, names), 0);
    EXPECT_NE(names.str().find("AchievementData\n"), std::string::npos);
    EXPECT_NE(names.str().find("LevelingData\n"), std::string::npos);

    std::ostringstream rows;
    const std::string table = "AchievementData";
    EXPECT_EQ(DumpTableCommand(&table, rows), 0);
    const std::string printed = rows.str();
    // The {0} inside Info is part of the cell's text and is printed as it stands.
    EXPECT_EQ(printed.substr(0, printed.find('\n')),
              "{Sprite : merchant} {Name : MERCHANT} {Info : Sold {0} items} {Target : 1000} ");
    // One line for each of the nine rows, the last one ended by a line break too.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 9);

    engine::LogCapture capture;
    std::ostringstream none;
    const std::string unknown = "achievementdata";
    EXPECT_EQ(DumpTableCommand(&unknown, none), 2);
    EXPECT_EQ(none.str(), "");
    EXPECT_TRUE(capture.Contains("achievementdata"));
}

}  // namespace
