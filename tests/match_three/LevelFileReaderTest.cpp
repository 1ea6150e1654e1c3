/*
 * Feeds level texts to the parser and compares the resulting LevelData, or the reported line and
 * message when the text is refused. Most tests use short inline texts so that one key or rule
 * stands alone; others read fixture files or a numbered game level. Accepted text goes through the
 * Read helper, which expects success, while the refusal test calls the parser directly. The goal
 * count passed beside the text matters, because it decides how many collect goals are filled in.
 */
#include <gtest/gtest.h>

#include "FixtureText.h"
#include "engine/core/Log.h"
#include "match_three/board/LevelFileReader.h"
#include "match_three/board/LevelRules.h"

namespace match_three {
namespace {

// A refused text fails the test with the parser's line and message, but the level is still
// returned, so the caller's own checks run as well. The goal count defaults to one.
LevelData Read(const std::string& text, int goals = 1) {
    LevelData level;
    const LevelParseResult result = LevelFileReader::ProcessGameDataFromString(text, level, goals);
    EXPECT_TRUE(result.ok) << "line " << result.line << ": " << result.message;
    return level;
}

TEST(LevelFileReader, ReadsEveryKeyLine) {
    // Two goals are asked for so that both values of COLLECT ITEMS land: 4 in goal 0 and 2 in goal
    // 1. The blank line after MODE is skipped.
    const LevelData level = Read(
        "MODE 1\n\nSIZE 4/3\nLIMIT 1/90\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOLLECT COUNT 7/8/9\nCOLLECT ITEMS 4/2\n", 2);
    EXPECT_TRUE(level.levelLoaded);
    EXPECT_EQ(level.target, Target::COLLECT);
    EXPECT_EQ(level.maxCols, 4);
    EXPECT_EQ(level.maxRows, 3);
    // SIZE alone creates the squares, 4 * 3 = 12, even though no grid row follows.
    EXPECT_EQ(level.levelSquaresFile.size(), 12u);
    // The first number of LIMIT is the kind, 1 being time, and the second is the amount.
    EXPECT_EQ(level.limitType, LIMIT::TIME);
    EXPECT_EQ(level.Limit, 90);
    EXPECT_EQ(level.colorLimit, 5);
    EXPECT_EQ(level.star1, 100);
    EXPECT_EQ(level.star2, 200);
    EXPECT_EQ(level.star3, 300);
    EXPECT_EQ(level.ingrCountTarget[0], 7);
    EXPECT_EQ(level.ingrCountTarget[1], 8);
    EXPECT_EQ(level.ingrCountTarget[2], 9);
    EXPECT_EQ(level.collectItems[0], CollectItems::Item4);
    EXPECT_EQ(level.collectItems[1], CollectItems::Item2);
}

TEST(LevelFileReader, ColorLimitLineLeavesTheLimitAlone) {
    const LevelData level = Read("COLOR LIMIT 4\n");
    EXPECT_EQ(level.colorLimit, 4);
    // The key COLOR LIMIT contains the word LIMIT, so a loose match would write 4 here. A level
    // without a LIMIT line keeps 30.
    EXPECT_EQ(level.Limit, 30);
}

TEST(LevelFileReader, CollectItemsByGoal) {
    // The mode decides where a value goes: mode 1 fills collectItems, mode 2 fills ingrTarget, and
    // mode 0 drops it. In the last row only goal 0 has a value, so goal 1 falls back to piece 1 +
    // 1 = 2.
    struct Case {
        const char* text;
        int goals;
        CollectItems collect0, collect1;
        Ingredients ingredient0;
    };
    const Case cases[] = {
        {"MODE 1\nCOLLECT ITEMS 2\n", 1, CollectItems::Item2, CollectItems::None, Ingredients::None},
        {"MODE 0\nCOLLECT ITEMS 2\n", 1, CollectItems::None, CollectItems::None, Ingredients::None},
        {"MODE 2\nCOLLECT ITEMS 2\n", 1, CollectItems::None, CollectItems::None, Ingredients::Ingredient2},
        // No values: every goal j asks for piece j + 1, whatever the goal.
        {"MODE 2\nCOLLECT ITEMS \n", 2, CollectItems::Item1, CollectItems::Item2, Ingredients::None},
        {"MODE 1\nCOLLECT ITEMS 3\n", 2, CollectItems::Item3, CollectItems::Item2, Ingredients::None},
    };
    for (const Case& c : cases) {
        const LevelData level = Read(c.text, c.goals);
        EXPECT_EQ(level.collectItems[0], c.collect0) << c.text;
        EXPECT_EQ(level.collectItems[1], c.collect1) << c.text;
        EXPECT_EQ(level.ingrTarget[0], c.ingredient0) << c.text;
    }
}

TEST(LevelFileReader, GridCellsAreBlockThenObstacle) {
    // The first digit is the block and the second the obstacle, so 24 is BLOCK with SOLIDBLOCK on
    // the same square. Rows of the text are rows of the board, and Cell takes the column first.
    const LevelData level = Read("SIZE 3/2\n24 07 31\n50 10xyz\n");
    EXPECT_EQ(level.Cell(0, 0).block, SquareTypes::BLOCK);
    EXPECT_EQ(level.Cell(0, 0).obstacle, SquareTypes::SOLIDBLOCK);
    EXPECT_EQ(level.Cell(1, 0).block, SquareTypes::NONE);
    EXPECT_EQ(level.Cell(1, 0).obstacle, SquareTypes::THRIVING);
    EXPECT_EQ(level.Cell(2, 0).block, SquareTypes::WIREBLOCK);
    EXPECT_EQ(level.Cell(0, 1).block, SquareTypes::DOUBLEBLOCK);
    EXPECT_EQ(level.Cell(1, 1).block, SquareTypes::EMPTY);  // characters after the second are ignored
    EXPECT_EQ(level.Cell(2, 1).block, SquareTypes::EMPTY);  // a short row leaves the rest plain
    EXPECT_EQ(level.Cell(2, 1).obstacle, SquareTypes::NONE);
    EXPECT_EQ(LevelRules::CountTargetBlocks(level), 3);
}

TEST(LevelFileReader, RefusesBadInputWithItsLine) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    // Numbers must parse as a whole and fit: 3x is refused rather than read as 3, and 99999999999
    // does not fit a 32-bit int. SIZE is bounded before use, since 100000 * 100000 squares would
    // overflow one too.
    const Case cases[] = {
        {"MODE 2\n10 10\n", 2, "before SIZE"},
        {"SIZE 2/2\n10 10 10\n", 2, "cells"},
        {"SIZE 2/2\n10 10\n\n10 10\n10 10\n", 5, "more grid rows"},
        {"MODE 2\nCOLLECT COUNT 1/1/1/1/1/1\n", 2, "more than 5"},
        {"MODE 2\nLIMIT 0/3x\n", 2, "not an integer"},
        {"MODE two\n", 1, "MODE"},
        {"MODE 9\n", 1, "no level goal"},
        {"SIZE 0/4\n", 1, "out of range"},
        {"SIZE 100000/100000\n", 1, "out of range"},
        {"SIZE 8\n", 1, "needs 2"},
        {"STARS 1/2\n", 1, "needs 3"},
        {"LIMIT 7/30\n", 1, "LIMIT kind"},
        {"SIZE 2/2\n1x 10\n", 2, "two digits"},
        {"SIZE 2/2\n1\n", 2, "two digits"},
        {"MODE 1\nCOLLECT ITEMS 9\n", 2, "no piece"},
        {"STARS 99999999999/1/1\n", 1, "not an integer"},
    };
    for (const Case& c : cases) {
        LevelData level;
        const LevelParseResult result = LevelFileReader::ProcessGameDataFromString(c.text, level, 1);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.line, c.line) << c.text;
        // Only a fragment is compared, so the wording around it can change without breaking the
        // test.
        EXPECT_NE(result.message.find(c.fragment), std::string::npos) << c.text << " -> " << result.message;
        // Callers can rely on levelLoaded staying false after a refusal, even when earlier lines
        // of the text were good.
        EXPECT_FALSE(level.levelLoaded) << c.text;
    }
}

TEST(LevelFileReader, ReadsTheFixtureOfEveryMode) {
    struct Case {
        const char* file;
        Target target;
        int cols, rows;
        LIMIT limit;
    };
    const Case cases[] = {
        {"score_level.txt", Target::SCORE, 6, 5, LIMIT::MOVES},
        {"collect_time_level.txt", Target::COLLECT, 7, 7, LIMIT::TIME},
        {"blocks_level.txt", Target::BLOCKS, 6, 6, LIMIT::MOVES},
    };
    for (const Case& c : cases) {
        // Two goals are requested for all three files, whatever their mode; the goals themselves
        // are not compared here.
        const LevelData level = Read(test::FixtureText(c.file), 2);
        EXPECT_EQ(level.target, c.target) << c.file;
        EXPECT_EQ(level.maxCols, c.cols) << c.file;
        EXPECT_EQ(level.maxRows, c.rows) << c.file;
        EXPECT_EQ(level.limitType, c.limit) << c.file;
    }
}

TEST(LevelFileReader, TheGamesLevelOneIsAPlainIngredientLevel) {
    LevelData level;
    // The checks below mean nothing on a level that did not load, so a failure stops the test
    // here.
    ASSERT_TRUE(LevelFileReader::LoadDataFromLocal(1, level, 1).ok);
    EXPECT_EQ(level.target, Target::INGREDIENT);
    EXPECT_EQ(level.maxCols, 8);
    EXPECT_EQ(level.maxRows, 8);
    EXPECT_EQ(level.limitType, LIMIT::MOVES);
    // These are the values as stored in the file. StartLevel replaces the limit and the goal count
    // with paced ones later.
    EXPECT_EQ(level.Limit, 35);
    EXPECT_EQ(level.colorLimit, 6);
    EXPECT_EQ(level.ingrCountTarget[0], 1);
    EXPECT_EQ(level.ingrTarget[0], Ingredients::Ingredient1);
    // Ninety destroyed pieces bring the first ingredient: 900 points pass star1.
    EXPECT_LE(level.star1, 900);
    // No square has a block, hole or obstacle, so the whole 8 x 8 area is open to pieces.
    for (const SquareBlocks& cell : level.levelSquaresFile) {
        EXPECT_EQ(cell.block, SquareTypes::EMPTY);
        EXPECT_EQ(cell.obstacle, SquareTypes::NONE);
    }
}

TEST(LevelFileReader, MissingLevelIsLoggedWithItsPath) {
    // The capture must exist before the load, or the message would be written before anything
    // listens.
    engine::LogCapture log;
    LevelData level;
    EXPECT_FALSE(LevelFileReader::LoadDataFromLocal(999, level, 1).ok);
    EXPECT_TRUE(log.Contains("[LevelManager] level file \"Levels/999\" is missing"));
}

}  // namespace
}  // namespace match_three
