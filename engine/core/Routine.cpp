/*
 * Runs coroutines that wait across frames. A wait function only describes a condition; co_await
 * stores it in the coroutine's promise, and the scheduler tests it in a later Step of the matching
 * phase. Start takes over the coroutine frame and runs it to its first wait. Stopping, failing and
 * finishing just mark an entry dead; the frame is freed when Step sweeps the list or Clear empties
 * it. Freeing an entry also sets the flag that a parent routine waits on.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    return {std::move(w)};
}
}  // namespace

detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }

detail::WaitAwaiter WaitForSeconds(float scaledSeconds) {
    auto a = Make(RoutineWait::Kind::ScaledUntil);
    // The deadline is fixed here, not at the co_await. At time 12.0 a wait of 0.5 ends on the
    // first Update step with time at 12.5 or more.
    a.wait.until = Time::time + scaledSeconds;
    return a;
}

detail::WaitAwaiter WaitForSecondsRealtime(float unscaledSeconds) {
    auto a = Make(RoutineWait::Kind::UnscaledUntil);
    a.wait.until = Time::unscaledTime + unscaledSeconds;
    return a;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto a = Make(RoutineWait::Kind::Predicate);
    a.wait.predicate = std::move(predicate);
    return a;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

detail::WaitAwaiter WaitForFixedUpdate() { return Make(RoutineWait::Kind::FixedStep); }
detail::WaitAwaiter WaitForEndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }

// A null operation counts as finished, so the routine goes on at the next Update step.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    auto a = Make(RoutineWait::Kind::Async);
    a.wait.operation = std::move(operation);
    return a;
}

RoutineScheduler::Entry::~Entry() {
    // The flag lives in the promise, inside the frame, so it must be set before destroy. It is set
    // however the routine ended, so a parent also goes on after a child that was stopped or threw.
    if (handle) {
        *handle.promise().done = true;
        handle.destroy();
    }
}

Component* RoutineScheduler::Entry::Owner() const {
    return dynamic_cast<Component*>(HandleRegistry::Resolve({ownerIndex, ownerGeneration}));
}

// Makes the awaited routine an entry of its own under the parent's owner. The two share only the
// done flag: stopping the parent does not stop a child that has already started.
void Routine::await_suspend(HandleType parent) {
    auto& p = parent.promise();
    Component* owner = dynamic_cast<Component*>(
        HandleRegistry::Resolve({static_cast<uint32_t>(p.ownerIndex), static_cast<uint32_t>(p.ownerGeneration)}));
    // The wait is stored before Start, because Start runs the child at once and the child may end
    // there.
    p.wait = {};
    p.wait.kind = RoutineWait::Kind::Nested;
    p.wait.nestedDone = handle ? handle.promise().done : std::make_shared<bool>(true);
    if (owner && handle) {
        // An empty routine or a lost owner sets the flag instead, so the parent does not wait for
        // something that will never run.
        Engine::Current().Routines().Start(owner, std::move(*this));
    } else {
        *p.wait.nestedDone = true;
    }
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    // Ids begin at 1, so 0 means nothing was started.
    if (!owner || !routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->ownerIndex = owner->GetHandleId().index;
    entry->ownerGeneration = owner->GetHandleId().generation;
    entry->ownerType = std::string(owner->TypeName());
    // From here the entry owns the frame, and the Routine's destructor finds an empty handle.
    entry->handle = routine.Release();
    auto& promise = entry->handle.promise();
    // Must be set before the first Resume, since a nested co_await in the first part already looks
    // up the owner here.
    promise.ownerIndex = owner->GetHandleId().index;
    promise.ownerGeneration = owner->GetHandleId().generation;
    // Entries are held by pointer, so this one keeps its address when the routine starts others
    // and the list grows.
    Entry* raw = entry.get();
    entries.push_back(std::move(entry));
    RoutineId id = raw->id;
    // Runs at once up to the first wait, like a call. The entry may be gone
    // afterwards (the routine stopped itself), so only the id is returned.
    Resume(*raw);
    return id;
}

bool RoutineScheduler::Resume(Entry& entry) {
    entry.lastResumeFrame = Time::frameCount;
    entry.handle.promise().wait = {};
    entry.handle.resume();
    auto& promise = entry.handle.promise();
    // Tested before done(), because a coroutine that threw also rests at its final suspend point
    // and would pass for a normal end.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Exception("[Routine] " + entry.ownerType, e);
        } catch (...) {
            Log::Exception("[Routine] " + entry.ownerType, "unknown exception");
        }
        entry.dead = true;
        return false;
    }
    if (entry.handle.done()) {
        entry.dead = true;
        return false;
    }
    return true;
}

// Only marks the entry, so a routine can stop itself while its frame is running.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries)
        if (e->id == id) e->dead = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries)
        if (e->Owner() == owner) e->dead = true;
}

void RoutineScheduler::Step(Phase phase) {
    // Routines started during this step are appended and wait for the next
    // step, because their first part already ran inside Start.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& e = *entries[i];
        if (e.dead) continue;
        Component* owner = e.Owner();
        // Deactivation ends the routine rather than pausing it; activating the object again does
        // not bring it back.
        if (!owner || owner->engineState().destroyRequested || !owner->gameObject() ||
            !owner->gameObject()->activeInHierarchy()) {
            e.dead = true;
            continue;
        }
        const RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        using K = RoutineWait::Kind;
        switch (w.kind) {
            case K::None:
            // A routine last resumed in frame 10 waits for frame 11, even if the Update step of
            // frame 10 is still to come.
            case K::NextFrame: ready = phase == Phase::Update && Time::frameCount > e.lastResumeFrame; break;
            case K::ScaledUntil: ready = phase == Phase::Update && Time::time >= w.until; break;
            case K::UnscaledUntil: ready = phase == Phase::Update && Time::unscaledTime >= w.until; break;
            case K::Predicate:
                if (phase == Phase::Update) {
                    bool result = false;
                    if (!Invoke("[Routine] " + e.ownerType + " WaitUntil", [&] { result = w.predicate(); })) {
                        e.dead = true;
                        continue;
                    }
                    ready = result;
                }
                break;
            case K::FixedStep: ready = phase == Phase::FixedStep; break;
            case K::EndOfFrame: ready = phase == Phase::EndOfFrame; break;
            case K::Async: ready = phase == Phase::Update && (!w.operation || w.operation->isDone); break;
            case K::Nested: ready = phase == Phase::Update && (!w.nestedDone || *w.nestedDone); break;
        }
        if (ready) Resume(e);
    }
    // Parents of the entries freed here see their flag at the next Update step.
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

void RoutineScheduler::Clear() {
    // Destroying a frame can destroy locals that stop other routines; move the
    // list out first so that is safe.
    auto old = std::move(entries);
    entries.clear();
    old.clear();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->dead; }));
}

}  // namespace engine
