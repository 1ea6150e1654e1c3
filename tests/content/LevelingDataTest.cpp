/*
 * Checks a 301-row level sequence built on a cycle of ten: the last digit of the level number
 * decides which game or mode a slot may hold. After sample rows, the tests check the slot rules
 * and mode totals, the repetition of the second half, and the order in which scenes first appear.
 * The last test covers lookups and the rule that maps an endless level number back into the table.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TableChecks.h"
#include "content/generated/LevelingData.h"
#include "engine/core/Log.h"

namespace {

const LevelingDataRow& Row(int number) { return LevelingData::Instance().Rows.at(number - 1); }

// Skips the two letters of "HO", so "HO12" gives 12. std::stoi throws on what is left of "Decor"
// or on an empty scene, and substr throws on a text shorter than two characters, so callers must
// leave out level 1 and the M3 levels first.
int SceneNumber(const std::string& scene) { return std::stoi(scene.substr(2)); }

TEST(LevelingDataTest, ShapeAndTellingRows) {
    const auto& table = table_checks::BuiltWithoutErrors<LevelingData>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 301);
    EXPECT_EQ(LevelingDataRow::Length, 3);

    struct Telling {
        int row;
        const char *game, *scene, *mode;
    };
    const Telling telling[] = {
        {1, "HOG", "Decor", "SP"}, {2, "HOG", "HO1", "CP"},   {3, "HOG", "HO2", "CP"},   {4, "HOG", "HO3", "CS"},
        {5, "M3", "", ""},         {6, "HOG", "HO1", "BP"},   {7, "HOG", "HO4", "CP"},   {8, "HOG", "HO5", "CW"},
        {9, "HOG", "HO6", "CP"},   {10, "HOG", "HO2", "SP"},  {11, "HOG", "HO3", "MP"},  {12, "HOG", "HO7", "CP"},
        {13, "HOG", "HO8", "CS"},  {14, "HOG", "HO9", "CW"},  {15, "M3", "", ""},        {16, "HOG", "HO4", "BP"},
        {17, "HOG", "HO10", "CP"}, {18, "HOG", "HO11", "CA"}, {19, "HOG", "HO12", "CP"}, {20, "HOG", "HO5", "SP"},
        {21, "HOG", "HO6", "MP"},  {151, "HOG", "HO7", "MP"}, {152, "HOG", "HO5", "BP"}, {301, "HOG", "HO7", "MP"},
    };
    for (const auto& t : telling) {
        EXPECT_EQ(Row(t.row)._game, t.game) << t.row;
        EXPECT_EQ(Row(t.row)._scene, t.scene) << t.row;
        EXPECT_EQ(Row(t.row)._mode, t.mode) << t.row;
    }
}

TEST(LevelingDataTest, SlotRules) {
    // The two sets share out the 30 levels ending in 6, 12 to BP and 18 to EP.
    const std::set<int> bp = {6, 16, 56, 66, 76, 116, 156, 166, 206, 216, 226, 266};
    const std::set<int> ep = {26, 36, 46, 86, 96, 106, 126, 136, 146, 176, 186, 196, 236, 246, 256, 276, 286, 296};
    const std::set<std::string> classic = {"CP", "CA", "CS", "CW"};
    std::map<std::string, int> modes;
    for (int n = 1; n <= 301; ++n) {
        const auto& row = Row(n);
        const int digit = n % 10;
        if (digit == 5) {
            EXPECT_EQ(row._game, "M3") << n;
            EXPECT_EQ(row._scene, "") << n;
            EXPECT_EQ(row._mode, "") << n;
            continue;
        }
        EXPECT_EQ(row._game, "HOG") << n;
        EXPECT_FALSE(row._scene.empty()) << n;
        // Counted before level 1 is skipped, so its SP is in the totals: 30 levels ending in 0
        // plus level 1 make 31.
        ++modes[row._mode];
        if (n == 1) continue;
        EXPECT_EQ(row._scene.substr(0, 2), "HO") << n;
        const int scene = SceneNumber(row._scene);
        EXPECT_TRUE(scene >= 1 && scene <= 15) << n;
        if (digit == 0) {
            EXPECT_EQ(row._mode, "SP") << n;
        } else if (digit == 1) {
            EXPECT_EQ(row._mode, "MP") << n;
        } else if (digit == 6) {
            EXPECT_EQ(row._mode, bp.contains(n) ? "BP" : "EP") << n;
            // A level in neither set would pass the line above as EP, so membership is checked
            // separately.
            EXPECT_TRUE(bp.contains(n) || ep.contains(n)) << n;
        } else if (n == 152) {
            // Level 152 is the one exception to the digit rule. It brings BP to 13, one more than
            // the set holds.
            EXPECT_EQ(row._mode, "BP");
        } else {
            EXPECT_TRUE(classic.contains(row._mode)) << n << " " << row._mode;
        }
    }
    const std::map<std::string, int> expected = {{"CP", 55}, {"CA", 48}, {"CS", 42}, {"CW", 34},
                                                 {"SP", 31}, {"MP", 30}, {"EP", 18}, {"BP", 13}};
    EXPECT_EQ(modes, expected);
}

TEST(LevelingDataTest, SecondHalfRepeatsAndScenesEnterInOrder) {
    // Row 153 repeats row 3, and so on up to 301, which repeats 151. The comparison starts at 153
    // because level 152 has BP where level 2 has CP.
    for (int n = 153; n <= 301; ++n) {
        EXPECT_EQ(Row(n).ToString(), Row(n - 150).ToString()) << n;
    }
    std::map<int, int> count;
    std::map<int, int> firstRow;
    for (int n = 2; n <= 301; ++n) {
        if (Row(n)._game != "HOG") continue;
        const int scene = SceneNumber(Row(n)._scene);
        ++count[scene];
        // emplace does not overwrite, so the first level of a scene stays recorded.
        firstRow.emplace(scene, n);
    }
    // The numbers rise, so a scene with a higher number enters later. The 270 HOG levels from
    // level 2 on spread over 15 scenes, 18 on average, which the bounds of 17 and 20 keep even.
    const int entries[] = {2, 3, 4, 7, 8, 9, 12, 13, 14, 17, 18, 19, 32, 42, 47};
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(firstRow[k], entries[k - 1]) << "HO" << k;
        EXPECT_GE(count[k], 17) << "HO" << k;
        EXPECT_LE(count[k], 20) << "HO" << k;
    }
    int firstClassicAnagram = 0;
    // The second condition ends the loop at the first hit; 0 would mean that no level has the
    // mode.
    for (int n = 1; n <= 301 && !firstClassicAnagram; ++n) {
        if (Row(n)._mode == "CA") firstClassicAnagram = n;
    }
    EXPECT_EQ(firstClassicAnagram, 18);
}

TEST(LevelingDataTest, LookupsAndTextViews) {
    const auto& table = LevelingData::Instance();
    EXPECT_EQ(table.GetRow("row301"), &table.Rows[300]);
    engine::LogCapture capture;
    EXPECT_EQ(table.GetRow("row302"), nullptr);
    EXPECT_TRUE(capture.Contains("row302 is not a member of the rowIds enumeration."));
    EXPECT_EQ(table.Rows[0].GetStringData("scene"), "Decor");
    // Text names are in lower case and have no leading underscore, unlike the members. A wrong
    // case gives an empty text.
    EXPECT_EQ(table.Rows[0].GetStringData("Scene"), "");
    EXPECT_EQ(table.Rows[0].GetStringData("Game"), "");
    EXPECT_EQ(table.Rows[0].ToString(), "{game : HOG} {scene : Decor} {mode : SP} ");

    // The level position rule of the sequence stays inside the rows.
    const int count = static_cast<int>(table.Rows.size());
    // Numbers below 301 stand for themselves; from 301 on they wrap in steps of 300. So 301 % 300
    // gives 1, and 600 % 300 gives 0, which is turned into 300. For n from 1 up the result stays
    // within 1 to 300, so this rule does not select row 301.
    auto position = [count](int n) {
        if (n / count < 1) return n;
        int p = n % (count - 1);
        return p == 0 ? count - 1 : p;
    };
    EXPECT_EQ(position(300), 300);
    EXPECT_EQ(position(301), 1);
    EXPECT_EQ(position(600), 300);
    EXPECT_EQ(position(601), 1);
}

}  // namespace
