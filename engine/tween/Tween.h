#pragma once
// The base of every tween: value tweens, punches, shakes, paths and sequences.
//
// Time model: a tween waits `delay` seconds, then plays `loops` loops of
// Duration() seconds each. Positions are kept in seconds from the end of the
// delay. Callbacks fire only while moving forward in time.
//
// Lifetime: tweens belong to a TweenManager (or to the sequence they were
// added to). Killing marks a tween dead at once (IsActive() turns false) but
// the object is freed only at the end of the manager's next Update, so a
// reference held across a Kill call can still be queried in the same frame.
// Keep a Handle<Tween> to hold on to a tween across frames.
//
// Errors: an exception from a callback, getter or setter is logged as
// "[Tween] <name> threw: ..." and the tween (its whole sequence, when nested)
// ends there without further callbacks. A tween with a target ends the same
// quiet way once its target object is destroyed.
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the last one ended (value tweens)
};

class TweenManager;
class Sequence;

class Tween : public Object {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override;

    // Settings. Give them before the tween starts (and before it is added to
    // a sequence); a nested tween's delay becomes an offset in its sequence.
    Tween& SetId(TweenId value);
    template <class T>
    Tween& SetId(const Handle<T>& object) {
        return SetId(TweenId(object.Id()));
    }
    Tween& SetTarget(ObjectHandle value);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease value);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // -1 loops forever
    Tween& SetUpdate(bool ignoreTimeScale);  // true: runs on unscaled time
    Tween& SetRelative(bool value = true);   // the end value is an offset from the start value
    Tween& SetAutoKill(bool value);          // false: stays alive (and restartable) when complete
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Control. A tween inside a sequence is driven by its sequence; these are
    // ignored (with a warning) on nested tweens.
    void Kill(bool complete = false);  // complete: jump to the end first
    void Complete();                   // an endless tween completes at the end of a forward loop
    void Pause();
    void Play();
    void Restart();  // back to the start values, delay included, and play

    bool IsActive() const { return active; }
    bool IsPlaying() const { return active && playing && !completed; }
    bool IsComplete() const { return completed; }
    // Seconds played (delay excluded) and seconds of one loop; with
    // includeLoops, across all loops (an endless tween lasts forever).
    float Elapsed(bool includeLoops = false) const;
    float Duration(bool includeLoops = false) const;

    const TweenId& Id() const { return id; }
    ObjectHandle Target() const { return target; }
    bool IgnoresTimeScale() const { return ignoreTimeScale; }
    bool IsNested() const { return parent != nullptr; }

protected:
    Tween() = default;

    // One loop's length in seconds.
    virtual float LoopDuration() const = 0;
    // Called once, when the tween first starts: read start values. False
    // when the tween ended there (an error, a destroyed target).
    virtual bool Setup() { return true; }
    // Show the tween at `local` seconds into loop `loop`.
    virtual void Render(int loop, float local) = 0;
    // Called between loops, before loop `loop` renders.
    virtual void BeginLoop(int /*loop*/) {}
    // Back to position 0, not started, showing the start values.
    virtual void Rewind();

    // Moves to `to` seconds after the delay, firing what lies on the way.
    void MoveTo(float to);
    // Runs game code; on an exception logs it under `where` ("[Tween] OnComplete")
    // and ends the whole tween.
    bool Run(const Callback& callback, std::string_view where);
    // Ends the tween (its root, when nested) without any further callback.
    void EndQuietly();
    // Whether the tween (its root) is still alive and no other move started
    // since the move that took `serial`.
    bool Still(unsigned serial) const;
    Tween& Root();
    const Tween& Root() const;
    bool TargetGone() const;
    bool IsYoyoBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    bool IsInitialized() const { return initialized; }
    bool IsStarted() const { return started; }
    bool ComplainIfNested(const char* what) const;

    TweenId id;
    ObjectHandle target;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool autoKill = true;
    unsigned moveSerial = 0;

private:
    friend class TweenManager;
    friend class Sequence;

    // One frame of the manager's update, with this tween's delta time.
    void Step(float deltaTime);
    void CompleteNow();
    void KillNow();
    float FullDuration() const;
    float FullDuration(float loopDuration) const;
    int LoopAt(float at) const;
    int LoopAt(float at, float loopDuration) const;

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    float position = 0;
    float delayElapsed = 0;
    bool active = true;
    bool playing = true;
    bool started = false;
    bool initialized = false;
    bool completed = false;
    Tween* parent = nullptr;
    TweenManager* owner = nullptr;
};

}  // namespace engine
