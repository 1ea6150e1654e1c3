/*
 * Pins the 150-level sequence and its link to the difficulty table. Selected levels are compared
 * field by field, then all levels are checked against a list of mini-games and rules by level
 * number, while counters collect totals that are compared at the end. The last test turns each
 * level into a difficulty row name and looks it up, using the log to show that no lookup missed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TableChecks.h"
#include "content/generated/LevelDifficulty.h"
#include "content/generated/LevelGame.h"
#include "engine/core/Log.h"

namespace {

// Levels count from 1 and rows from 0. at() throws for a number outside the table, 0 included.
const LevelGameRow& Row(int number) { return LevelGame::Instance().Rows.at(number - 1); }

// The difficulty row that the level sequence builds for a level.
std::string DifficultyRowName(const LevelGameRow& row) {
    // Outside HOG the mode itself is the row name once its blanks are replaced: "Square Puzzle"
    // becomes "Square_Puzzle".
    if (row.Game_ != "HOG") return table_checks::BlanksToUnderscores(row.Mode_);
    const std::string& code = row.Mode_;
    // The key keeps the second letter only if it lies between d and z in lower case. "MW" shortens
    // to "M" and gives Memory_HO, while "Mo" stays whole and falls through to Other_HO. Likewise
    // "Hi" does not count as "H", and "Cl" stays apart from "CP", whose key is "C".
    std::string key = code.substr(0, code.size() > 1 && code[1] >= 'd' && code[1] <= 'z' ? 2 : 1);
    if (key == "H") return "Item_Hunt";
    if (key == "F") return "Memory_Flash";
    if (key == "Cl") return "Clue_Search";
    if (key == "M") return "Memory_HO";
    if (key == "D") return "Difference";
    return "Other_HO";
}

TEST(LevelGameTest, TellingRows) {
    const auto& table = table_checks::BuiltWithoutErrors<LevelGame>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 150);
    EXPECT_EQ(LevelGameRow::Length, 7);
    // Empty fields are still printed, and a blank follows each pair, the last one included.
    EXPECT_EQ(Row(1).ToString(),
              "{Game : HOG} {Mode : H} {Difficulty : 1} {GoalItem : cobwebs} {Background : Decor} {Mirrored : N} "
              "{Unlock : } ");
    struct Telling {
        int row;
        const char *game, *mode;
        int difficulty;
        const char *background, *mirrored, *unlock;
    };
    const Telling telling[] = {
        {2, "Minigame", "Square Puzzle", 1, "", "", "M3 Basic"},
        {3, "HOG", "CP", 1, "HO 1", "N", "Hint_1"},
        {4, "HOG", "CP", 1, "HO 2", "", "power_up:0"},
        {5, "HOG", "CS", 1, "HO 2", "N", "loose coins"},
        {6, "Minigame", "Pairs", 1, "", "", "M3 power-up"},
        {7, "HOG", "CW", 1, "HO 1", "N", "quillmoth logo"},
        {8, "HOG", "D", 1, "HO 2", "N", ""},
        {9, "HOG", "CP", 1, "HO 3", "Y", "Hint_2"},
        {10, "HOG", "CS", 1, "HO 1", "N", ""},
        {150, "HOG", "My", 4, "HO 1", "", ""},
    };
    for (const auto& t : telling) {
        const auto& row = Row(t.row);
        EXPECT_EQ(row.Game_, t.game) << t.row;
        EXPECT_EQ(row.Mode_, t.mode) << t.row;
        EXPECT_EQ(row.Difficulty_, t.difficulty) << t.row;
        EXPECT_EQ(row.GoalItem_, "") << t.row;
        EXPECT_EQ(row.Background_, t.background) << t.row;
        EXPECT_EQ(row.Mirrored_, t.mirrored) << t.row;
        EXPECT_EQ(row.Unlock_, t.unlock) << t.row;
    }
    EXPECT_EQ(Row(44).GetStringData("Difficulty"), "4");
    EXPECT_EQ(Row(7).GetStringData("Unlock"), "quillmoth logo");
    EXPECT_EQ(Row(1).GetStringData("Unlock"), "");
    engine::LogCapture miss;
    EXPECT_EQ(table.GetRow("row151"), nullptr);
    EXPECT_TRUE(miss.Contains("row151 is not a member of the rowIds enumeration."));
}

TEST(LevelGameTest, MiniGamesDifficultiesAndCounts) {
    // Maps the level number to the expected mode and difficulty of its mini-game. The 40 levels
    // listed here leave 110 HOG levels for the other branch below.
    const std::map<int, std::pair<std::string, int>> miniGames = {
        {2, {"Square Puzzle", 1}},  {6, {"Pairs", 1}},          {11, {"Jigsaw Puzzle", 1}}, {15, {"Word Search", 1}},
        {19, {"Onet", 1}},          {22, {"Square Puzzle", 2}}, {24, {"Onet", 2}},          {27, {"Pairs", 2}},
        {31, {"Word Search", 2}},   {35, {"Jigsaw Puzzle", 2}}, {39, {"Onet", 2}},          {44, {"Pairs", 4}},
        {48, {"Word Search", 4}},   {52, {"Jigsaw Puzzle", 3}}, {55, {"Onet", 3}},          {59, {"Word Search", 4}},
        {63, {"Square Puzzle", 4}}, {67, {"Onet", 4}},          {70, {"Jigsaw Puzzle", 4}}, {74, {"Pairs", 4}},
        {78, {"Square Puzzle", 4}}, {82, {"Jigsaw Puzzle", 4}}, {87, {"Onet", 4}},          {92, {"Pairs", 4}},
        {95, {"Word Search", 4}},   {99, {"Jigsaw Puzzle", 4}}, {102, {"Onet", 4}},         {106, {"Square Puzzle", 4}},
        {110, {"Word Search", 4}},  {113, {"Onet", 4}},         {116, {"Square Puzzle", 4}}, {119, {"Jigsaw Puzzle", 4}},
        {123, {"Onet", 3}},         {126, {"Pairs", 3}},        {130, {"Word Search", 4}},  {134, {"Square Puzzle", 4}},
        {138, {"Onet", 4}},         {141, {"Jigsaw Puzzle", 4}}, {145, {"Pairs", 4}},       {149, {"Word Search", 4}},
    };
    std::map<int, int> difficulties;
    std::map<std::string, int> modes, mirrored, backgrounds;
    for (int n = 1; n <= 150; ++n) {
        const auto& row = Row(n);
        ++difficulties[row.Difficulty_];
        ++mirrored[row.Mirrored_];
        auto mini = miniGames.find(n);
        if (mini != miniGames.end()) {
            EXPECT_EQ(row.Game_, "Minigame") << n;
            EXPECT_EQ(row.Mode_, mini->second.first) << n;
            EXPECT_EQ(row.Difficulty_, mini->second.second) << n;
            EXPECT_EQ(row.Background_, "") << n;
            // Level 24 is the one mini-game with a mirror flag, so it counts towards the "Y" total
            // below.
            EXPECT_EQ(row.Mirrored_, n == 24 ? "Y" : "") << n;
        } else {
            EXPECT_EQ(row.Game_, "HOG") << n;
            ++modes[row.Mode_];
            ++backgrounds[row.Background_];
            // This selects 49 HOG levels that must have a flag: 42 up to level 59 and 7 from 121
            // to 129. Together with mini-game level 24 they make the 50 flags counted below, 22
            // "Y" and 28 "N".
            const bool flagged = (n <= 59 && n != 4) || (n >= 121 && n <= 129);
            if (flagged) {
                EXPECT_TRUE(row.Mirrored_ == "Y" || row.Mirrored_ == "N") << n;
            } else {
                EXPECT_EQ(row.Mirrored_, "") << n;
            }
            // The first matching case wins, so the five levels with 3 must be tested before the
            // range up to 43. Level 17 gives 2, level 18 gives 1 and level 44 gives 4. Mini-game
            // levels do not get here, so the value for 19 goes unused.
            int expected = n <= 16 || n == 18 || n == 19 || n == 21                       ? 1
                           : n == 33 || n == 34 || n == 37 || n == 42 || n == 43 ? 3
                           : n <= 43                                             ? 2
                                                                                 : 4;
            EXPECT_EQ(row.Difficulty_, expected) << n;
        }
        EXPECT_EQ(row.GoalItem_, n == 1 ? "cobwebs" : "") << n;
        // The skipped levels have an unlock text, and TellingRows pins each of them.
        if (n != 2 && n != 3 && n != 4 && n != 5 && n != 6 && n != 7 && n != 9) EXPECT_EQ(row.Unlock_, "") << n;
    }
    EXPECT_EQ(difficulties, (std::map<int, int>{{1, 19}, {2, 19}, {3, 9}, {4, 103}}));
    EXPECT_EQ(mirrored, (std::map<std::string, int>{{"Y", 22}, {"N", 28}, {"", 100}}));
    const std::map<std::string, int> modeCounts = {
        {"CP", 12}, {"F", 9},  {"MW", 9},  {"D", 8},  {"A", 8},   {"Cl", 8}, {"CW", 7}, {"My", 7}, {"CS", 6}, {"Hi", 6},
        {"Mo", 5},  {"MP", 4}, {"NiP", 4}, {"ES", 3}, {"NiW", 3}, {"LS", 3}, {"EP", 3}, {"LW", 2}, {"NiS", 2}, {"H", 1}};
    // Only HOG levels were counted, so these numbers add up to 110, as do the backgrounds below.
    EXPECT_EQ(modes, modeCounts);
    EXPECT_EQ(backgrounds["Decor"], 1);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(backgrounds["HO " + std::to_string(k)], k <= 5 ? 11 : 9) << k;
    // Reading a missing key with [] would add it with 0 and fail the comparison above. The size of
    // 12, Decor and eleven HO scenes, then shows that no other background name occurs.
    EXPECT_EQ(backgrounds.size(), 12u);
}

TEST(LevelGameTest, EveryLevelNamesADifficultyRow) {
    const auto& difficulty = LevelDifficulty::Instance();
    // A failed lookup writes to the log, so an empty capture at the end confirms that each name
    // was found.
    engine::LogCapture capture;
    for (const auto& row : LevelGame::Instance().Rows) {
        EXPECT_NE(difficulty.GetRow(DifficultyRowName(row)), nullptr) << row.Mode_;
    }
    EXPECT_TRUE(capture.Messages().empty());
}

}  // namespace
