/*
 * Keeps tweens in one vector in the order they were added and walks it for updates, bulk kills and
 * bulk completions. A walk raises busy, and while that is above zero nothing is erased: dead or
 * detached tweens only set a flag, and Sweep compacts the vector after the outermost walk.
 * Callbacks can therefore add, kill or detach tweens in mid-walk without shifting the slots still
 * to be visited.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Sequence.h"

namespace engine {
namespace {

struct BusyScope {
    explicit BusyScope(int& counter_) : counter(counter_) { ++counter; }
    ~BusyScope() { --counter; }
    int& counter;
};

// The null check matters: a null handle would otherwise equal the target of every tween that has
// none.
bool TargetIs(const Tween& tween, const TweenId& id) {
    const HandleId* handle = std::get_if<HandleId>(&id);
    return handle && !handle->IsNull() && tween.Target().Id() == *handle;
}

// Two empty ids compare equal, so without the first test an empty id would match every unnamed
// tween.
bool IdIs(const Tween& tween, const TweenId& id) { return !IsNullId(id) && tween.Id() == id; }

}  // namespace

TweenManager::TweenManager() {
    // Tweens are objects: make sure the handle registry is built first, so it
    // is destroyed after a static manager that still holds tweens.
    HandleRegistry::LiveCount();
}

TweenManager::~TweenManager() {
    // Makes Clear take its freeing branch instead of leaving the tweens to a later sweep.
    busy = 0;
    Clear();
}

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
    Tween& ref = *tween;
    ref.owner = this;
    // Overwrites any ease set earlier, so a tween that needs its own must get it after Add.
    if (!dynamic_cast<Sequence*>(&ref)) ref.ease = defaultEase;
    tweens.push_back(std::move(tween));
    return ref;
}

std::unique_ptr<Tween> TweenManager::Detach(Tween& tween) {
    // A tween is usually added to a sequence right after it was made, so
    // look from the back.
    for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) {
        if (it->get() == &tween) {
            dead = true;  // leaves an empty slot for the sweep
            return std::move(*it);
        }
    }
    return nullptr;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    {
        BusyScope scope(busy);
        // Tweens added from here on wait for the next update.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up by index on each pass because a callback may add a tween and reallocate
            // the vector. The slot can also be empty if a callback detached its tween.
            Tween* tween = tweens[i].get();
            if (!tween || !tween->active) continue;
            tween->Step(tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        }
    }
    Sweep();
}

void TweenManager::Sweep() {
    if (busy > 0 || !dead) return;
    dead = false;
    // Move the dead out first: freeing a tween frees its callbacks, whose
    // captures may call back into the manager.
    std::vector<std::unique_ptr<Tween>> freed;
    auto keep = tweens.begin();
    for (auto& slot : tweens) {
        if (slot && slot->active) *keep++ = std::move(slot);
        else if (slot) freed.push_back(std::move(slot));
    }
    // The vector is whole again before anything is freed, so captures that call back into the
    // manager as they are destroyed find no half-moved slots.
    tweens.erase(keep, tweens.end());
    freed.clear();
}

template <class Match, class Act>
int TweenManager::ForEachMatching(Match match, Act act) {
    int count = 0;
    {
        BusyScope scope(busy);
        const std::size_t size = tweens.size();
        for (std::size_t i = 0; i < size; ++i) {
            Tween* tween = tweens[i].get();
            if (!tween || !tween->active || !match(*tween)) continue;
            act(*tween);
            ++count;
        }
    }
    // Does nothing inside an outer walk, which sweeps when it ends; otherwise the tweens just
    // killed are freed here.
    Sweep();
    return count;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    return ForEachMatching([&](const Tween& t) { return IdIs(t, id); },
                           [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
    const TweenId id = target.Id();
    return ForEachMatching([&](const Tween& t) { return TargetIs(t, id); },
                           [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(const TweenId& id) {
    return ForEachMatching([&](const Tween& t) { return IdIs(t, id) && !t.IsComplete(); },
                           [&](Tween& t) { t.Complete(); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatching([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillAllExcept(const std::vector<TweenId>& idsOrTargets) {
    auto spared = [&](const Tween& t) {
        return std::any_of(idsOrTargets.begin(), idsOrTargets.end(),
                           [&](const TweenId& id) { return IdIs(t, id) || TargetIs(t, id); });
    };
    return ForEachMatching([&](const Tween& t) { return !spared(t); }, [](Tween& t) { t.Kill(false); });
}

bool TweenManager::IsTweening(const TweenId& idOrTarget) const {
    return std::any_of(tweens.begin(), tweens.end(), [&](const std::unique_ptr<Tween>& t) {
        // A tween whose target was destroyed stays active until its next step, so the target is
        // checked here too.
        return t && t->active && !t->completed && !t->TargetGone() &&
               (IdIs(*t, idOrTarget) || TargetIs(*t, idOrTarget));
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(),
                                          [](const std::unique_ptr<Tween>& t) { return t && t->active; }));
}

void TweenManager::Clear() {
    if (busy > 0) {
        for (auto& t : tweens) {
            if (t) t->EndQuietly();
        }
        return;
    }
    std::vector<std::unique_ptr<Tween>> freed;
    // Swapping first means that callbacks' captures calling the manager while being freed see an
    // empty list.
    freed.swap(tweens);
    dead = false;
    freed.clear();
}

float TweenManager::Random01() {
    // A custom source takes precedence over the seeded generator until SetRandomSeed removes it.
    if (randomSource) return randomSource();
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

}  // namespace engine
