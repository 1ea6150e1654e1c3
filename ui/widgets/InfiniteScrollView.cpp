/*
 * Moves a row of slots sideways and recycles the end slots, so a few objects can show a long list.
 * Init builds the slots and records their rest rects, so the data, template and ViewUpdated must
 * be set before it. Drags and StepRoutine shift the row with MoveAll, then
 * CheckIfItemsNeedToReOrder carries an end slot across and refills it; SnapToItems brings the row
 * to rest. Update alone turns that movement into index changes, by seeing which slot is nearest
 * the snap position, and StepRoutine waits for those changes to know it has arrived.
 */
#include "ui/widgets/InfiniteScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/CarouselMath.h"

namespace cm = CarouselMath;

namespace {
constexpr const char* kNoData = "[InfiniteScrollView] No data provided";
}

void InfiniteScrollView::Awake() {
    thisRectTransform = gameObject()->rectTransform();
    auto* gesture = gameObject()->GetComponent<engine::MetaGesture>();
    if (!gesture) gesture = gameObject()->AddComponent<engine::MetaGesture>();
    metaGesture = gesture;
}

void InfiniteScrollView::OnEnable() {
    if (engine::MetaGesture* gesture = metaGesture.Get()) {
        movedToken = gesture->touchMoved.Subscribe(
            [this](const engine::Touch& t) { OnFingerMoved(t.position.x, t.previousPosition.x); });
        endedToken = gesture->touchEnded.Subscribe([this](const engine::Touch&) { OnFingerLifted(); });
    }
}

void InfiniteScrollView::OnDisable() {
    if (isQuitting) return;
    if (engine::MetaGesture* gesture = metaGesture.Get()) {
        gesture->touchMoved.Unsubscribe(movedToken);
        gesture->touchEnded.Unsubscribe(endedToken);
    }
    movedToken = endedToken = 0;
    // Routines stop with the component; nothing is stepping any more.
    isScrollingUsingSnap = false;
}

void InfiniteScrollView::SetIndex(int value) {
    // An unchanged value raises no event. The range is not checked here; SnapToIndex and Update
    // pass values already reduced to the data count.
    if (value == _index) return;
    _index = value;
    IndexChanged.Raise();
}

float InfiniteScrollView::ViewWidth() const {
    engine::RectTransform* rect = thisRectTransform.Get();
    return rect ? rect->rect().width : 0;
}

engine::Rect InfiniteScrollView::SnapRect() const {
    // Before Init there are no rest rects and the result is an empty rect. Afterwards the index is
    // clamped: with 5 slots, an itemAsFirstIndex of 9 uses slot 4.
    if (snapRectPos.empty()) return {};
    const int last = static_cast<int>(snapRectPos.size()) - 1;
    return snapRectPos[std::clamp(itemAsFirstIndex, 0, last)];
}

std::vector<engine::Rect> InfiniteScrollView::SlotRects() const {
    std::vector<engine::Rect> out;
    out.reserve(items.size());
    for (const auto& slot : items) {
        engine::RectTransform* r = slot.Get();
        // A slot that is gone still adds an empty rect, so positions in the result match positions
        // in items.
        out.push_back(r ? cm::SlotRect(r->anchoredPosition.x, r->sizeDelta.x, r->sizeDelta.y) : engine::Rect{});
    }
    return out;
}

std::optional<int> InfiniteScrollView::Nearest() const { return cm::NearestSlot(SlotRects(), SnapRect()); }

int InfiniteScrollView::SlotPosition(const engine::Handle<engine::RectTransform>& slot) const {
    for (int i = 0; i < SlotTotal(); ++i)
        if (items[i] == slot) return i;
    return -1;
}

void InfiniteScrollView::SetNeighboursOf(int slot) {
    if (items.empty()) return;
    // Handles are stored rather than positions, because recycling rotates items and a position
    // would then name another slot.
    leftValueRT = items[cm::LeftOf(slot, SlotTotal())];
    rightValueRT = items[cm::RightOf(slot, SlotTotal())];
}

std::any InfiniteScrollView::Show(engine::RectTransform* slot, std::optional<int> data) {
    const std::any* shown = nullptr;
    // The index must lie within datas; it is not checked here. ViewUpdated gets a pointer into
    // datas, or null without data, while the caller gets a copy to keep in currentDataShowed.
    if (data) shown = &datas[*data];
    else engine::Log::Warning(kNoData);
    if (ViewUpdated) engine::Invoke("[InfiniteScrollView] ViewUpdated", [&] { ViewUpdated(slot, shown); });
    return shown ? *shown : std::any{};
}

void InfiniteScrollView::Init() {
    StopSnapping();
    items.clear();
    currentDataShowed.clear();
    snapRectPos.clear();
    if (!thisRectTransform) thisRectTransform = gameObject()->rectTransform();
    const float viewWidth = ViewWidth();
    const int n = cm::SlotCount(viewWidth, spacing, itemWidth);
    // Existing children are reused and only the shortfall is created. The loop ends because each
    // new slot is parented here and raises childCount.
    while (gameObject()->childCount() < n) {
        engine::GameObject* slot = nullptr;
        if (engine::GameObject* tpl = itemTemplate.Get()) {
            slot = engine::GameObject::Instantiate(*tpl, gameObject());
            slot->SetActive(true);
        } else {
            engine::Log::Warning("[InfiniteScrollView] No item template, using empty slots");
            slot = engine::GameObject::Create("slot", gameObject(), true);
        }
        (void)slot;
    }
    if (itemAsFirstIndex < 0 || itemAsFirstIndex >= gameObject()->childCount())
        engine::Log::Warning("[InfiniteScrollView] itemAsFirstIndex " + std::to_string(itemAsFirstIndex) +
                             " lies outside the slots, the nearest slot snaps instead");
    if (datas.empty()) engine::Log::Warning(kNoData);
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        auto* rect = child->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {itemWidth, itemWidth};
        // Anchoring at the centre puts x = 0 in the middle of the view, which is why the recycling
        // test compares against plus and minus half the width.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {cm::SlotRestX(i, viewWidth, spacing, itemWidth), 0};
        child->name = std::to_string(i);
        items.emplace_back(rect);
        const std::any* shown = nullptr;
        if (auto data = cm::InitialDataIndex(i, Count(), itemAsFirstIndex)) shown = &datas[*data];
        currentDataShowed.push_back(shown ? *shown : std::any{});
        if (ViewUpdated) engine::Invoke("[InfiniteScrollView] ViewUpdated", [&] { ViewUpdated(rect, shown); });
        // The rest position is recorded now because SnapRect needs it after the slots have moved.
        snapRectPos.push_back(cm::SlotRect(rect->anchoredPosition.x, rect->sizeDelta.x, rect->sizeDelta.y));
    }
    // The inner max keeps the clamp's upper bound from falling below 0 when there are no slots;
    // SetNeighboursOf then returns at once.
    SetNeighboursOf(std::clamp(itemAsFirstIndex, 0, std::max(SlotTotal() - 1, 0)));
}

void InfiniteScrollView::UpdateView() {
    if (items.empty()) return;
    const int anchor = Nearest().value_or(0);
    const int n = SlotTotal();
    currentDataShowed.clear();
    std::optional<int> lastData;
    for (int idx = 0; idx < n; ++idx) {
        lastData = cm::ViewDataIndex(idx, _index, anchor, Count());
        currentDataShowed.push_back(Show(items[idx].Get(), lastData));
    }
    // After the loop lastData belongs to the last slot in the row, and the counter that recycling
    // continues from is derived from it.
    dataCounter = lastData ? cm::CounterAfterUpdate(*lastData, itemAsFirstIndex, n, Count()) : 0;
    // Both routines must stop before the instant snap below, or they would go on moving the slots
    // in the next frame.
    StopSnapping();
    if (stepRoutine) StopRoutine(stepRoutine);
    stepRoutine = 0;
    isScrollingUsingSnap = false;
    isScrolling = false;
    SnapToItems(false);
    // The row now rests around `anchor`; its neighbours are what the next
    // frame compares against, so a redraw never reads as a step.
    SetNeighboursOf(anchor);
}

void InfiniteScrollView::SnapToIndex(int target, bool anim, Direction direction) {
    // Written as a negation so that a NaN speed also takes the jump, like zero and negative ones.
    if (!anim || !(snapSpeed > 0)) {
        // Without a speed an animated step would never arrive: jump instead.
        if (auto reduced = cm::Reduce(target, Count())) SetIndex(*reduced);
        UpdateView();
        return;
    }
    const auto reduced = cm::Reduce(target, Count());
    if (!reduced) {
        engine::Log::Warning(kNoData);
        return;
    }
    if (stepRoutine) StopRoutine(stepRoutine);
    stepRoutine = StartRoutine(StepRoutine(*reduced, direction));
}

engine::Routine InfiniteScrollView::StepRoutine(int target, Direction direction) {
    isScrollingUsingSnap = true;
    for (;;) {
        // _index is changed by Update as slots pass the snap position, not here. If it already
        // equals the target, the routine goes straight to the closing snap.
        if (_index == target) {
            SnapToItems(true, [this] { isScrollingUsingSnap = false; });
            co_return;
        }
        // A finger takes over the row. The flag is cleared here because the snap that would clear
        // it never starts.
        if (isScrolling) {
            isScrollingUsingSnap = false;
            co_return;
        }
        MoveAll(direction == Direction::Right ? snapSpeed : -snapSpeed);
        CheckIfItemsNeedToReOrder(direction);
        // Yielding every frame is essential: Update has to run between moves, or _index would
        // never reach the target and the loop would not end.
        co_await engine::NextFrame();
    }
}

void InfiniteScrollView::SnapToItems(bool anim, Action OnComplete) {
    if (items.empty()) {
        if (OnComplete) OnComplete();
        return;
    }
    const int anchor = Nearest().value_or(0);
    std::vector<float> targets = cm::SnapTargetsX(anchor, SlotTotal(), SnapRect(), itemWidth, spacing);
    // Only one snap may write positions at a time, so the old one is stopped before either the
    // instant or the animated path. Its completion is then not called.
    StopSnapping();
    if (!anim) {
        for (int i = 0; i < SlotTotal(); ++i)
            if (auto* r = items[i].Get()) r->anchoredPosition.x = targets[i];
        if (OnComplete) OnComplete();
        return;
    }
    snapRoutine = StartRoutine(SnapRoutine(std::move(targets), std::move(OnComplete)));
}

// Every slot moves by snapSpeed a frame towards its own target; the last to
// arrive completes the snap. A finger on the view abandons it.
engine::Routine InfiniteScrollView::SnapRoutine(std::vector<float> targets, Action onComplete) {
    for (;;) {
        bool arrived = true;
        // The exact comparison relies on MoveTowards landing on the target itself. A slot 25 units
        // away at speed 10 moves 10, 10 and then 5. Slots that are gone count as arrived, so they
        // cannot hold up the completion.
        for (int i = 0; i < SlotTotal() && i < static_cast<int>(targets.size()); ++i)
            if (auto* r = items[i].Get(); r && r->anchoredPosition.x != targets[i]) arrived = false;
        if (arrived) {
            if (onComplete) engine::Invoke("[InfiniteScrollView] OnComplete", onComplete);
            co_return;
        }
        if (isScrolling) {
            // The completion is not run on this path, so the flag that StepRoutine's completion
            // would clear is cleared here.
            isScrollingUsingSnap = false;
            co_return;
        }
        for (int i = 0; i < SlotTotal() && i < static_cast<int>(targets.size()); ++i)
            if (auto* r = items[i].Get())
                r->anchoredPosition.x = cm::MoveTowards(r->anchoredPosition.x, targets[i], snapSpeed);
        co_await engine::NextFrame();
    }
}

void InfiniteScrollView::StopSnapping() {
    if (snapRoutine) StopRoutine(snapRoutine);
    snapRoutine = 0;
}

bool InfiniteScrollView::Intersects(engine::Rect r1, engine::Rect r2, engine::Rect& area) {
    return cm::Intersects(r1, r2, area);
}

void InfiniteScrollView::MoveAll(float dx) {
    // One shared offset keeps the gaps between slots; y is reset to 0.
    for (auto& slot : items)
        if (auto* r = slot.Get()) r->anchoredPosition = {r->anchoredPosition.x + dx, 0};
}

void InfiniteScrollView::CheckIfItemsNeedToReOrder(Direction direction) {
    if (items.size() < 2) return;  // a single slot has no other end to move to
    const float halfView = ViewWidth() / 2;
    engine::RectTransform* first = items.front().Get();
    engine::RectTransform* last = items.back().Get();
    if (!first || !last) return;
    const float firstLeft = first->anchoredPosition.x - first->sizeDelta.x / 2;
    const float lastRight = last->anchoredPosition.x + last->sizeDelta.x / 2;
    if (direction == Direction::Right) {
        // In a 300 wide view with spacing 10 and slots 100 wide, a first left edge at -135 gives
        // -145 > -150, so a gap is opening. The last slot goes to x = -135 - 10 - 50 = -195, its
        // right edge 10 units from the old first slot. One call moves at most one slot.
        if (!(firstLeft - spacing > -halfView)) return;
        last->anchoredPosition = {firstLeft - spacing - last->sizeDelta.x / 2, 0};
        // Keeps items in left-to-right order: A, B, C becomes C, A, B. The pointer taken earlier
        // still names the moved slot.
        std::rotate(items.rbegin(), items.rbegin() + 1, items.rend());
        // The counter moves first because the data for the new front slot is worked out from it.
        // currentDataShowed then drops its back and gains a front entry, staying parallel to
        // items.
        dataCounter = cm::WrapCounter(dataCounter - 1, Count());
        currentDataShowed.pop_back();
        currentDataShowed.insert(currentDataShowed.begin(),
                                 Show(last, cm::WrappedFrontData(dataCounter, Count(), itemAsFirstIndex)));
    } else {
        // Mirror case: the first slot goes behind the last, and the order, counter and shown data
        // all shift the other way.
        if (!(lastRight + spacing < halfView)) return;
        first->anchoredPosition = {lastRight + spacing + first->sizeDelta.x / 2, 0};
        std::rotate(items.begin(), items.begin() + 1, items.end());
        dataCounter = cm::WrapCounter(dataCounter + 1, Count());
        currentDataShowed.erase(currentDataShowed.begin());
        currentDataShowed.push_back(
            Show(first, cm::WrappedBackData(dataCounter, Count(), itemAsFirstIndex, SlotTotal())));
    }
}

void InfiniteScrollView::OnFingerMoved(float x, float previousX) {
    isScrolling = true;
    // A single recycling check follows the move and carries at most one slot, so the move is
    // capped at one item width: a jump of 260 with width 100 shifts the row by 100.
    const float dx = engine::Mathf::Clamp(x - previousX, -itemWidth, itemWidth);
    if (!std::isfinite(dx)) return;
    MoveAll(dx);
    if (dx > 0) CheckIfItemsNeedToReOrder(Direction::Right);
    else if (dx < 0) CheckIfItemsNeedToReOrder(Direction::Left);
}

void InfiniteScrollView::OnFingerLifted() {
    // Cleared before the snap starts, because SnapRoutine gives up as soon as it sees a finger on
    // the view.
    isScrolling = false;
    SnapToItems(true);
}

void InfiniteScrollView::OnDrag(engine::PointerEventData& data) {
    // Canvas units, which is what the slots move in.
    float x = data.position.x, previousX = data.position.x - data.delta.x;
    if (engine::Canvas* canvas = engine::Canvas::Of(gameObject())) {
        // Both points are converted, so their difference is in canvas units too, whatever the
        // canvas scale.
        x = canvas->ScreenToCanvas(data.position).x;
        previousX = canvas->ScreenToCanvas(data.position - data.delta).x;
    }
    OnFingerMoved(x, previousX);
}

void InfiniteScrollView::Update() {
    if (items.size() < 2 || datas.empty()) return;
    // Nothing covers the snap position (the row is mid-jump): no slot has
    // passed to a neighbour, so the index stays.
    const auto nearest = Nearest();
    if (!nearest) return;
    const engine::Handle<engine::RectTransform> c = items[*nearest];
    int step = 0;
    // Left is tested first, so if both handles name the same slot the step is -1. A nearest slot
    // that is neither neighbour changes nothing.
    if (c == leftValueRT) step = -1;
    else if (c == rightValueRT) step = 1;
    else return;
    // Moving the row right brings the left neighbour in and lowers the index. From index 0 that
    // gives -1, which Reduce brings back into the data range.
    SetIndex(cm::Reduce(_index + step, Count()).value_or(0));
    // The neighbours now surround the new nearest slot, so the same passage is not counted again
    // next frame.
    SetNeighboursOf(*nearest);
}
