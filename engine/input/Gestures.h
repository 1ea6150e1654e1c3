#pragma once
// Touch gestures for the game scenes. A gesture component gets the touches
// that begin on its object (the topmost 2D collider under the finger, or a
// child of it) unless a UI graphic took them; a fullscreen gesture gets every
// touch the UI did not take. The mouse is finger -1; its wheel stands in for
// a pinch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

struct Touch {
    int id = 0;
    Vector2 position;          // screen (design-frame pixels, origin top-left)
    Vector2 previousPosition;  // at the last event of this touch
    Vector2 startPosition;
    double startTime = 0;
    Handle<GameObject> hit;    // what the touch began on
};

class Gesture : public Component {
public:
    // Receives touches that begin anywhere not covered by UI.
    bool fullscreen = false;

    virtual void TouchBegan(const Touch& touch, double now) = 0;
    virtual void TouchMoved(const Touch& touch, double now) = 0;
    virtual void TouchEnded(const Touch& touch, double now) = 0;
    virtual void TouchCancelled(const Touch& touch, double now) { TouchEnded(touch, now); }
    virtual void Wheel(float /*steps*/, Vector2 /*position*/) {}
    int ActiveTouchCount() const { return int(touches.size()); }

protected:
    std::vector<Touch> touches;
    Touch* Find(int id);
    void Track(const Touch& t);
    void Forget(int id);
};

// A tap: pressed and released within timeLimit seconds and distanceLimit
// pixels; moving further or holding longer is not a tap.
class TapGesture : public ComponentOf<TapGesture, Gesture> {
public:
    static constexpr const char* kTypeName = "TapGesture";
    float timeLimit = 0.5f;
    float distanceLimit = 20;
    EventChannel<Vector2> tapped{"TapGesture"};

    void TouchBegan(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchEnded(const Touch& t, double now) override;
    void TouchCancelled(const Touch& t, double now) override;

    TapGesture() = default;
    TapGesture(const TapGesture& o) : ComponentOf<TapGesture, Gesture>(o), timeLimit(o.timeLimit), distanceLimit(o.distanceLimit) {}

private:
    bool failed = false;
};

// Fires as soon as a touch goes down on the object (and when it lifts).
class PressGesture : public ComponentOf<PressGesture, Gesture> {
public:
    static constexpr const char* kTypeName = "PressGesture";
    EventChannel<Vector2> pressed{"PressGesture"};
    EventChannel<Vector2> released{"PressGesture"};
    void TouchBegan(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double) override { Track(t); }
    void TouchEnded(const Touch& t, double now) override;
    PressGesture() = default;
    PressGesture(const PressGesture& o) : ComponentOf<PressGesture, Gesture>(o) {}
};

// One-finger drag once the finger moved `threshold` pixels.
class PanGesture : public ComponentOf<PanGesture, Gesture> {
public:
    static constexpr const char* kTypeName = "PanGesture";
    float threshold = 10;
    EventChannel<Vector2> panStarted{"PanGesture"};
    EventChannel<Vector2, Vector2> panned{"PanGesture"};  // position, delta since the last event
    EventChannel<Vector2> panCompleted{"PanGesture"};
    bool IsPanning() const { return panning; }

    void TouchBegan(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchEnded(const Touch& t, double now) override;
    PanGesture() = default;
    PanGesture(const PanGesture& o) : ComponentOf<PanGesture, Gesture>(o), threshold(o.threshold) {}

private:
    bool panning = false;
};

// Two-finger pinch: reports the change of the distance between the fingers
// as a factor (above 1 spreading, below 1 pinching) around their centre. A
// mouse-wheel step counts as a factor of wheelFactor.
class PinchGesture : public ComponentOf<PinchGesture, Gesture> {
public:
    static constexpr const char* kTypeName = "PinchGesture";
    float wheelFactor = 1.1f;
    float minimumDistance = 10;  // pixels between the fingers before a pinch counts
    EventChannel<float, Vector2> pinched{"PinchGesture"};  // scale factor, centre
    EventChannel<> pinchStarted{"PinchGesture"};
    EventChannel<> pinchEnded{"PinchGesture"};
    bool IsPinching() const { return pinching; }

    void TouchBegan(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchEnded(const Touch& t, double now) override;
    void Wheel(float steps, Vector2 position) override;
    PinchGesture() = default;
    PinchGesture(const PinchGesture& o)
        : ComponentOf<PinchGesture, Gesture>(o), wheelFactor(o.wheelFactor), minimumDistance(o.minimumDistance) {}

private:
    float FingerDistance() const;
    bool pinching = false;
    float lastDistance = 0;
};

// Every touch as it happens.
class MetaGesture : public ComponentOf<MetaGesture, Gesture> {
public:
    static constexpr const char* kTypeName = "MetaGesture";
    EventChannel<const Touch&> touchBegan{"MetaGesture"};
    EventChannel<const Touch&> touchMoved{"MetaGesture"};
    EventChannel<const Touch&> touchEnded{"MetaGesture"};
    EventChannel<const Touch&> touchCancelled{"MetaGesture"};
    void TouchBegan(const Touch& t, double) override { Track(t); touchBegan.Raise(t); }
    void TouchMoved(const Touch& t, double) override { Track(t); touchMoved.Raise(t); }
    void TouchEnded(const Touch& t, double) override { Forget(t.id); touchEnded.Raise(t); }
    void TouchCancelled(const Touch& t, double) override { Forget(t.id); touchCancelled.Raise(t); }
    MetaGesture() = default;
    MetaGesture(const MetaGesture& o) : ComponentOf<MetaGesture, Gesture>(o) {}
};

// Routes the frame's pointer events to gestures.
class GestureManager {
public:
    static GestureManager& Current();
    bool enabled = true;
    void Process(const std::vector<PointerEvent>& events, double now);
    void Reset();
    // Ends every touch (a scene change, the app pausing).
    void CancelAll(double now);

private:
    struct Active {
        Touch touch;
        std::vector<Handle<Component>> receivers;
    };
    std::vector<Gesture*> ReceiversFor(const Touch& touch, bool overUI) const;
    std::vector<Active> active;
};

}  // namespace engine
