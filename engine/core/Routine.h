#pragma once
// Routines: C++20 coroutines that wait across frames. A routine is owned by
// the component that started it and stops when that component is destroyed
// or its object is deactivated. Like a plain call, a routine runs at once up
// to its first wait.
//
//   Routine Blink(GameObject* o) {
//       for (;;) { o->SetActive(!o->activeSelf()); co_await WaitForSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(o));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using RoutineId = uint64_t;

// The progress of something that finishes later (an asynchronous scene load).
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    // A scene load holds at 0.9 until this is true.
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledUntil, UnscaledUntil, Predicate, FixedStep, EndOfFrame, Async, Nested };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<bool> nestedDone;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        // Set by the scheduler so nested routines run under the same owner.
        uint64_t ownerIndex = 0, ownerGeneration = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = o.handle;
            o.handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    HandleType Release() {
        auto h = handle;
        handle = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle); }

    // `co_await OtherRoutine()` runs the other routine to its end first.
    bool await_ready() const noexcept { return false; }
    void await_suspend(HandleType parent);
    void await_resume() const noexcept {}

private:
    HandleType handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitForSeconds(float scaledSeconds);
detail::WaitAwaiter WaitForSecondsRealtime(float unscaledSeconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
detail::WaitAwaiter WaitForFixedUpdate();
detail::WaitAwaiter WaitForEndOfFrame();
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

class Component;

// Runs every routine; owned by the engine. Phases follow the frame order.
class RoutineScheduler {
public:
    enum class Phase { Update, FixedStep, EndOfFrame };

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void Step(Phase phase);
    void Clear();
    std::size_t Count() const;

    ~RoutineScheduler();

private:
    struct Entry {
        RoutineId id = 0;
        uint32_t ownerIndex = 0, ownerGeneration = 0;
        std::string ownerType;
        Routine::HandleType handle;
        int lastResumeFrame = -1;
        bool dead = false;
        Component* Owner() const;
        ~Entry();
    };
    bool Resume(Entry& entry);
    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
};

}  // namespace engine
