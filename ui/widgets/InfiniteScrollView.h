#pragma once
// A horizontal carousel that shows an endless, wrapping row of data with a
// few slot objects: a slot that leaves one side moves to the other side and
// shows the next data. A drag or an arrow step moves the row; when it comes
// to rest one slot stands in the snap position and its data is `index`.
// The arithmetic lives in CarouselMath.
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/input/PointerHandlers.h"

class InfiniteScrollView : public engine::ComponentOf<InfiniteScrollView>,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "InfiniteScrollView";
    enum class Direction { Left = 0, Right = 1 };
    using Action = std::function<void()>;
    // Fills a slot; data is null when there is none to show.
    using ViewUpdater = std::function<void(engine::RectTransform* slot, const std::any* data)>;

    float itemWidth = 100;
    float itemHeight = 100;
    float spacing = 0;
    engine::Handle<engine::GameObject> itemTemplate;
    std::vector<std::any> datas;
    float snapSpeed = 10;  // canvas units per frame
    ViewUpdater ViewUpdated;
    engine::EventChannel<> IndexChanged{"InfiniteScrollView"};
    int itemAsFirstIndex = 0;

    std::vector<std::any> currentDataShowed;  // empty where a slot shows nothing
    std::vector<engine::Handle<engine::RectTransform>> items;
    std::vector<engine::Rect> snapRectPos;
    engine::Handle<engine::MetaGesture> metaGesture;
    engine::Handle<engine::RectTransform> thisRectTransform;
    int dataCounter = 0;
    bool isScrolling = false;
    engine::Handle<engine::RectTransform> leftValueRT, rightValueRT;
    bool isQuitting = false;
    bool isScrollingUsingSnap = false;

    int index() const { return _index; }
    void SetIndex(int value);

    void Init();
    void UpdateView();
    void SnapToIndex(int target, bool anim = false, Direction direction = Direction::Left);
    void SnapToItems(bool anim = true, Action OnComplete = {});
    static bool Intersects(engine::Rect r1, engine::Rect r2, engine::Rect& area);
    void CheckIfItemsNeedToReOrder(Direction direction);

    // Touch: a finger moved from previousX to x (screen pixels), and lifted.
    void OnFingerMoved(float x, float previousX);
    void OnFingerLifted();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData&) override { OnFingerLifted(); }

    InfiniteScrollView() = default;
    InfiniteScrollView(const InfiniteScrollView& o)
        : ComponentOf<InfiniteScrollView>(o), itemWidth(o.itemWidth), itemHeight(o.itemHeight), spacing(o.spacing),
          itemTemplate(o.itemTemplate), datas(o.datas), snapSpeed(o.snapSpeed), ViewUpdated(o.ViewUpdated),
          itemAsFirstIndex(o.itemAsFirstIndex) {}

private:
    int Count() const { return static_cast<int>(datas.size()); }
    int SlotTotal() const { return static_cast<int>(items.size()); }
    float ViewWidth() const;
    engine::Rect SnapRect() const;
    std::vector<engine::Rect> SlotRects() const;
    std::optional<int> Nearest() const;
    int SlotPosition(const engine::Handle<engine::RectTransform>& slot) const;
    void SetNeighboursOf(int slot);
    // Shows data index `data` (none: no data) in a slot; returns what it shows.
    std::any Show(engine::RectTransform* slot, std::optional<int> data);
    void MoveAll(float dx);
    void StopSnapping();
    engine::Routine SnapRoutine(std::vector<float> targets, Action onComplete);
    engine::Routine StepRoutine(int target, Direction direction);

    int _index = 0;
    engine::RoutineId snapRoutine = 0;
    engine::RoutineId stepRoutine = 0;
    engine::EventChannel<const engine::Touch&>::Token movedToken = 0, endedToken = 0;
};
