// The rooms sheet: one row per room in room order, the unlock conditions
// and the price that opens a room once it is unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/generated/RoomsList.h"
#include "tests/content/ContentCheck.h"

namespace {

const std::vector<RoomsListRow>& Rows() { return RoomsList::Instance().Rows; }

// Position, Idx_ and the row name move together: k = 2 is room index 2 in "row3".
TEST(RoomsListTest, HasOneRowPerRoomInRoomOrder) {
    ASSERT_EQ(Rows().size(), 4u);
    const char* names[] = {"Living Room", "Front Porch", "Fireplace", "Reading Room"};
    // The required room is written in capitals with underscores, so "Living Room" is asked for as
    // "LIVING_ROOM". The first room has none before it.
    const char* before[] = {"", "LIVING_ROOM", "FRONT_PORCH", "FIREPLACE"};
    const int prices[] = {0, 20000, 20000, 20000};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(RoomsList::Instance().rowNames[k], "row" + std::to_string(k + 1));
        EXPECT_EQ(Rows()[k].Idx_, k);
        EXPECT_EQ(Rows()[k].Name_, names[k]);
        EXPECT_EQ(Rows()[k].Req_Room_, before[k]);
        EXPECT_EQ(Rows()[k].Price_, prices[k]);
    }
    EXPECT_EQ(RoomsListRow::Length, 5);
    EXPECT_EQ(Rows()[1].GetStringData("Req_Room"), "LIVING_ROOM");
    EXPECT_EQ(Rows()[1].GetStringData("Price"), "20000");
}

TEST(RoomsListTest, ConditionsFollowTheRoomBefore) {
    EXPECT_TRUE(Rows()[0].Requirement_.empty());
    EXPECT_EQ(Rows()[1].Requirement_, (std::vector<std::string>{"complete_achievement:DWELLORY"}));

    // The fireplace room waits for every porch category; the window is asked
    // twice, which changes nothing.
    const auto& fireplace = Rows()[2].Requirement_;
    // Asserted first because positions 5 and 18 are read below.
    ASSERT_EQ(fireplace.size(), 19u);
    EXPECT_EQ(fireplace.front(), "decor_bought:FRONT_PORCH#DOORMAT >= 1");
    EXPECT_EQ(fireplace[18], "decor_bought:FRONT_PORCH#WINDOW >= 1");
    EXPECT_EQ(fireplace[5], fireplace[18]);
    // Nineteen entries with eighteen distinct ones prove that the window is the only repeat.
    EXPECT_EQ(content_check::ToSet(fireplace).size(), 18u);

    const auto& reading = Rows()[3].Requirement_;
    ASSERT_EQ(reading.size(), 13u);
    EXPECT_EQ(reading.front(), "decor_bought:FIREPLACE#WINDOW >= 1");
    EXPECT_EQ(reading.back(), "decor_bought:FIREPLACE#CHANDELIER >= 1");

    // Starts at 2 because room 1 waits for an achievement, which is not a decor condition.
    for (int k = 2; k < 4; ++k) {
        for (const auto& condition : Rows()[k].Requirement_) {
            auto decor = content_check::ParseDecorBought(condition);
            // Stops before the parsed value is used if the text did not parse.
            ASSERT_TRUE(decor.has_value()) << condition;
            // Ties the two columns together: a condition for "Fireplace" must name FRONT_PORCH,
            // the same room as its Req_Room_.
            EXPECT_EQ(decor->room, Rows()[k].Req_Room_) << "a room unlocks from the room before it";
        }
    }
}

}  // namespace
