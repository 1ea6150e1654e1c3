#pragma once
// Pointer events for the UI and the world, from the engine's Input queue.
// Mouse and touch are one thing here: each pointer id has its own press,
// drag and hover state.
//
// Hit testing: UI first (front canvas first, and inside a canvas the graphic
// drawn last first); a graphic with raycastTarget off, or under a canvas
// group that does not block raycasts, lets the pointer through. Only when no
// UI graphic is hit do the world's 2D box colliders count, through the main
// camera's event mask, topmost by sorting.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Camera;

struct RaycastHit {
    GameObject* object = nullptr;
    bool ui = false;
    Vector2 worldPoint;  // canvas units for UI, world units otherwise
};

class EventSystem {
public:
    static EventSystem& Current();

    // Pixels a pointer must move before a drag begins (and a press on a
    // child of a scroll view is cancelled).
    float dragThreshold = 10;
    bool enabled = true;

    // Every hit under a screen point, topmost first (UI hits, then world).
    std::vector<RaycastHit> RaycastAll(Vector2 screen) const;
    // The first hit: what a pointer here would press.
    RaycastHit Raycast(Vector2 screen) const;
    bool IsPointerOverUI(Vector2 screen) const;
    bool IsPointerOverUI(int pointerId) const;

    void Process(const std::vector<PointerEvent>& events, double now);
    void Reset();

    // Sends the event to the first handler from `start` upwards; returns the
    // object that took it.
    template <class I>
    static GameObject* Execute(GameObject* start, PointerEventData& data, void (I::*method)(PointerEventData&));
    template <class I>
    static GameObject* FindHandler(GameObject* start);

    const PointerEventData* Pointer(int pointerId) const;

private:
    void Down(PointerEventData& p, const PointerEvent& e, double now);
    void Move(PointerEventData& p, const PointerEvent& e);
    void Up(PointerEventData& p, const PointerEvent& e);
    void UpdateHover(PointerEventData& p, GameObject* now);
    std::map<int, PointerEventData> pointers;
};

}  // namespace engine

#include "engine/input/EventSystem.inl"
