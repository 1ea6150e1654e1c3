#pragma once
// A scroll view: its content moves under a viewport by dragging, the wheel
// or code; with inertia it glides on after a flick, and an elastic edge
// springs back. A drag that starts on a button inside takes over the
// pointer once it passes the event system's drag threshold, which cancels
// the button's press (see EventSystem).
#include "engine/core/Events.h"
#include "engine/input/PointerHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr const char* kTypeName = "ScrollRect";
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 30;     // canvas units per wheel step
    EventChannel<Vector2> onValueChanged{"ScrollRect"};

    Vector2 velocity;  // canvas units per second

    // 0..1 on each axis: x 0 left .. 1 right, y 0 bottom .. 1 top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity = {}; }
    void OnBeginDrag(PointerEventData&) override;
    void OnDrag(PointerEventData&) override;
    void OnEndDrag(PointerEventData&) override;
    void OnScroll(PointerEventData&) override;
    void LateUpdate() override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o)
        : ComponentOf<ScrollRect>(o), horizontal(o.horizontal), vertical(o.vertical), movementType(o.movementType),
          elasticity(o.elasticity), inertia(o.inertia), decelerationRate(o.decelerationRate),
          scrollSensitivity(o.scrollSensitivity) {}

private:
    RectTransform* View() const;
    // How far the content is past the allowed range (0 when inside), in the
    // viewport's units, if it moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    Rect ContentBoundsInView() const;
    bool dragging = false;
    Vector2 pointerStartCanvas;
    Vector2 contentStart;
    Vector2 lastPosition;
    bool lastKnown = false;
};

}  // namespace engine
