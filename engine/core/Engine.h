#pragma once
// The engine instance: the scenes, the routine scheduler, the pending
// structural changes and the frame loop. RunFrame() is the one place where the
// order of a frame is written down.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

class Engine {
public:
    struct Options {
        // Advance game time by exactly 1/60 s per frame, whatever the clock.
        bool fixedStep = false;
    };

    Engine();
    explicit Engine(std::unique_ptr<IClock> clock);
    Engine(std::unique_ptr<IClock> clock, Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    SceneManager& Scenes() { return scenes; }
    RoutineScheduler& Routines() { return routines; }
    void SetBackend(IBackend* value) { backend = value; }
    IBackend* Backend() const { return backend; }
    IClock& Clock() { return *clock; }

    // One frame, in this order:
    //  1. time             advance the frame clock (scaled, unscaled, frame count)
    //  2. platform         backend events into Input; quit / pause / resume
    //  3. input            the input sources (an automation script) add to
    //                      Input, then the input systems (UI events,
    //                      gestures) read it
    //  4. start            Start() of components that have not started
    //  5. fixed steps      FixedUpdate() and fixed-step routines, 0.02 s each
    //  6. update           Update() of active, enabled components
    //  7. routines         routines whose wait is over
    //  8. tweens           tweens and delayed calls
    //  9. late update      LateUpdate(), then the late hooks (UI layout)
    // 10. render           draw and present
    // 11. end of frame     routines waiting for the end of the frame
    // 12. destroy          requested destroys (objects, components)
    // 13. scene load       asynchronous progress; a requested load applies
    // 14. cleanup          clear the frame's input; drain the log to the main thread
    void RunFrame();
    // Runs frames until a quit is requested or maxFrames frames ran (-1: no
    // limit). Returns the exit code given to RequestQuit.
    int Run(int maxFrames = -1);

    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }
    // Tells every component about the quit and destroys everything; sets
    // isQuitting first, so handlers can tell a quit from a normal destroy.
    void Shutdown();
    static inline bool isQuitting = false;

    // Background / foreground, from the platform.
    void SetApplicationPaused(bool paused);
    bool IsPaused() const { return paused; }

    // Hooks for engine layers above the core (the SDL backend's UI and
    // gestures). Handlers run in the frame steps named above.
    EventChannel<> inputSources{"Engine"};
    EventChannel<> inputSystems{"Engine"};
    EventChannel<> lateHooks{"Engine"};
    EventChannel<bool> applicationPaused{"Engine"};
    EventChannel<> applicationQuitting{"Engine"};
    // Raised by Run after each whole frame (frame statistics of development
    // builds watch it).
    EventChannel<> frameEnded{"Engine"};

    // Structural change requests.
    void QueueDestroy(GameObject* object, float delay);
    void QueueDestroy(Component* component);
    void ApplyDestroys();

    // Lifecycle plumbing used by GameObject.
    void ActivateComponent(Component* component);    // Awake + OnEnable as due
    void DeactivateComponent(Component* component);  // OnDisable as due

private:
    void AdvanceTime();
    void CollectActive(std::vector<Component*>& out);
    void ForEachActive(const char* phase, void (Component::*hook)());

    std::unique_ptr<IClock> clock;
    Options options;
    SceneManager scenes;
    RoutineScheduler routines;
    IBackend* backend = nullptr;
    double lastClock = 0;
    double fixedAccumulator = 0;
    bool quitRequested = false;
    int exitCode = 0;
    bool paused = false;
    bool shutDown = false;
    std::vector<Component*> scratch;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<Handle<GameObject>> pendingObjects;
    std::vector<Handle<Component>> pendingComponents;
    Engine* previous = nullptr;
};

}  // namespace engine
