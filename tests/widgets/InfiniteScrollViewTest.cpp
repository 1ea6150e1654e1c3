/*
 * Tests a ring of slots that is dragged or stepped sideways while the data index wraps around.
 * Make builds the view and installs a callback that records what each slot last displayed. Row and
 * Xs read that record and the slot positions in list order, and ExpectRowMatchesIndex ties both to
 * the current index. Drag sends finger moves with a frame after each, and Lift ends the touch and
 * gives the snap time to settle.
 */
#include <any>
#include <map>

#include "WidgetFixture.h"
#include "ui/widgets/CarouselMath.h"
#include "ui/widgets/InfiniteScrollView.h"

// A 600-wide view of 100-wide slots 20 apart: six slots at -230 .. 370,
// the third (x = 10) the snap slot.
class CarouselTest : public WidgetTest {
protected:
    InfiniteScrollView* Make(int dataCount, float snapSpeed = 20) {
        engine::GameObject* view = Rect("Carousel", {600, 100});
        engine::GameObject* tpl = Rect("Slot Template", {10, 10});
        // The template is 10 by 10 on purpose different from the slots, whose size must come from
        // itemWidth and itemHeight.
        tpl->SetActive(false);
        auto* c = view->AddComponent<InfiniteScrollView>();
        // Sizes, template, data and callback are all set before Init, which builds and fills the
        // slots from them. A slot and its gap take 120, so the third slot rests at -230 + 2 * 120
        // = 10.
        c->itemWidth = 100;
        c->itemHeight = 100;
        c->spacing = 20;
        c->snapSpeed = snapSpeed;
        c->itemTemplate = tpl;
        c->itemAsFirstIndex = 2;
        for (int i = 0; i < dataCount; ++i) c->datas.emplace_back(i);
        c->ViewUpdated = [this](engine::RectTransform* slot, const std::any* data) {
            // A null pointer means the slot has no data, recorded as -1. The cast needs every
            // entry to hold an int, as the loop above ensures.
            shown[slot->GetHandleId().index] = data ? std::any_cast<int>(*data) : -1;
        };
        c->IndexChanged.Subscribe([this] { ++indexChanges; });
        c->Init();
        return c;
    }
    // What each slot shows, left to right.
    std::vector<int> Row(InfiniteScrollView* c) {
        std::vector<int> out;
        // Reading through [] adds a 0 for a slot that was never drawn, which looks the same as
        // data item 0.
        for (auto& slot : c->items) out.push_back(shown[slot->GetHandleId().index]);
        return out;
    }
    std::vector<float> Xs(InfiniteScrollView* c) {
        std::vector<float> out;
        for (auto& slot : c->items) out.push_back(slot->anchoredPosition.x);
        return out;
    }
    // The slot resting at the snap position shows the current index, and the
    // others follow it in order around the ring.
    void ExpectRowMatchesIndex(InfiniteScrollView* c) {
        // With index 1, three items and the anchor at slot 2, the row must read 2, 0, 1, 2, 0, 1.
        const int count = static_cast<int>(c->datas.size());
        const std::vector<float> xs = Xs(c);
        int anchor = -1;
        // The comparison is exact, so a snap has to land on 10 and not merely near it.
        for (int i = 0; i < static_cast<int>(xs.size()); ++i)
            if (xs[i] == 10) anchor = i;
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_GE(anchor, 0) << "no slot rests at the snap position";
        const std::vector<int> row = Row(c);
        for (int i = 0; i < static_cast<int>(row.size()); ++i)
            EXPECT_EQ(row[i], CarouselMath::ViewDataIndex(i, c->index(), anchor, count).value()) << "slot " << i;
    }
    // Drags by `total` in events of `step`, a frame after each.
    void Drag(InfiniteScrollView* c, float total, float step = 10) {
        // The step takes the sign of the total, so -50 becomes five events of -10. A total that is
        // no multiple of the step overshoots: 25 in steps of 10 moves 30.
        const float s = std::copysign(step, total);
        float x = 500;
        for (float moved = 0; std::fabs(moved) < std::fabs(total); moved += s) {
            // The new position comes first and the previous one second.
            c->OnFingerMoved(x + s, x);
            x += s;
            Frames(1);
        }
    }
    void Lift(InfiniteScrollView* c) {
        c->OnFingerLifted();
        // Callers compare exact rest positions afterwards, so the snap must be over by then.
        Seconds(0.5f);
    }

    // Keyed by slot handle, not by place in the row, so an entry stays with its slot as the ring
    // turns.
    std::map<uint32_t, int> shown;
    int indexChanges = 0;
};

TEST_F(CarouselTest, InitBuildsTheSlotsAtTheirRestPositions) {
    InfiniteScrollView* c = Make(3);
    ASSERT_EQ(c->items.size(), 6u);
    EXPECT_EQ(Xs(c), (std::vector<float>{-230, -110, 10, 130, 250, 370}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c->items[i]->gameObject()->name, std::to_string(i));
        EXPECT_EQ(c->items[i]->sizeDelta, engine::Vector2(100, 100));
    }
    // The snap slot shows item 0, and the two slots on its left wrap back to 1 and 2.
    EXPECT_EQ(Row(c), (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // These two are the direct neighbours of the snap slot at index 2.
    EXPECT_EQ(c->leftValueRT, c->items[1]);
    EXPECT_EQ(c->rightValueRT, c->items[3]);
    // A second Init reuses the slots instead of doubling them.
    c->Init();
    EXPECT_EQ(c->items.size(), 6u);
    EXPECT_EQ(c->gameObject()->childCount(), 6);
}

TEST_F(CarouselTest, UpdateViewShowsTheDataAroundTheIndex) {
    InfiniteScrollView* c = Make(3);
    c->UpdateView();
    EXPECT_EQ(Row(c), (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // Without animation the slots stay put and the data shifts under them, so the row changes
    // before any frame.
    c->SnapToIndex(2);
    EXPECT_EQ(c->index(), 2);
    EXPECT_EQ(indexChanges, 1);
    EXPECT_EQ(Row(c), (std::vector<int>{0, 1, 2, 0, 1, 2}));
    Frames(3);
    EXPECT_EQ(c->index(), 2);  // a redraw never reads as a step
}

TEST_F(CarouselTest, DragOneSlotAdvancesTheIndexOnceAndSnaps) {
    InfiniteScrollView* c = Make(5);
    c->UpdateView();
    // The index changes past half of the 120 pitch. At 50 the snap slot is 50 from rest and its
    // neighbour 70; at 70 the distances are swapped.
    Drag(c, -50);
    EXPECT_EQ(c->index(), 0);  // the snap slot still covers more
    Drag(c, -20);
    EXPECT_EQ(c->index(), 1);
    EXPECT_EQ(indexChanges, 1);
    // This completes the 120, so the snap after the lift has no further step to count.
    Drag(c, -50);
    Lift(c);
    EXPECT_EQ(c->index(), 1);
    EXPECT_EQ(indexChanges, 1);
    EXPECT_FALSE(c->isScrolling);
    ExpectRowMatchesIndex(c);
}

TEST_F(CarouselTest, WrapsAroundBothWays) {
    InfiniteScrollView* c = Make(3);
    c->UpdateView();
    const int expectedLeft[] = {1, 2, 0, 1, 2};
    // Each drag is one whole pitch. Going left counts up from 0 and wraps after 2; the right-hand
    // run starts at the 2 where this one ends.
    for (int expected : expectedLeft) {
        Drag(c, -120);
        Lift(c);
        EXPECT_EQ(c->index(), expected);
        ExpectRowMatchesIndex(c);
    }
    const int expectedRight[] = {1, 0, 2, 1, 0, 2};
    for (int expected : expectedRight) {
        Drag(c, 120);
        Lift(c);
        EXPECT_EQ(c->index(), expected);
        ExpectRowMatchesIndex(c);
    }
    EXPECT_EQ(c->items.size(), 6u);
}

TEST_F(CarouselTest, OneTouchEventMovesAtMostOneSlotWidth) {
    InfiniteScrollView* c = Make(3);
    c->UpdateView();
    const std::vector<float> before = Xs(c);
    // The jump of 500 is cut to the slot width of 100, not to the pitch of 120. No frame runs in
    // between, so the positions compare slot by slot.
    c->OnFingerMoved(0, 500);
    const std::vector<float> after = Xs(c);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(after[i], before[i] - 100) << i;
}

TEST_F(CarouselTest, ShortAndEmptyDataNeverFail) {
    {
        InfiniteScrollView* one = Make(1);
        one->UpdateView();
        // A single item fills all six slots.
        EXPECT_EQ(Row(one), std::vector<int>(6, 0));
        Drag(one, -400);
        Drag(one, 600);
        Lift(one);
        EXPECT_EQ(one->index(), 0);
        EXPECT_EQ(Row(one), std::vector<int>(6, 0));
        engine::GameObject::Destroy(one->gameObject());
    }
    engine::LogCapture capture;
    InfiniteScrollView* none = Make(0);
    none->UpdateView();
    EXPECT_TRUE(capture.Contains("No data provided"));
    EXPECT_EQ(Row(none), std::vector<int>(6, -1));
    Drag(none, -400);
    Lift(none);
    // With no data there is no index to go to, so both the animated and the direct call must leave
    // 0 and no step in progress.
    none->SnapToIndex(3, true);
    none->SnapToIndex(3, false);
    Frames(5);
    EXPECT_EQ(none->index(), 0);
    EXPECT_FALSE(none->isScrollingUsingSnap);
    // Wrapping or dividing by a count of zero would show up here as a position that is not finite.
    for (float x : Xs(none)) EXPECT_TRUE(std::isfinite(x));
}

TEST_F(CarouselTest, DegenerateSizesStillGiveAWorkingView) {
    // View width over slot pitch would be 0 / 0, yet one slot must result. Make is not used, so no
    // template or ViewUpdated is set either.
    engine::GameObject* view = Rect("Narrow", {0, 100});
    auto* c = view->AddComponent<InfiniteScrollView>();
    c->itemWidth = 0;
    c->spacing = 0;
    c->datas = {std::any(1), std::any(2)};
    c->Init();
    ASSERT_EQ(c->items.size(), 1u);
    c->UpdateView();
    c->OnFingerMoved(10, 0);
    c->OnFingerLifted();
    Frames(3);
    EXPECT_EQ(c->index(), 0);
    EXPECT_TRUE(std::isfinite(c->items[0]->anchoredPosition.x));
}

TEST_F(CarouselTest, ArrowStepHoldsItsFlagUntilTheFinalSnap) {
    InfiniteScrollView* c = Make(4, 15);
    c->UpdateView();
    c->SnapToIndex(1, true, InfiniteScrollView::Direction::Left);
    EXPECT_TRUE(c->isScrollingUsingSnap);
    bool sawIndexWhileStepping = false;
    for (int i = 0; i < 120 && c->isScrollingUsingSnap; ++i) {
        Frames(1);
        // The index has to change while the flag is still up, which shows that the flag outlasts
        // the change.
        if (c->index() == 1 && c->isScrollingUsingSnap) sawIndexWhileStepping = true;
    }
    EXPECT_TRUE(sawIndexWhileStepping);  // the snap after the step still counts
    EXPECT_FALSE(c->isScrollingUsingSnap);
    EXPECT_EQ(c->index(), 1);
    ExpectRowMatchesIndex(c);

    c->SnapToIndex(0, true, InfiniteScrollView::Direction::Right);
    Frames(8);
    EXPECT_EQ(c->index(), 0);
    Seconds(1);
    ExpectRowMatchesIndex(c);
}

TEST_F(CarouselTest, TouchStopsAnArrowStep) {
    // The low speed keeps the step unfinished when the finger arrives two frames later.
    InfiniteScrollView* c = Make(4, 5);
    c->UpdateView();
    c->SnapToIndex(2, true, InfiniteScrollView::Direction::Left);
    Frames(2);
    // One unit of movement is enough to take over, and without a lift no snap may follow.
    c->OnFingerMoved(501, 500);
    Frames(1);
    EXPECT_FALSE(c->isScrollingUsingSnap);
    const std::vector<float> held = Xs(c);
    Frames(5);
    EXPECT_EQ(Xs(c), held);  // nothing moves while the finger is down
}

TEST_F(CarouselTest, ArrowStepWithoutSpeedJumps) {
    InfiniteScrollView* c = Make(4, 0);
    c->UpdateView();
    // At speed 0 an animated step would never arrive, so the index and slots must be final when
    // the call returns.
    c->SnapToIndex(3, true);
    EXPECT_FALSE(c->isScrollingUsingSnap);
    EXPECT_EQ(c->index(), 3);
    ExpectRowMatchesIndex(c);
}
