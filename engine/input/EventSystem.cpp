/*
 * Turns a batch of pointer events into handler calls on the objects under each pointer. Process
 * finds the state kept under the pointer's id and hands it to Down, Move or Up; what Down stores
 * there (press, drag target, start position) decides how later moves and the release are treated.
 * Targets come from Raycast, which takes the front entry of RaycastAll. Events of one pointer must
 * arrive in the order they happened.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() { pointers.clear(); }

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

namespace {
// Graphics of one canvas in draw order (parents before children, siblings in
// order), active ones only.
void CollectGraphics(GameObject* o, std::vector<Graphic*>& out) {
    // An inactive object ends the walk for its whole subtree, while a disabled graphic is only
    // left out itself and its children are still visited.
    if (!o->activeInHierarchy()) return;
    for (auto* g : o->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (auto& child : o->Children()) {
        // A nested canvas is part of its parent's tree for hit testing.
        CollectGraphics(child.get(), out);
    }
}
}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastHit> hits;
    auto canvases = Canvas::RootCanvasesBackToFront();
    // Canvases and graphics are both listed back to front, so both are walked in reverse to put
    // the topmost hit first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        Vector2 p = canvas->ScreenToCanvas(screen);
        std::vector<Graphic*> graphics;
        CollectGraphics(canvas->gameObject(), graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->raycastTarget || !CanvasGroup::BlocksRaycasts(graphic->gameObject())) continue;
            Rect clip;
            // The clip rectangle is tested in canvas units, like p, so a graphic scrolled out of
            // its mask cannot be hit there.
            if (RectMask2D::ClipRectFor(graphic->gameObject(), clip) && !clip.Contains(p)) continue;
            if (!graphic->Raycast(p)) continue;
            hits.push_back({graphic->gameObject(), true, p});
        }
    }
    if (Camera* cam = Camera::main()) {
        Vector3 w = cam->ScreenToWorldPoint(screen);
        // World hits are appended after the UI hits, so Raycast returns a collider only when no
        // graphic was hit.
        for (auto* c : Physics2D::OverlapPointAll(w.XY(), cam->eventMask)) hits.push_back({c->gameObject(), false, w.XY()});
    }
    return hits;
}

RaycastHit EventSystem::Raycast(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastHit{} : hits.front();
}

bool EventSystem::IsPointerOverUI(Vector2 screen) const { return Raycast(screen).ui; }

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto* p = Pointer(pointerId);
    return p && p->overUI;
}

void EventSystem::Process(const std::vector<PointerEvent>& events, double now) {
    if (!enabled) return;
    for (auto& e : events) {
        // The first event of an unknown id creates its state here; the map keeps this reference
        // valid if other ids are added meanwhile.
        PointerEventData& p = pointers[e.pointerId];
        p.pointerId = e.pointerId;
        switch (e.type) {
            case PointerEvent::Type::Down: Down(p, e, now); break;
            case PointerEvent::Type::Move: Move(p, e); break;
            case PointerEvent::Type::Up: Up(p, e); break;
            case PointerEvent::Type::Wheel: {
                p.position = e.position;
                p.scrollDelta = e.wheel;
                p.used = false;
                RaycastHit hit = Raycast(e.position);
                if (hit.object) Execute<IScrollHandler>(hit.object, p, &IScrollHandler::OnScroll);
                // The state outlives the event, so the wheel amount is cleared before a later
                // handler can read it.
                p.scrollDelta = 0;
                break;
            }
        }
        // Fingers are forgotten when lifted; the mouse keeps its hover.
        if (e.type == PointerEvent::Type::Up && e.pointerId >= 0) pointers.erase(e.pointerId);
    }
}

// Handlers run only when the hovered object changes. The exit handler still sees the old object in
// pointerEnter, the enter handler already sees the new one.
void EventSystem::UpdateHover(PointerEventData& p, GameObject* now) {
    GameObject* before = p.pointerEnter.Get();
    if (before == now) return;
    if (before) Execute<IPointerExitHandler>(before, p, &IPointerExitHandler::OnPointerExit);
    p.pointerEnter = now;
    if (now) Execute<IPointerEnterHandler>(now, p, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Down(PointerEventData& p, const PointerEvent& e, double now) {
    p.delta = {};
    p.position = e.position;
    p.pressPosition = e.position;
    p.pressTime = now;
    p.dragging = false;
    p.used = false;
    p.eligibleForClick = true;
    RaycastHit hit = Raycast(e.position);
    p.overUI = hit.ui;
    UpdateHover(p, hit.object);
    p.rawPointerPress = hit.object;
    GameObject* pressed = Execute<IPointerDownHandler>(hit.object, p, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the nearest click handler counts as pressed, so an object that only
    // takes clicks can still match in Up.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit.object);
    p.pointerPress = pressed;
    GameObject* drag = FindHandler<IDragHandler>(hit.object);
    p.pointerDrag = drag;
    if (drag) Execute<IInitializePotentialDragHandler>(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& p, const PointerEvent& e) {
    p.delta = e.position - p.position;
    p.position = e.position;
    bool pressed = p.rawPointerPress.Get() || p.pointerPress.Get() || p.pointerDrag.Get();
    // Only a mouse with nothing pressed updates its hover while moving; a finger, or a mouse
    // holding a press, keeps the hover set by Down.
    if (p.pointerId < 0 && !pressed) {
        UpdateHover(p, Raycast(e.position).object);
        return;
    }
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    // Distance is measured from the press, not the last event: with a threshold of 10, a press at
    // (100, 100) starts dragging at (106, 108), exactly 10 away.
    if (!p.dragging && Vector2::Distance(p.position, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        Execute<IBeginDragHandler>(drag, p, &IBeginDragHandler::OnBeginDrag);
        // A drag that belongs to someone else (a scroll view around a
        // button) takes the pointer: the press on the child is cancelled.
        GameObject* press = p.pointerPress.Get();
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
            p.pointerPress = nullptr;
        }
        // Once a drag has begun the release is no click, even if the same object takes both.
        p.eligibleForClick = false;
    }
    // Read again because OnBeginDrag receives p and may change pointerDrag. The move that starts a
    // drag also sends its first OnDrag.
    if (p.dragging && p.pointerDrag.Get()) Execute<IDragHandler>(p.pointerDrag.Get(), p, &IDragHandler::OnDrag);
}

void EventSystem::Up(PointerEventData& p, const PointerEvent& e) {
    p.delta = e.position - p.position;
    p.position = e.position;
    RaycastHit hit = Raycast(e.position);
    GameObject* press = p.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit.object);
    // A click needs the release to lead to the same object as the press. The order is up, click,
    // end drag, and the press state is cleared only afterwards so that handlers can still read it.
    if (press && p.eligibleForClick && press == clickHandler)
        Execute<IPointerClickHandler>(press, p, &IPointerClickHandler::OnPointerClick);
    if (p.dragging && p.pointerDrag.Get()) Execute<IEndDragHandler>(p.pointerDrag.Get(), p, &IEndDragHandler::OnEndDrag);
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
    p.dragging = false;
    p.eligibleForClick = false;
    // A lifted finger hovers over nothing, so its object gets an exit; the mouse takes whatever
    // lies under the release.
    if (p.pointerId >= 0) UpdateHover(p, nullptr);
    else UpdateHover(p, hit.object);
}

}  // namespace engine
