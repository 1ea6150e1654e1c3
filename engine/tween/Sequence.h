#pragma once
// A timeline of tweens and callbacks that plays, loops and is killed as one
// tween. Tweens added to it leave their manager and belong to the sequence;
// their delays become offsets in the timeline, endless loops are played once.
// A sequence cannot change once it has started.
//
// Callbacks and nested tweens fire in time order; when one frame passes
// several, the tweens are brought up to each callback's time before it runs.
// Yoyo sequences fire callbacks on their forward loops only; Incremental
// loops play as Restart. The default ease of a sequence is Linear. Nested
// tweens fire OnStart, OnUpdate, OnStepComplete and OnComplete as they play;
// OnKill only fires for the sequence itself.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(Tween& tween);               // after everything so far
    Sequence& Join(Tween& tween);                 // with the last one added
    Sequence& Insert(float at, Tween& tween);     // at a time of its own
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);     // moves everything later
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

protected:
    float LoopDuration() const override { return length; }
    void Render(int loop, float local) override;
    void BeginLoop(int loop) override;
    void Rewind() override;

private:
    struct Child {
        float start;   // in the timeline, the child's delay included
        float length;  // all of the child's loops
        std::unique_ptr<Tween> tween;
    };
    struct TimedCallback {
        float at;
        Callback callback;
    };

    bool CanChange(const char* what) const;
    void Add(float at, Tween& tween);
    void RenderForward(float t, unsigned serial);
    void RenderBackward(float t);
    void ResetChildren();

    std::vector<Child> children;          // by start time, then by when added
    std::vector<TimedCallback> callbacks; // by time, then by when added
    float length = 0;
    float lastStart = 0;
    float shown = 0;             // timeline time last rendered
    std::size_t nextCallback = 0;
};

}  // namespace engine
