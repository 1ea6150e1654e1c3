/*
 * Checks the endless picture list by feeding touches, wheel steps and resets to a ScrollContainer
 * and reading its slots. A few slots go round a track: one that reaches an end jumps to the other
 * and takes the next picture there, while firstIdx and lastIdx follow the data. MakeList starts a
 * list, and Frames lets it slide, as slots move towards their targets only through Update. Most
 * tests first run 8 frames so that the opening slide is over and the positions are known.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/widgets/ScrollContainer.h"

namespace {

using Dir = ScrollContainer::Direction;

// Five slots 100 apart in a 400 x 600 container, with `count` pictures.
ScrollContainer MakeList(int count, Dir direction = Dir::VERTICAL) {
    // The direction goes to both the list and the start positions, which must lie along the same
    // axis, and the pictures are in place before Start.
    ScrollContainer list;
    list.direction = direction;
    for (int i = 0; i < count; ++i) list.data.push_back("picture_" + std::to_string(i));
    list.Start({400, 600}, ScrollContainer::CenteredStarts(5, 100, direction));
    return list;
}

void Frames(ScrollContainer& list, int frames) {
    for (int i = 0; i < frames; ++i) list.Update();
}

}  // namespace

// The end lies at half of slots plus one times the spacing: 5 slots give 6 * 100 / 2 = 300, and 1
// slot gives 100.
TEST(ScrollContainer, TrackEndsFollowTheSlotCount) {
    struct Case {
        int slots;
        float bound;
    };
    for (const Case& c : {Case{5, 300}, Case{4, 250}, Case{1, 100}, Case{2, 150}}) {
        ScrollContainer list;
        list.Start({400, 600}, ScrollContainer::CenteredStarts(c.slots, 100, Dir::VERTICAL));
        EXPECT_FLOAT_EQ(list.upperBoundPos, c.bound) << c.slots;
        EXPECT_FLOAT_EQ(list.lowerBoundPos, -c.bound) << c.slots;
    }
}

// With no pictures the slots still move but show nothing. The slots start at 200 down to -200 and
// slide 100 down; slot 4 comes to the end at -300 and jumps the whole ring of 5 * 100, to 200.
TEST(ScrollContainer, AppearsOneUnitBackWithTheBottomSlotWrappedToAnEmptyTop) {
    ScrollContainer list = MakeList(0);
    EXPECT_EQ(list.lastIdx, 0);
    EXPECT_EQ(list.firstItem, 0);
    EXPECT_EQ(list.lastItem, 1);
    Frames(list, 8);
    for (const ScrollItem& item : list.scrollItems) {
        EXPECT_FALSE(item.IsSliding());
        EXPECT_FALSE(list.SlotContent(item)) << item.id;
        // Slot 4 is left out because it has wrapped and no longer stands 100 below its start.
        if (item.id < 4) EXPECT_NEAR(item.position.y, item.startPosition.y - 100, 1e-3) << item.id;
    }
    // The bottom slot reached the lower end and now waits at the top, before
    // the first picture: the up button has nothing to go to.
    EXPECT_NEAR(list.scrollItems[4].position.y, 200, 1e-3);
    EXPECT_EQ(list.scrollItems[4].content_id, -1);
    EXPECT_EQ(list.firstIdx, -1);
    EXPECT_FALSE(list.UpButtonShown());
}

// At y 0 the slot has x 0 and scale 0.2 + 1 = 1.2. At y 100 it has moved in to x 200 - 200 *
// sqrt(8/9), about 11.4, and shrunk to about 0.87.
TEST(ScrollContainer, VerticalSlotsRideAnEllipseAndShrinkTowardsTheEnds) {
    ScrollContainer list = MakeList(10);
    Frames(list, 8);
    for (const ScrollItem& item : list.scrollItems) {
        const float y = item.position.y;
        const float x = 200 - std::sqrt(200.0f * 200.0f * std::fabs(1 - y * y / (300.0f * 300.0f)));
        EXPECT_NEAR(item.position.x, x, 1e-3) << item.id;
        const float shrink = std::min(1.0f, 1 - std::fabs(y) / 300);
        EXPECT_NEAR(item.scale.x, shrink < 0 ? 0.2f : 0.2f + shrink, 1e-4) << item.id;
    }
    // The slot in the middle is the largest and sits on the axis.
    const ScrollItem& middle = list.scrollItems[1];
    EXPECT_NEAR(middle.position.y, 0, 1e-3);
    EXPECT_NEAR(middle.position.x, 0, 1e-3);
    EXPECT_NEAR(middle.scale.x, 1.2f, 1e-4);
}

TEST(ScrollContainer, DraggingUpWrapsTheTopSlotToTheBottomWithTheNextPicture) {
    ScrollContainer list = MakeList(10);
    Frames(list, 8);
    // Slot 0 sits at y 100; 180 further up reaches the top end (300 - 5).
    list.TouchBegan({0, 0});
    // Steps of 20 stay below the limit for long steps. Slot 0 goes 100, 120 and so on to 280, and
    // the tenth step takes it past 295, so it jumps 500 down to about -200.
    for (int i = 1; i <= 10; ++i) list.TouchMoved({0, 20.0f * float(i)});
    EXPECT_TRUE(list.isScrolling);
    const ScrollItem& wrapped = list.scrollItems[0];
    EXPECT_NEAR(wrapped.position.y, -200 + 0, 20.5f);
    EXPECT_EQ(list.firstIdx, 1);
    EXPECT_EQ(list.lastIdx, 3);
    EXPECT_EQ(wrapped.content_id, 3);
    ASSERT_TRUE(list.SlotContent(wrapped));
    EXPECT_EQ(list.data[static_cast<std::size_t>(*list.SlotContent(wrapped))], "picture_3");
}

TEST(ScrollContainer, LongStepsAreCutAndTheEndsHoldAgainstTheDrag) {
    ScrollContainer list = MakeList(10);
    Frames(list, 8);
    const float before = list.scrollItems[2].position.y;
    list.TouchBegan({0, 0});
    list.TouchMoved({0, 50});  // beyond 30: moves 20
    EXPECT_NEAR(list.scrollItems[2].position.y, before + 20, 1e-3);
    // The first picture (slot 0) is at y 120, above the middle: down is allowed
    // only until it reaches y 5.
    for (int i = 0; i < 20; ++i) list.TouchMoved({0, 50.0f - 20.0f * float(i + 1)});
    EXPECT_LE(list.scrollItems[0].position.y, 5 + 1e-3);
    EXPECT_GT(list.scrollItems[0].position.y, 5 - 20.5f);
    const float held = list.scrollItems[0].position.y;
    list.TouchMoved({0, -1000});
    EXPECT_FLOAT_EQ(list.scrollItems[0].position.y, held);
}

TEST(ScrollContainer, ALetGoAfterScrollingSettlesWithASlotCentred) {
    ScrollContainer list = MakeList(10);
    Frames(list, 8);
    list.TouchBegan({0, 0});
    // Seven steps of 13 make 91, which leaves the slots 9 short of a centred place, so the list
    // has to finish the move by itself.
    for (int i = 1; i <= 7; ++i) list.TouchMoved({0, 13.0f * float(i)});
    list.TouchEnded();
    Frames(list, 8 + 35 + 1);
    float nearest = 1e9f;
    for (const ScrollItem& item : list.scrollItems) {
        EXPECT_FALSE(item.IsSliding());
        nearest = std::min(nearest, std::fabs(item.position.y));
    }
    EXPECT_LT(nearest, 1e-2f);
}

TEST(ScrollContainer, TheWheelAndButtonsMoveOneUnitWithinTheData) {
    ScrollContainer list = MakeList(10);
    Frames(list, 8);
    const float before = list.scrollItems[1].position.y;
    // Neither of these wheel steps may count, and they are followed by enough frames for a wrongly
    // started slide to show.
    list.Wheel(1, false);  // pointer elsewhere
    list.TouchBegan({0, 0});
    list.Wheel(1, true);  // a touch is down
    list.TouchEnded();
    Frames(list, 50);
    EXPECT_FLOAT_EQ(list.scrollItems[1].position.y, before);
    list.Wheel(1, true);
    Frames(list, 8 + 35 + 1);
    EXPECT_NEAR(list.scrollItems[1].position.y, before + 100, 1e-2);

    struct Case {
        int first, last, count;
        bool up, down;
    };
    // The buttons look only at the two indices and the picture count, so no Start is needed. Up is
    // hidden at firstIdx -1, and down is hidden once lastIdx equals the count.
    for (const Case& c : {Case{-1, 1, 5, false, true}, Case{0, 5, 5, true, false}, Case{1, 3, 5, true, true}}) {
        ScrollContainer buttons;
        buttons.data.assign(static_cast<std::size_t>(c.count), "p");
        buttons.firstIdx = c.first;
        buttons.lastIdx = c.last;
        EXPECT_EQ(buttons.UpButtonShown(), c.up) << c.first << "," << c.last;
        EXPECT_EQ(buttons.DownButtonShown(), c.down) << c.first << "," << c.last;
    }
}

TEST(ScrollContainer, ResetCentresTheVariantInUse) {
    ScrollContainer list = MakeList(10);
    list.selectedVariantPosition = [] { return 3; };
    Frames(list, 8);
    list.TouchBegan({0, 0});
    list.TouchMoved({0, 20});
    // -1 takes the position from selectedVariantPosition, here 3. The reset is measured from the
    // start positions, so the 20 dragged before it must leave no trace: slot 4 goes from its start
    // at -200 to 0.
    list.resetToPosition(-1);
    EXPECT_EQ(list.firstIdx, 0);
    Frames(list, 35);
    // Two units up: the slots that started lowest now hold the middle with
    // their own pictures.
    EXPECT_EQ(list.scrollItems[3].content_id, 3);
    EXPECT_NEAR(list.scrollItems[3].position.y, 100, 1e-2);
    EXPECT_EQ(list.scrollItems[4].content_id, 4);
    EXPECT_NEAR(list.scrollItems[4].position.y, 0, 1e-2);
    // Position 0 gives the same layout as the opening slide, one unit below the start, so slot 0
    // returns from 200 to 100.
    list.resetToPosition(0);
    Frames(list, 17);
    EXPECT_NEAR(list.scrollItems[0].position.y, list.scrollItems[0].startPosition.y - 100, 1e-2);
}

TEST(ScrollContainer, HorizontalListsMoveInXAndCurveOnlyWhenReset) {
    ScrollContainer list = MakeList(10, Dir::HORIZONTAL);
    Frames(list, 8);
    // Unlike in the vertical list, all five slots are expected one unit from their start here,
    // with none wrapped.
    for (const ScrollItem& item : list.scrollItems) {
        EXPECT_NEAR(item.position.x, item.startPosition.x - 100, 1e-3);
        EXPECT_FLOAT_EQ(item.position.y, 0);
    }
    list.resetToPosition(2);
    const ScrollItem& edge = list.scrollItems[0];
    // Read before any frame runs, so the curve follows from the start position. Slot 0 starts 200
    // from the centre, on either side, and 300 * cos(60 degrees) gives 150.
    EXPECT_NEAR(edge.position.y, 300 * std::cos(edge.startPosition.x / 300 * 3.14159265f / 2), 1e-3);
}
