/*
 * Runs the frame loop and the lifecycle hooks of components. Run repeats RunFrame until a quit or
 * a frame limit, and RunFrame gathers the active components anew for each hook pass into the
 * shared scratch list. Destroy requests only fill pending lists, which ApplyDestroys works off
 * after the frame's hooks and rendering. Flags in a component's engineState record which hooks
 * have run, so that Start isn't repeated and OnDisable pairs with OnEnable. A new engine becomes
 * the current one, and its destructor brings back the one before.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/TweenStep.h"

namespace engine {

namespace {
// Engines nest like a stack: each remembers the one that was current when it was built, so they
// must be destroyed in reverse order of construction.
Engine* current = nullptr;
constexpr double kFixedFrame = 1.0 / 60.0;

std::string Where(const Component* c, const char* hook) { return "[" + std::string(c->TypeName()) + "] " + hook; }

// Calls one lifecycle hook; the log text is built only when it throws, since
// this runs for every component every frame.
template <class F>
void CallHook(const Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(Where(c, hook), e);
    } catch (...) {
        Log::Exception(Where(c, hook), "unknown exception");
    }
}
}  // namespace

Engine::Engine() : Engine(nullptr, Options{}) {}
Engine::Engine(std::unique_ptr<IClock> c) : Engine(std::move(c), Options{}) {}

Engine::Engine(std::unique_ptr<IClock> c, Options o)
    : clock(c ? std::move(c) : std::make_unique<SteadyClock>()), options(o), previous(current) {
    current = this;
    isQuitting = false;
    Time::Reset();
    Input::ClearFrame();
    ClearTweens();
    // lastClock starts at 0; without this reading the first frame would take the clock's whole
    // value as elapsed time.
    lastClock = clock->NowSeconds();
}

Engine::~Engine() {
    // Runs while this engine is still current, because quit handlers may call Destroy or
    // SetActive, which reach the engine through Current().
    Shutdown();
    routines.Clear();
    ClearTweens();
    current = previous;
    isQuitting = false;
}

Engine& Engine::Current() { return *current; }
bool Engine::HasCurrent() { return current != nullptr; }

void Engine::AdvanceTime() {
    double now = clock->NowSeconds();
    double real = now - lastClock;
    lastClock = now;
    // If maximumDeltaTime were 0.1, a stall of 3 s would advance the game by 0.1 s; a clock that
    // steps back gives 0. realtimeSinceStartup still takes the unclamped reading.
    double dt = options.fixedStep ? kFixedFrame : std::clamp(real, 0.0, double(Time::maximumDeltaTime));
    Time::frameCount += 1;
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::deltaTime = static_cast<float>(dt * Time::timeScale);
    Time::unscaledTime += dt;
    Time::time += dt * Time::timeScale;
    Time::realtimeSinceStartup += options.fixedStep ? dt : real;
}

// Lists enabled components, parents before children and siblings in order. The stack pops from its
// end, so roots and children are pushed in reverse; for the same reason the last scene in the list
// is walked first. An inactive object drops out with its whole subtree, which is why activeSelf is
// enough here.
void Engine::CollectActive(std::vector<Component*>& out) {
    out.clear();
    std::vector<GameObject*> stack;
    for (Scene* s : scenes.LoadedScenes())
        for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->destroyRequested) continue;
        for (auto& c : o->AllComponents())
            if (c->enabled() && !c->engineState().destroyRequested) out.push_back(c.get());
        auto& kids = o->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
}

void Engine::ForEachActive(const char* phase, void (Component::*hook)()) {
    // Raw pointers are safe here: nothing is freed before the destroy step.
    CollectActive(scratch);
    for (Component* c : scratch) {
        // Checked again for each component, since an earlier hook in this pass may have disabled
        // it or its object.
        if (!c->engineState().started || !c->isActiveAndEnabled()) continue;
        CallHook(c, phase, [&] { (c->*hook)(); });
    }
}

void Engine::RunFrame() {
    // 1. time
    AdvanceTime();
    // 2. platform
    if (backend) Invoke("[Engine] PollEvents", [&] { backend->PollEvents(); });
    // 3. input
    inputSources.Raise();
    inputSystems.Raise();
    // 4. start
    CollectActive(scratch);
    for (Component* c : scratch) {
        if (c->engineState().started || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is logged once and not retried every frame.
        c->engineState().started = true;
        CallHook(c, "Start", [&] { c->Start(); });
    }
    // 5. fixed steps
    fixedAccumulator += Time::deltaTime;
    int steps = 0;
    // Whole steps are taken from the accumulated time and the rest carries over. With 0.02 s steps
    // and frames of about 0.0167 s, the first frame runs none; the second reaches 0.0333, runs one
    // and keeps 0.0133. A frame that reaches 8 steps drops its backlog, so slow frames don't pile
    // up work for later ones.
    while (fixedAccumulator >= Time::fixedDeltaTime && steps < 8) {
        fixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
        ForEachActive("FixedUpdate", &Component::FixedUpdate);
        routines.Step(RoutineScheduler::Phase::FixedStep);
    }
    if (steps == 8) fixedAccumulator = 0;
    // 6. update
    ForEachActive("Update", &Component::Update);
    // 7. routines
    routines.Step(RoutineScheduler::Phase::Update);
    // 8. tweens
    UpdateTweens(Time::deltaTime, Time::unscaledDeltaTime);
    // 9. late update, then the layout hooks
    ForEachActive("LateUpdate", &Component::LateUpdate);
    lateHooks.Raise();
    // 10. render
    if (backend) {
        Invoke("[Engine] Render", [&] { backend->Render(); });
        Invoke("[Engine] Present", [&] { backend->Present(); });
    }
    // 11. end of frame
    routines.Step(RoutineScheduler::Phase::EndOfFrame);
    // 12. destroy
    ApplyDestroys();
    // 13. scene load
    scenes.AdvanceAsync();
    scenes.ApplyPendingLoad();
    // 14. cleanup
    Input::ClearFrame();
    Log::DrainMainThread();
}

int Engine::Run(int maxFrames) {
    int frames = 0;
    while (!quitRequested && (maxFrames < 0 || frames < maxFrames)) {
        double start = clock->NowSeconds();
        RunFrame();
        ++frames;
        frameEnded.Raise();
        if (backend && !options.fixedStep && Time::targetFrameRate > 0) {
            double left = 1.0 / Time::targetFrameRate - (clock->NowSeconds() - start);
            if (left > 0) backend->WaitForNextFrame(left);
        }
    }
    return exitCode;
}

void Engine::RequestQuit(int code) {
    if (!quitRequested) exitCode = code;
    quitRequested = true;
}

void Engine::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    CollectActive(scratch);
    // Handles replace the raw pointers because a quit handler may destroy components further down
    // the list; those read null and are skipped.
    std::vector<Handle<Component>> list(scratch.begin(), scratch.end());
    for (auto& h : list)
        if (Component* c = h.Get()) Invoke(Where(c, "OnApplicationQuit"), [&] { c->OnApplicationQuit(); });
    applicationQuitting.Raise();
    isQuitting = true;
    scenes.Reset();
    routines.Clear();
}

void Engine::SetApplicationPaused(bool value) {
    if (paused == value) return;
    paused = value;
    CollectActive(scratch);
    std::vector<Handle<Component>> list(scratch.begin(), scratch.end());
    for (auto& h : list)
        if (Component* c = h.Get()) Invoke(Where(c, "OnApplicationPause"), [&] { c->OnApplicationPause(value); });
    applicationPaused.Raise(value);
    // The pause must not count as frame time when we come back.
    lastClock = clock->NowSeconds();
}

void Engine::QueueDestroy(GameObject* object, float delay) {
    if (!object || object->destroyRequested) return;
    if (delay > 0) {
        // Due in scaled time: at time 10 with a delay of 2 the object goes at 12, and a timeScale
        // of 0 holds it back.
        delayedDestroys.push_back({Handle<GameObject>(object), Time::time + delay});
        return;
    }
    pendingObjects.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    if (!component || component->engineState().destroyRequested) return;
    if (component == component->transform()) {
        Log::Error("[Engine] Destroying the transform is not allowed; destroy the object instead");
        return;
    }
    pendingComponents.emplace_back(component);
}

void Engine::ApplyDestroys() {
    for (auto& d : delayedDestroys)
        if (Time::time >= d.at && d.object) {
            pendingObjects.push_back(d.object);
            d.object.Reset();
        }
    std::erase_if(delayedDestroys, [](auto& d) { return !d.object; });

    // OnDestroy handlers may ask for more destroys; run until quiet.
    for (int round = 0; round < 16 && (!pendingComponents.empty() || !pendingObjects.empty()); ++round) {
        // Moved out before the walk, since OnDisable and OnDestroy may queue more and grow the
        // member. Requests left after 16 rounds stay queued for the next call.
        auto components = std::move(pendingComponents);
        pendingComponents.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->engineState().destroyRequested) continue;
            DeactivateComponent(c);
            if (c->engineState().awoken) Invoke(Where(c, "OnDestroy"), [&] { c->OnDestroy(); });
            c->engineState().destroyRequested = true;
            routines.StopAll(c);
            // This frees the component, so its routines are stopped first and c must not be used
            // afterwards. A duplicate request finds a null handle and is skipped.
            c->gameObject()->RemoveDestroyedComponents();
        }
        auto objects = std::move(pendingObjects);
        pendingObjects.clear();
        for (auto& h : objects)
            if (GameObject* o = h.Get(); o && !o->destroyRequested) GameObject::DestroyImmediate(o);
    }
}

void Engine::ActivateComponent(Component* c) {
    auto& st = c->engineState();
    if (st.destroyRequested || !c->gameObject() || !c->gameObject()->activeInHierarchy()) return;
    if (!st.awoken) {
        // Marked before the call, so an Awake that switches its object off and on again doesn't
        // run twice. Awake runs on disabled components too; only OnEnable looks at enabled().
        st.awoken = true;
        Invoke(Where(c, "Awake"), [&] { c->Awake(); });
    }
    if (c->enabled() && !st.enabledCalled && !st.destroyRequested) {
        st.enabledCalled = true;
        Invoke(Where(c, "OnEnable"), [&] { c->OnEnable(); });
    }
}

void Engine::DeactivateComponent(Component* c) {
    auto& st = c->engineState();
    if (!st.enabledCalled) return;
    st.enabledCalled = false;
    Invoke(Where(c, "OnDisable"), [&] { c->OnDisable(); });
    if (!c->gameObject() || !c->gameObject()->activeInHierarchy() || !c->enabled()) {
        // Deactivating the object stops its routines; disabling only the
        // component lets them run on.
        if (!c->gameObject() || !c->gameObject()->activeInHierarchy()) routines.StopAll(c);
    }
}

}  // namespace engine
