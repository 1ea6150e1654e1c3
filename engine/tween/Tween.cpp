/*
 * Moves a tween along its timeline. Each frame Step uses up the delay and hands what is left to
 * MoveTo, which renders, crosses loop ends and fires callbacks; CompleteNow jumps to the end
 * through MoveTo as well. A callback may kill, restart or move the same tween, so a move takes a
 * number from moveSerial, and Still tells an outer move to stop once that number or the root's
 * active flag has changed. Endings only clear the flag and notify the owner, which frees the
 * object later.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Frame times summed in floats drift by a few ulps; a tween this close to its
// end is at its end, so a 0.5 s call made of five 0.1 s frames fires on the
// fifth.
constexpr float kEndSnap = 1e-5f;

}  // namespace

Tween::~Tween() = default;

Tween& Tween::SetId(TweenId value) { id = std::move(value); return *this; }
Tween& Tween::SetTarget(ObjectHandle value) { target = value; return *this; }
Tween& Tween::SetDelay(float seconds) { delay = std::max(0.0f, seconds); return *this; }
Tween& Tween::SetEase(Ease value) { ease = value; return *this; }
Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
    return *this;
}
Tween& Tween::SetUpdate(bool value) { ignoreTimeScale = value; return *this; }
Tween& Tween::SetRelative(bool value) { relative = value; return *this; }
Tween& Tween::SetAutoKill(bool value) { autoKill = value; return *this; }
Tween& Tween::OnStart(Callback callback) { onStart = std::move(callback); return *this; }
Tween& Tween::OnUpdate(Callback callback) { onUpdate = std::move(callback); return *this; }
Tween& Tween::OnStepComplete(Callback callback) { onStepComplete = std::move(callback); return *this; }
Tween& Tween::OnComplete(Callback callback) { onComplete = std::move(callback); return *this; }
Tween& Tween::OnKill(Callback callback) { onKill = std::move(callback); return *this; }

bool Tween::ComplainIfNested(const char* what) const {
    if (!parent) return false;
    Log::Warning(std::string("[Tween] ") + what + " ignored: the tween is driven by its sequence");
    return true;
}

void Tween::Kill(bool complete) {
    if (ComplainIfNested("Kill") || !active) return;
    if (complete) CompleteNow();
    KillNow();
}

// The flag is cleared before OnKill runs, so a Kill from inside that callback does nothing. It
// also makes the second step of Kill(true) harmless when completing has already auto-killed the
// tween.
void Tween::KillNow() {
    if (!active) return;
    active = false;
    ++moveSerial;
    if (owner) owner->NoteDeath();
    Run(onKill, "[Tween] OnKill");
}

void Tween::Complete() {
    if (ComplainIfNested("Complete")) return;
    CompleteNow();
}

void Tween::CompleteNow() {
    if (!active || completed) return;
    if (TargetGone()) {
        EndQuietly();
        return;
    }
    // An endless tween has no finite end to move to, so it borrows a loop count for this one move
    // and gets its own back afterwards. With a yoyo of 1 s loops at 1.5 s, last is 1 and runs
    // backwards, so it becomes 2, loops becomes 3 and the move ends at 3 s.
    const int savedLoops = loops;
    if (loops < 0) {
        // Finish the loop in progress; a yoyo going backwards plays one more
        // loop so that it ends on its end values.
        int last = LoopDuration() > 0 ? static_cast<int>(position / LoopDuration()) : 0;
        if (IsYoyoBackwards(last)) ++last;
        loops = last + 1;
    }
    delayElapsed = delay;
    MoveTo(FullDuration());
    loops = savedLoops;
}

void Tween::Pause() {
    if (!ComplainIfNested("Pause")) playing = false;
}

void Tween::Play() {
    if (!ComplainIfNested("Play")) playing = true;
}

void Tween::Restart() {
    if (ComplainIfNested("Restart") || !active) return;
    // Stops a MoveTo that is still on the stack; otherwise it would write its own position over
    // the rewound one.
    ++moveSerial;
    delayElapsed = 0;
    playing = true;
    Rewind();
}

void Tween::Rewind() {
    position = 0;
    started = false;
    completed = false;
    // Rewinding keeps initialized set, so a replay reuses the start values Setup read the first
    // time. Before Setup there are none to show.
    if (initialized) Render(0, 0);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return position;
    const float d = LoopDuration();
    return d > 0 ? position - LoopAt(position) * d : 0;
}

float Tween::Duration(bool includeLoops) const { return includeLoops ? FullDuration() : LoopDuration(); }

float Tween::FullDuration() const { return FullDuration(LoopDuration()); }

float Tween::FullDuration(float d) const {
    if (d <= 0) return 0;  // zero-length tweens complete at once, loops or not
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return d * static_cast<float>(loops);
}

int Tween::LoopAt(float at) const { return LoopAt(at, LoopDuration()); }

int Tween::LoopAt(float at, float d) const {
    if (d <= 0) return 0;
    int loop = static_cast<int>(at / d);
    // The very end belongs to the last loop: two loops of 1 s at 2 s give loop 1 at its full
    // length, not loop 2 at 0.
    if (loops >= 0) loop = std::min(loop, loops - 1);
    return loop;
}

Tween& Tween::Root() { return parent ? parent->Root() : *this; }
const Tween& Tween::Root() const { return parent ? parent->Root() : *this; }

bool Tween::Still(unsigned serial) const { return Root().active && serial == moveSerial; }

bool Tween::TargetGone() const { return !target.Id().IsNull() && !target.IsAlive(); }

void Tween::EndQuietly() {
    Tween& root = Root();
    if (!root.active) return;
    root.active = false;
    ++root.moveSerial;
    if (root.owner) root.owner->NoteDeath();
}

bool Tween::Run(const Callback& callback, std::string_view where) {
    if (!callback) return true;
    if (Invoke(where, callback)) return true;
    EndQuietly();
    return false;
}

void Tween::Step(float deltaTime) {
    if (!playing || completed || deltaTime <= 0) return;
    if (TargetGone()) {
        EndQuietly();
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += deltaTime;
        if (delayElapsed < delay - kEndSnap) return;
        // The part of the frame beyond the delay is played at once: a 0.5 s delay with 0.45 s
        // elapsed and a 0.1 s frame moves the tween by 0.05 s.
        deltaTime = std::max(0.0f, delayElapsed - delay);
        delayElapsed = delay;
    }
    MoveTo(position + deltaTime);
}

void Tween::MoveTo(float to) {
    const unsigned serial = ++moveSerial;
    const float d = LoopDuration();
    const float full = FullDuration(d);
    to = std::clamp(to, 0.0f, full);
    if (std::isfinite(full) && full - to < kEndSnap) to = full;
    const float from = position;

    // Moving back renders but fires nothing. Reaching 0 clears started, so the next forward move
    // fires OnStart again, without another Setup.
    if (to < from) {
        position = to;
        completed = false;
        const int loop = LoopAt(to, d);
        if (initialized) Render(loop, to - static_cast<float>(loop) * d);
        if (to <= 0) started = false;
        return;
    }
    if (!started) {
        // A tween with length does not start until it leaves 0; a zero-length one has to start
        // here, as 0 is also its end.
        if (to <= 0 && full > 0) return;
        started = true;
        if (!initialized) {
            initialized = true;
            if (!Setup() || !Still(serial)) return;
        }
        if (!Run(onStart, "[Tween] OnStart") || !Still(serial)) return;
    } else if (to == from) {
        return;
    }

    const int toLoop = LoopAt(to, d);
    // Each loop end on the way is shown exactly before its callback. Three 1 s loops moved from
    // 0.5 to 2.25 render loop 0 at 1, loop 1 at 1, then loop 2 at 0.25. The final loop's
    // OnStepComplete comes from the completion code below.
    for (int loop = LoopAt(from, d); loop < toLoop; ++loop) {
        Render(loop, d);
        if (!Still(serial)) return;
        position = static_cast<float>(loop + 1) * d;
        if (!Run(onStepComplete, "[Tween] OnStepComplete") || !Still(serial)) return;
        BeginLoop(loop + 1);
        if (!Still(serial)) return;
    }
    Render(toLoop, d > 0 ? to - static_cast<float>(toLoop) * d : 0);
    if (!Still(serial)) return;
    position = to;
    if (!Run(onUpdate, "[Tween] OnUpdate") || !Still(serial)) return;
    if (to < full) {
        // Endless tweens drop whole pairs of loops (a yoyo keeps its
        // direction) so that hours of looping keep float precision.
        if (loops < 0 && loopType != LoopType::Incremental && toLoop >= 2) {
            // At 5.25 s with 1 s loops, four loops are dropped and 1.25 s remains, still an odd
            // loop. Incremental tweens are left out because their values depend on the loop
            // number.
            position -= static_cast<float>(toLoop - toLoop % 2) * d;
        }
        return;
    }

    // Set before the callbacks, so a Complete from one of them returns at once. A Restart from
    // OnComplete changes the serial, which keeps the auto-kill below from ending the replay.
    completed = true;
    if (!Run(onStepComplete, "[Tween] OnStepComplete") || !Still(serial)) return;
    if (!Run(onComplete, "[Tween] OnComplete") || !Still(serial)) return;
    if (autoKill && !parent) KillNow();
}

}  // namespace engine
