#pragma once
// The arithmetic of the wrap-around carousel, kept free of scene objects.
// Slots are placed by their anchored x inside a view whose centre is x = 0;
// a slot's rectangle is (x - w/2, -h/2, w, h). Every function here stays
// finite for an empty data list, a zero-sized slot or a view narrower than
// one slot.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace CarouselMath {

// ceil((viewWidth - spacing) / (spacing + itemWidth)) + 1, and never fewer
// than one slot (a degenerate step or a view narrower than the spacing).
int SlotCount(float viewWidth, float spacing, float itemWidth);

// The rest x of slot i when the view is first built.
float SlotRestX(int i, float viewWidth, float spacing, float itemWidth);

engine::Rect SlotRect(float x, float width, float height);

// i brought into 0..count-1 by whole multiples of count; none without data.
std::optional<int> Reduce(int index, int count);

// The data shown by slot i when the view is built (the snap slot shows 0).
std::optional<int> InitialDataIndex(int slot, int count, int itemAsFirstIndex);

// The data shown by slot idx around the current index, with `anchor` the
// slot nearest the snap position.
std::optional<int> ViewDataIndex(int slot, int index, int anchor, int count);

// Overlap with positive area, as the carousel counts it; area is all zero otherwise.
bool Intersects(const engine::Rect& r1, const engine::Rect& r2, engine::Rect& area);

// How much of the slot covers the snap rectangle, in percent of the slot;
// 0 for a slot without area.
float OverlapPercent(const engine::Rect& slot, const engine::Rect& snap);

// The slot covering most of the snap rectangle (the first on ties); none
// when no slot overlaps it.
std::optional<int> NearestSlot(const std::vector<engine::Rect>& slots, const engine::Rect& snap);

// The anchored x each slot lines up at around slot `anchor`.
std::vector<float> SnapTargetsX(int anchor, int slotCount, const engine::Rect& snap, float itemWidth, float spacing);

// The running wrap offset: |counter| reaching count starts it again at 0.
int WrapCounter(int counter, int count);

// The counter after a redraw whose last slot shows lastDataIndex.
int CounterAfterUpdate(int lastDataIndex, int itemAsFirstIndex, int slotCount, int count);

// The data for a slot that wrapped to the front (content moved right) or
// to the back (content moved left), with the counter already stepped.
std::optional<int> WrappedFrontData(int counter, int count, int itemAsFirstIndex);
std::optional<int> WrappedBackData(int counter, int count, int itemAsFirstIndex, int slotCount);

// The left and right neighbours of slot c in a ring of slotCount slots.
int LeftOf(int c, int slotCount);
int RightOf(int c, int slotCount);

// x moved towards target by at most step, never past it; without a
// positive step it arrives at once.
float MoveTowards(float x, float target, float step);

}  // namespace CarouselMath
