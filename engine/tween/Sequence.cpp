/*
 * Plays child tweens and callbacks on one shared timeline. Building calls place them in two lists
 * sorted by time and extend length; they are refused once the sequence has started. Render
 * converts loop time to a timeline position and moves the children there, forwards in steps or
 * backwards in one go. shown and nextCallback record how far playback has come, so they must
 * change together with the children.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() { ease = Ease::Linear; }
Sequence::~Sequence() = default;

bool Sequence::CanChange(const char* what) const {
    if (!IsStarted() && !IsInitialized() && IsActive()) return true;
    Log::Error(std::string("[Tween] ") + what + " ignored: the sequence has already started");
    return false;
}

// Takes ownership of the tween from its owner and files it by start time. Each refusal returns
// before anything has changed.
void Sequence::Add(float at, Tween& tween) {
    if (!CanChange("Adding a tween")) return;
    // Walks up through the parents, so adding an enclosing sequence is refused as well as adding
    // the sequence to itself.
    for (const Tween* p = this; p; p = p->parent) {
        if (p == &tween) {
            Log::Error("[Tween] A sequence cannot contain itself");
            return;
        }
    }
    if (tween.parent || !tween.owner || !tween.IsActive() || tween.IsStarted() || tween.IsInitialized()) {
        Log::Error("[Tween] Only a new tween that is in no other sequence can be added to a sequence");
        return;
    }
    std::unique_ptr<Tween> owned = tween.owner->Detach(tween);
    if (!owned) return;
    // Done before FullDuration is read, because the timeline needs a finite length.
    if (tween.loops < 0) {
        Log::Warning("[Tween] An endless tween in a sequence plays one loop");
        tween.loops = 1;
    }
    tween.parent = this;
    tween.owner = nullptr;
    // The delay becomes part of the start, while lastStart leaves it out. Appending at length 2
    // with delay 0.5 and childLength 1 starts at 2.5, ends at 3.5 and sets lastStart to 2, where a
    // following Join begins.
    const float start = std::max(0.0f, at) + tween.delay;
    const float childLength = tween.FullDuration();
    length = std::max(length, start + childLength);
    lastStart = std::max(0.0f, at);
    // Inserts after entries with the same start, so ties keep the order they were added in.
    // RenderForward relies on this sorting.
    auto place = std::upper_bound(children.begin(), children.end(), start,
                                  [](float s, const Child& c) { return s < c.start; });
    children.insert(place, Child{start, childLength, std::move(owned)});
}

Sequence& Sequence::Append(Tween& tween) {
    Add(length, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Add(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    Add(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // lastStart is untouched, so a Join after an interval still lines up with the last tween
    // added.
    if (CanChange("AppendInterval")) length += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanChange("PrependInterval")) return *this;
    seconds = std::max(0.0f, seconds);
    // Everything moves by the same amount, so both lists stay sorted.
    for (Child& c : children) c.start += seconds;
    for (TimedCallback& c : callbacks) c.at += seconds;
    length += seconds;
    lastStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(length, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    if (!CanChange("InsertCallback")) return *this;
    at = std::max(0.0f, at);
    // A callback beyond the end lengthens the sequence; otherwise the playhead would never reach
    // it.
    length = std::max(length, at);
    auto place = std::upper_bound(callbacks.begin(), callbacks.end(), at,
                                  [](float t, const TimedCallback& c) { return t < c.at; });
    callbacks.insert(place, TimedCallback{at, std::move(callback)});
    return *this;
}

void Sequence::Render(int loop, float local) {
    // Taken before any child or callback runs. Still is asked with this value after each of them,
    // and the render is abandoned when it says no.
    const unsigned serial = moveSerial;
    // A sequence without length counts as finished at once, which also avoids dividing by zero.
    float linear = length > 0 ? local / length : 1.0f;
    if (IsYoyoBackwards(loop)) linear = 1 - linear;
    const float t = EvaluateClamped(ease, linear) * length;
    if (t >= shown) {
        // Stop at every callback and every child's end on the way, so that
        // one long frame fires things in the order a slow run would.
        while (true) {
            // Going from 0 to 3 with a callback at 1 and a child ending at 2 stops at 1, 2 and 3.
            // Each round uses up a callback, moves shown forward or leaves the loop, so it ends.
            float stop = t;
            bool callbackDue = false;
            if (nextCallback < callbacks.size() && callbacks[nextCallback].at <= stop) {
                stop = callbacks[nextCallback].at;
                callbackDue = true;
            }
            for (const Child& c : children) {
                const float end = c.start + c.length;
                // The strict comparison lets a callback win a tie with a child's end, but the
                // children are rendered to that time first, so the child finishes before the
                // callback runs.
                if (end > shown && end < stop) {
                    stop = end;
                    callbackDue = false;
                }
            }
            RenderForward(stop, serial);
            if (!Still(serial)) return;
            shown = stop;
            if (callbackDue) {
                // The index advances before the call, so this callback is already counted as fired
                // while it runs.
                const TimedCallback& due = callbacks[nextCallback++];
                if (!Run(due.callback, "[Tween] callback") || !Still(serial)) return;
            } else if (stop >= t) {
                break;
            }
        }
    } else {
        // Moving backwards fires none of this sequence's own callbacks.
        RenderBackward(t);
        // Callbacks from here on fire again on the next forward pass.
        nextCallback = static_cast<std::size_t>(
            std::lower_bound(callbacks.begin(), callbacks.end(), t,
                             [](const TimedCallback& c, float at) { return c.at < at; }) -
            callbacks.begin());
    }
    shown = t;
}

void Sequence::RenderForward(float t, unsigned serial) {
    for (Child& c : children) {
        const float local = t - c.start;
        if (local < 0) break;  // children are by start time: none later has begun
        // Finished children are left alone, so they do not overwrite a value that a later child is
        // now driving.
        if (local >= c.length && c.tween->IsComplete()) continue;
        c.tween->MoveTo(std::min(local, c.length));
        if (!Still(serial)) return;
    }
}

// Goes from the last start to the first, so that when two children drive the same value, the
// earlier one has the final say.
void Sequence::RenderBackward(float t) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Tween& child = *it->tween;
        const float local = t - it->start;
        // The playhead is now before this child's start, so it is undone completely; one that
        // never ran is left untouched.
        if (local < 0) {
            if (child.IsStarted() || child.IsComplete()) child.Rewind();
        } else {
            child.MoveTo(std::min(local, it->length));
        }
        if (!Root().IsActive()) return;
    }
}

// Undoes the children in reverse order for the same reason as RenderBackward, then puts the
// playhead back so that every callback is due again.
void Sequence::ResetChildren() {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (it->tween->IsStarted() || it->tween->IsComplete()) it->tween->Rewind();
    }
    shown = 0;
    nextCallback = 0;
}

void Sequence::BeginLoop(int) {
    // A yoyo loop starts where the previous one ended, so the children must keep their state; a
    // reset would make the values jump.
    if (loopType != LoopType::Yoyo) ResetChildren();
}

void Sequence::Rewind() {
    position = 0;
    started = false;
    completed = false;
    ResetChildren();
}

}  // namespace engine
