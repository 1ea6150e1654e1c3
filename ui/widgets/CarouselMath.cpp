/*
 * Computes how many slots a wrap-around carousel needs, where they rest and snap, and which data
 * item each one shows. Data indices all pass through Reduce, which also answers for an empty list;
 * a running counter tracks how far the ring has turned. The functions keep no state, so the caller
 * holds the counter and positions.
 */
#include "ui/widgets/CarouselMath.h"

#include <cmath>
#include <cstdlib>

namespace CarouselMath {

int SlotCount(float viewWidth, float spacing, float itemWidth) {
    const float step = spacing + itemWidth;
    if (!(step > 0) || !std::isfinite(viewWidth)) return 1;
    // The extra slot covers the gap while the content moves. A view of 1000 with spacing 20 and
    // items of 180 gives ceil(4.9) + 1 = 6.
    const float slots = std::ceil((viewWidth - spacing) / step) + 1;
    // A view narrower than its spacing still shows one slot; a huge view is
    // capped so a bad size cannot create objects without end.
    constexpr float kMaxSlots = 256;
    // Written as a negation so that NaN also ends here. The cap below comes before the cast,
    // because converting a float too large for int is undefined.
    if (!(slots >= 1)) return 1;
    return static_cast<int>(std::min(slots, kMaxSlots));
}

float SlotRestX(int i, float viewWidth, float spacing, float itemWidth) {
    return -viewWidth / 2 + spacing + static_cast<float>(i) * (itemWidth + spacing) + itemWidth / 2;
}

engine::Rect SlotRect(float x, float width, float height) { return {x - width / 2, -height / 2, width, height}; }

std::optional<int> Reduce(int index, int count) {
    if (count <= 0) return std::nullopt;
    // The remainder takes the sign of the index in C++: -1 % 5 is -1, which the next line turns
    // into 4.
    int r = index % count;
    return r < 0 ? r + count : r;
}

std::optional<int> InitialDataIndex(int slot, int count, int itemAsFirstIndex) {
    return Reduce(count + slot - itemAsFirstIndex, count);
}

std::optional<int> ViewDataIndex(int slot, int index, int anchor, int count) {
    return Reduce(slot + index - anchor, count);
}

bool Intersects(const engine::Rect& r1, const engine::Rect& r2, engine::Rect& area) {
    area = {};
    // Strict comparisons: rectangles that merely touch at an edge do not intersect.
    if (r1.yMin() < r2.yMax() && r2.yMin() < r1.yMax() && r2.xMin() < r1.xMax() && r1.xMin() < r2.xMax()) {
        const float x = std::max(r1.xMin(), r2.xMin());
        const float y = std::max(r1.yMin(), r2.yMin());
        area = {x, y, std::min(r1.xMax(), r2.xMax()) - x, std::min(r1.yMax(), r2.yMax()) - y};
        return true;
    }
    return false;
}

float OverlapPercent(const engine::Rect& slot, const engine::Rect& snap) {
    const float slotArea = slot.width * slot.height;
    engine::Rect area;
    if (!(slotArea > 0) || !Intersects(slot, snap, area)) return 0;
    return area.width * area.height / slotArea * 100;
}

std::optional<int> NearestSlot(const std::vector<engine::Rect>& slots, const engine::Rect& snap) {
    std::optional<int> best;
    float bestPercent = 0;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const float percent = OverlapPercent(slots[i], snap);
        // Starting from 0 with a strict test leaves the result empty when nothing overlaps and
        // keeps the first slot on a tie.
        if (percent > bestPercent) {
            bestPercent = percent;
            best = i;
        }
    }
    return best;
}

std::vector<float> SnapTargetsX(int anchor, int slotCount, const engine::Rect& snap, float itemWidth, float spacing) {
    std::vector<float> out(static_cast<std::size_t>(std::max(slotCount, 0)));
    const float step = itemWidth + spacing;
    for (int i = 0; i < slotCount; ++i)
        out[i] = snap.xMin() + static_cast<float>(i - anchor) * step + itemWidth / 2;
    return out;
}

int WrapCounter(int counter, int count) { return std::abs(counter) == count ? 0 : counter; }

int CounterAfterUpdate(int lastDataIndex, int itemAsFirstIndex, int slotCount, int count) {
    // Inverse of WrappedBackData's sum without its step: with 5 items, 4 slots and first index 2,
    // the last slot shows 1 at the start, and 1 + 2 - 4 + 1 gives counter 0.
    return WrapCounter(lastDataIndex + itemAsFirstIndex - slotCount + 1, count);
}

std::optional<int> WrappedFrontData(int counter, int count, int itemAsFirstIndex) {
    // With 5 items and first index 2, slot 0 starts on item 3; a counter stepped to -1 gives 2,
    // the item before it.
    return Reduce(counter + count - itemAsFirstIndex, count);
}

std::optional<int> WrappedBackData(int counter, int count, int itemAsFirstIndex, int slotCount) {
    return Reduce(count - itemAsFirstIndex - 1 + slotCount + counter, count);
}

int LeftOf(int c, int slotCount) { return c > 0 ? c - 1 : slotCount - 1; }

int RightOf(int c, int slotCount) { return c + 1 < slotCount ? c + 1 : 0; }

float MoveTowards(float x, float target, float step) {
    if (!(step > 0)) return target;  // no speed: arrive at once rather than never
    // Returning the target itself when it is within reach prevents overshooting and swinging
    // around it.
    if (std::fabs(target - x) <= step) return target;
    return x + (target > x ? step : -step);
}

}  // namespace CarouselMath
