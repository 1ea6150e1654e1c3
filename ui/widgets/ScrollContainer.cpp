/*
 * Slides a row of slots along one axis and, when vertical, reuses a slot that reaches one end at
 * the other end with a new picture. Start and resetToPosition lay the slots out; buttons and the
 * wheel queue slides that Update spends frame by frame, while a drag moves the slots at once. Both
 * paths go through MoveItem, which keeps the index window and the end slots current for the
 * buttons and drag limits. Set direction, unitPos and data before Start, which reads them.
 */
#include "ui/widgets/ScrollContainer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kShortSlide = 8;
constexpr int kHalfSlide = 17;

}  // namespace

void ScrollContainer::Start(engine::Vector2 containerSize, const std::vector<engine::Vector2>& slotStarts) {
    canvasMaxPos = {containerSize.x / 2, containerSize.y / 2};
    const int n = static_cast<int>(slotStarts.size());
    // The bounds lie one unit beyond the outermost centred slot: with unitPos 100, three slots at
    // 100, 0 and -100 give 200, and four slots give 250.
    const float b = n % 2 == 1 ? unitPos * float(n / 2 + 1) : unitPos * (float(n) / 2 + 0.5f);
    lowerBoundPos = -b;
    upperBoundPos = b;
    firstIdx = 0;
    lastIdx = std::min(static_cast<int>(data.size()), 2);
    scrollItems.clear();
    for (int i = 0; i < n; ++i) {
        ScrollItem item;
        item.id = item.content_id = i;
        item.position = item.startPosition = slotStarts[static_cast<std::size_t>(i)];
        scrollItems.push_back(item);
    }
    firstItem = SlotShowing(0);
    lastItem = data.size() < 3 ? (n > 1 ? 1 : -1) : SlotShowing(static_cast<int>(data.size()) - 1);
    // With three vertical slots this brings picture 0 from the top to the middle; the lowest slot
    // wraps to the top with content -1 and shows nothing.
    MoveUnits(1, false, kShortSlide, false);
}

std::vector<engine::Vector2> ScrollContainer::CenteredStarts(int count, float unit, Direction direction) {
    std::vector<engine::Vector2> starts;
    for (int i = 0; i < count; ++i) {
        const float axis = unit * (float(count - 1) / 2 - float(i));
        starts.push_back(direction == Direction::VERTICAL ? engine::Vector2{0, axis} : engine::Vector2{-axis, 0});
    }
    return starts;
}

float ScrollContainer::Axis(const ScrollItem& item) const {
    return direction == Direction::VERTICAL ? item.position.y : item.position.x;
}

int ScrollContainer::SlotShowing(int content) const {
    for (const ScrollItem& item : scrollItems)
        if (item.content_id == content) return item.id;
    return -1;
}

std::optional<int> ScrollContainer::SlotContent(const ScrollItem& item) const {
    if (item.content_id < 0 || item.content_id >= static_cast<int>(data.size())) return std::nullopt;
    return item.content_id;
}

void ScrollContainer::Place(ScrollItem& item, float axis) {
    if (direction == Direction::HORIZONTAL) {
        item.position.x = axis;
        return;
    }
    item.position.y = axis;
    // A container without height has no ellipse; the slot keeps to the axis.
    const float ratio = canvasMaxPos.y != 0 ? axis * axis / (canvasMaxPos.y * canvasMaxPos.y) : 0;
    // On the ellipse x is 0 at the middle and canvasMaxPos.x at the container's edge; fabs keeps
    // the root real beyond that edge.
    item.position.x = canvasMaxPos.x - std::sqrt(canvasMaxPos.x * canvasMaxPos.x * std::fabs(1 - ratio));
    const float shrink = upperBoundPos != 0 ? std::min(1.0f, 1 - std::fabs(axis) / upperBoundPos) : 1.0f;
    // The scale runs from 1.2 in the middle to 0.2 at a bound; a third of the way out it is about
    // 0.87.
    const float factor = shrink < 0 ? 0.2f : 0.2f + shrink;
    item.scale = {factor, factor};
}

void ScrollContainer::MoveItem(ScrollItem& item, float delta) {
    alignment.reset();
    float axis = Axis(item) + delta;
    if (direction == Direction::VERTICAL) {
        const int count = static_cast<int>(data.size());
        // A slot within kEdge of the lower bound takes the place one unit inside the upper bound
        // and shows the picture before the first. Both indexes shift together, so the window keeps
        // its width. With bounds of 200 and unitPos 100, reaching -195 sends the slot to 100.
        if (axis <= lowerBoundPos + kEdge) {
            axis = upperBoundPos - unitPos;
            --firstIdx;
            --lastIdx;
            item.content_id = firstIdx;
            if (item.content_id == 0) firstItem = item.id;
            if (lastItem == item.id) lastItem = -1;
        } else if (axis >= upperBoundPos - kEdge) {
            axis = lowerBoundPos + unitPos;
            ++firstIdx;
            ++lastIdx;
            item.content_id = lastIdx;
            if (item.content_id == count - 1) lastItem = item.id;
            if (firstItem == item.id) firstItem = -1;
        }
    }
    Place(item, axis);
}

// Slots whose slides end in the same Update must get one shared distance, or the gaps between them
// would change; the cached value provides it until MoveItem clears it.
float ScrollContainer::AlignmentDistance() {
    if (!alignment) {
        const ScrollItem* nearest = nullptr;
        for (const ScrollItem& item : scrollItems)
            if (!nearest || std::fabs(Axis(item)) < std::fabs(Axis(*nearest))) nearest = &item;
        alignment = nearest ? -Axis(*nearest) : 0.0f;
    }
    return *alignment;
}

void ScrollContainer::Slide(ScrollItem& item, float distance, int frames, bool align) {
    item.remaining = distance;
    item.step = distance * std::clamp(slidingFactor, 0.0f, 1.0f);
    item.framesLeft = std::max(frames, 1);
    item.alignWhenDone = align;
}

void ScrollContainer::MoveUnits(float units, bool upRight, int frames, bool align) {
    for (ScrollItem& item : scrollItems) Slide(item, (upRight ? 1 : -1) * units * unitPos, frames, align);
}

void ScrollContainer::Update() {
    for (ScrollItem& item : scrollItems) {
        if (item.framesLeft <= 0) continue;
        if (--item.framesLeft > 0) {
            MoveItem(item, item.step);
            item.remaining -= item.step;
            item.step = item.remaining * std::clamp(slidingFactor, 0.0f, 1.0f);
        } else if (item.alignWhenDone) {
            // The unspent remainder is dropped and a slide to the middle replaces it. With
            // slidingFactor 0.2, a button's 100-unit slide moves 20, 16, 12.8 and so on, about 79
            // in seven frames, and the alignment supplies the last 21.
            Slide(item, AlignmentDistance(), slidingFrames, false);
        } else {
            MoveItem(item, item.remaining);
            item.remaining = 0;
        }
    }
}

void ScrollContainer::TouchBegan(engine::Vector2 position) {
    lastTouch = direction == Direction::VERTICAL ? position.y : position.x;
    numofSlideFrames = 0;
    isScrolling = false;
    isClicking = true;
}

void ScrollContainer::TouchMoved(engine::Vector2 position) {
    const float now = direction == Direction::VERTICAL ? position.y : position.x;
    float step = now - lastTouch;
    lastTouch = now;
    // A drag is refused once the last picture, or the first one in the other direction, is kEdge
    // past the middle. lastTouch is already updated, so refused travel does not pile up into a
    // later step.
    if (step > 0 && lastItem >= 0 && Axis(scrollItems[static_cast<std::size_t>(lastItem)]) >= kEdge) return;
    if (step < 0 && firstItem >= 0 && Axis(scrollItems[static_cast<std::size_t>(firstItem)]) <= kEdge) return;
    if (direction == Direction::VERTICAL && std::fabs(step) > 30) step = step > 0 ? 20.0f : -20.0f;
    for (ScrollItem& item : scrollItems) {
        item.framesLeft = 0;  // the finger holds the list
        MoveItem(item, step);
    }
    lastStep = step;
    if (++numofSlideFrames > 5) isScrolling = true;
}

void ScrollContainer::TouchEnded() {
    // A drag coasts on after at least six accepted moves: its last step is spread over a short
    // slide, then the nearest slot is centred.
    if (isScrolling)
        for (ScrollItem& item : scrollItems) Slide(item, lastStep, kShortSlide, true);
    isClicking = false;
    isScrolling = false;
}

void ScrollContainer::Wheel(int wheel, bool pointerOver) {
    if (!pointerOver || isClicking || wheel == 0) return;
    if (wheel > 0) onDownButtonClick();
    else onUpButtonClick();
}

void ScrollContainer::onUpButtonClick() {
    // With three slots, firstIdx is -1 once picture 0 stands in the middle, so there is nothing
    // earlier to bring in.
    if (firstIdx >= 0) MoveUnits(1, false, kShortSlide, true);
}

void ScrollContainer::onDownButtonClick() {
    if (lastIdx < static_cast<int>(data.size())) MoveUnits(1, true, kShortSlide, true);
}

bool ScrollContainer::UpButtonShown() const { return firstIdx != -1; }

bool ScrollContainer::DownButtonShown() const {
    return firstIdx == -1 || lastIdx != static_cast<int>(data.size());
}

void ScrollContainer::resetToPosition(int index) {
    if (index == -1) index = selectedVariantPosition ? selectedVariantPosition() : 0;
    alignment.reset();
    for (ScrollItem& item : scrollItems) {
        item.content_id = item.id;
        item.framesLeft = 0;
        item.position = item.startPosition;
        if (direction == Direction::HORIZONTAL && upperBoundPos != 0)
            item.position.y = canvasMaxPos.y * std::cos(item.position.x / upperBoundPos * kPi / 2);
        else
            Place(item, Axis(item));
    }
    firstIdx = 0;
    lastIdx = std::min(static_cast<int>(data.size()), 2);
    firstItem = SlotShowing(0);
    lastItem = SlotShowing(static_cast<int>(data.size()) - 1);
    // The layout above puts picture 1 in the middle of three slots, so index 4 needs three units
    // forward and index 0 one unit back.
    if (index <= 0) MoveUnits(1, false, kHalfSlide, false);
    else MoveUnits(float(index - 1), true, slidingFrames, false);
}

void ScrollContainer::moveToCenter(const ScrollItem& item) {
    if (item.content_id == lastIdx) MoveUnits(1, true, kShortSlide, true);
    else if (item.content_id == firstIdx) MoveUnits(1, false, kShortSlide, true);
}
