// The level debugger's layout of a board: taken, written, read back and
// painted onto the pieces.
#include <gtest/gtest.h>

#include "../match_three/BoardFixture.h"
#include "match_three/kit/BoardLayout.h"

using namespace match_three;
using match_three::test::Colours;
using match_three::test::Draw;

namespace {

TEST(BoardLayout, TakesColoursAndLeavesHolesAndIngredientsOut) {
    Board b(1);
    Draw(b, {"01.", "I23"}, {"..#", "..."});
    EXPECT_EQ(LayoutOf(b), (std::vector<int>{0, 1, -1, -1, 2, 3}));
    EXPECT_EQ(LevelDebugger::SaveMapText(LayoutOf(b), b.maxCols, b.maxRows), "0 1 -1 -1 2 3 ");
}

TEST(BoardLayout, PaintsBackOnlyRealColoursOntoPlainPieces) {
    Board b(1);
    Draw(b, {"012", "I23"});
    b.colorLimit = 5;
    // Through the file's text: 9 is no colour of the level, -1 says no piece,
    // the ingredient keeps its place, and the last cell, not in the file,
    // reads as colour 0 as the loader leaves it.
    const auto layout = LevelDebugger::LoadMapText("2 2 9\n0 -1", b.maxCols);
    const int changed = ApplyLayout(b, layout);
    EXPECT_EQ(Colours(b), (std::vector<std::string>{"222", "I20"}));
    EXPECT_EQ(changed, 3);
    int recoloured = 0;
    for (const BoardEvent& e : b.TakeEvents())
        if (e.kind == BoardEventKind::PieceRecoloured) {
            ++recoloured;
            EXPECT_EQ(e.value, b.ColorAt(e.col + e.row * b.maxCols));
            EXPECT_EQ(e.item, b.ItemAt(e.col + e.row * b.maxCols).id);
        }
    EXPECT_EQ(recoloured, 3) << "the piece already of its colour is not repainted";
}

TEST(BoardLayout, ASavedBoardRoundTripsThroughItsFile) {
    Board b(3);
    Draw(b, {"0123", "3210", "1032"});
    b.colorLimit = 6;
    const std::string folder = ::testing::TempDir();
    ASSERT_TRUE(LevelDebugger::SaveMap(folder, LayoutOf(b), b.maxCols, b.maxRows));
    Board other(4);
    Draw(other, {"5555", "5555", "5555"});
    other.colorLimit = 6;
    EXPECT_EQ(ApplyLayout(other, LevelDebugger::LoadMap(folder, other.maxCols)), 12);
    EXPECT_EQ(Colours(other), Colours(b));
}

}  // namespace
