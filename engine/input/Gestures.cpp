/*
 * Follows touches from press to release and lets each gesture component judge them. GestureManager
 * picks the receivers once, when a touch begins, and sends them its later moves and its end,
 * wherever the finger goes. Each gesture keeps its own list of the fingers it holds, updated
 * through Track and Forget, and raises its channels from that list. Wheel events bypass the lists
 * and go to whatever lies under the pointer at that moment.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/input/EventSystem.h"

namespace engine {

// The pointer leads into the vector, so it holds only until a touch is added or removed.
Touch* Gesture::Find(int id) {
    for (auto& t : touches)
        if (t.id == id) return &t;
    return nullptr;
}

void Gesture::Track(const Touch& t) {
    if (Touch* known = Find(t.id)) *known = t;
    else touches.push_back(t);
}

void Gesture::Forget(int id) {
    std::erase_if(touches, [id](const Touch& t) { return t.id == id; });
}

void TapGesture::TouchBegan(const Touch& t, double) {
    // The first finger of a new round clears a failure left behind by a cancelled touch.
    if (touches.empty()) failed = false;
    Track(t);
    if (touches.size() > 1) failed = true;  // a second finger makes it a pinch, not a tap
}

void TapGesture::TouchMoved(const Touch& t, double) {
    Track(t);
    // The failure sticks: moving out past the limit and back again is still no tap.
    if (Vector2::Distance(t.position, t.startPosition) > distanceLimit) failed = true;
}

void TapGesture::TouchEnded(const Touch& t, double now) {
    Forget(t.id);
    if (Vector2::Distance(t.position, t.startPosition) > distanceLimit) failed = true;
    if (now - t.startTime > timeLimit) failed = true;
    // The verdict waits for the last finger, so a two-finger touch fails once as a whole rather
    // than tapping when one finger lifts.
    if (!touches.empty()) return;
    if (!failed) tapped.Raise(t.position);
    failed = false;
}

void TapGesture::TouchCancelled(const Touch& t, double) {
    Forget(t.id);
    failed = true;
}

void PressGesture::TouchBegan(const Touch& t, double) {
    // Further fingers are tracked silently: pressed is raised for the first one down, released for
    // the last one up.
    bool first = touches.empty();
    Track(t);
    if (first) pressed.Raise(t.position);
}

void PressGesture::TouchEnded(const Touch& t, double) {
    Forget(t.id);
    if (touches.empty()) released.Raise(t.position);
}

void PanGesture::TouchBegan(const Touch& t, double) { Track(t); }

void PanGesture::TouchMoved(const Touch& t, double) {
    Track(t);
    // A second finger suspends the pan without ending it; panCompleted waits until no finger is
    // left.
    if (touches.size() != 1 || touches.front().id != t.id) return;
    if (!panning && Vector2::Distance(t.position, t.startPosition) >= threshold) {
        panning = true;
        panStarted.Raise(t.startPosition);
        // The first delta covers the whole way from the start, so nothing is lost to the
        // threshold. From (0, 0) with threshold 10, a move to (12, 0) reports (12, 0), and the
        // next to (15, 0) reports (3, 0).
        panned.Raise(t.position, t.position - t.startPosition);
        return;
    }
    if (panning) panned.Raise(t.position, t.position - t.previousPosition);
}

void PanGesture::TouchEnded(const Touch& t, double) {
    Forget(t.id);
    if (panning && touches.empty()) {
        panning = false;
        panCompleted.Raise(t.position);
    }
}

float PinchGesture::FingerDistance() const {
    if (touches.size() < 2) return 0;
    return Vector2::Distance(touches[0].position, touches[1].position);
}

void PinchGesture::TouchBegan(const Touch& t, double) {
    Track(t);
    if (touches.size() == 2) lastDistance = FingerDistance();
}

void PinchGesture::TouchMoved(const Touch& t, double) {
    Track(t);
    if (touches.size() < 2) return;
    float d = FingerDistance();
    // Fingers this close would give wild factors, so the distance is only taken as the new base.
    if (lastDistance < minimumDistance || d < minimumDistance) {
        lastDistance = d;
        return;
    }
    if (!pinching) {
        pinching = true;
        pinchStarted.Raise();
    }
    // The factor is relative to the last event, so listeners multiply: distances 100, 150, 75 give
    // 1.5 and then 0.5.
    float factor = d / lastDistance;
    lastDistance = d;
    if (factor != 1) pinched.Raise(factor, (touches[0].position + touches[1].position) * 0.5f);
}

void PinchGesture::TouchEnded(const Touch& t, double) {
    Forget(t.id);
    if (touches.size() < 2 && pinching) {
        pinching = false;
        pinchEnded.Raise();
    }
    // With a third finger down, the measured pair may now be a different one; a fresh base avoids
    // a jump in the factor.
    lastDistance = FingerDistance();
}

void PinchGesture::Wheel(float steps, Vector2 position) {
    if (steps == 0) return;
    // Steps compound: at 1.1, two steps give 1.21 and one step back about 0.91. No pinchStarted or
    // pinchEnded surrounds a wheel step.
    pinched.Raise(std::pow(wheelFactor, steps), position);
}

GestureManager& GestureManager::Current() {
    static GestureManager manager;
    return manager;
}

void GestureManager::Reset() { active.clear(); }

std::vector<Gesture*> GestureManager::ReceiversFor(const Touch& touch, bool overUI) const {
    std::vector<Gesture*> out;
    if (overUI) return out;
    // Nearest object first, then its parents, then the fullscreen gestures. All matches receive
    // the touch, unlike UI events, which stop at one handler.
    for (GameObject* o = touch.hit.Get(); o; o = o->parent())
        for (auto* g : o->GetComponents<Gesture>())
            if (g->isActiveAndEnabled() && !g->fullscreen) out.push_back(g);
    for (auto* g : GameObject::FindObjectsOfType<Gesture>())
        if (g->isActiveAndEnabled() && g->fullscreen && std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
    return out;
}

void GestureManager::Process(const std::vector<PointerEvent>& events, double now) {
    if (!enabled) return;
    auto deliver = [&](Active& a, void (Gesture::*method)(const Touch&, double)) {
        // Receivers are kept as handles and resolved for each event; one that yields no gesture is
        // skipped.
        for (auto& h : a.receivers)
            if (auto* g = dynamic_cast<Gesture*>(h.Get()))
                Invoke("[GestureManager] gesture", [&] { (g->*method)(a.touch, now); });
    };
    for (auto& e : events) {
        auto it = std::find_if(active.begin(), active.end(), [&](const Active& a) { return a.touch.id == e.pointerId; });
        switch (e.type) {
            case PointerEvent::Type::Down: {
                if (it != active.end()) {  // a lost release: end the old touch first
                    deliver(*it, &Gesture::TouchCancelled);
                    active.erase(it);
                }
                RaycastHit hit = EventSystem::Current().Raycast(e.position);
                Active a;
                a.touch = {e.pointerId, e.position, e.position, e.position, now, hit.object};
                for (auto* g : ReceiversFor(a.touch, hit.ui)) a.receivers.emplace_back(g);
                active.push_back(a);
                deliver(active.back(), &Gesture::TouchBegan);
                break;
            }
            case PointerEvent::Type::Move:
                // Moves without a change of position are dropped, as are those of a touch whose
                // beginning was not recorded.
                if (it == active.end() || it->touch.position == e.position) break;
                it->touch.previousPosition = it->touch.position;
                it->touch.position = e.position;
                deliver(*it, &Gesture::TouchMoved);
                break;
            case PointerEvent::Type::Up: {
                if (it == active.end()) break;
                it->touch.previousPosition = it->touch.position;
                it->touch.position = e.position;
                // The touch is copied and removed first, so it is no longer active while its
                // receivers run.
                Active ended = *it;
                active.erase(it);
                deliver(ended, &Gesture::TouchEnded);
                break;
            }
            case PointerEvent::Type::Wheel: {
                RaycastHit hit = EventSystem::Current().Raycast(e.position);
                Touch probe{e.pointerId, e.position, e.position, e.position, now, hit.object};
                for (auto* g : ReceiversFor(probe, hit.ui)) Invoke("[GestureManager] wheel", [&] { g->Wheel(e.wheel, e.position); });
                break;
            }
        }
    }
}

void GestureManager::CancelAll(double now) {
    // The list is moved out first, so callbacks cannot disturb the loop by changing active.
    auto all = std::move(active);
    active.clear();
    for (auto& a : all)
        for (auto& h : a.receivers)
            if (auto* g = dynamic_cast<Gesture*>(h.Get())) g->TouchCancelled(a.touch, now);
}

}  // namespace engine
