/*
 * Gives the window tests their common ground. Open registers a template and shows it through the
 * manager; Frames then moves the clock and runs the engine, which drives the animations. Window
 * messages and dialogue events end up in the same list, which Take hands over and empties. The
 * journal component reaches that list through a static pointer, so one fixture at a time can be in
 * use, and its constructor and destructor set and clear the pointer.
 */
#pragma once
// A fresh engine on a manual clock, a window manager on a plain object and
// small fake window templates that write every message they get into one
// journal, so a test reads the exact order of what happened.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"

// Writes "<window>:<message>" into the fixture's journal.
class MessageJournal : public engine::ComponentOf<MessageJournal> {
public:
    static constexpr const char* kTypeName = "MessageJournal";
    // Static because the template functions create the component without knowing the fixture. It
    // is null outside a test, and Note then writes nothing.
    static inline std::vector<std::string>* journal = nullptr;
    // Called right after the entry is written, so a test can look at the state at the very moment
    // of a message, such as whether the backdrop is still shown.
    static inline std::function<void(const std::string& window, const std::string& message)> probe;

    MessageJournal() = default;
    // The handlers registered in Awake capture this, so a copy could not take them over.
    MessageJournal(const MessageJournal&) = delete;

    void Awake() override {
        for (const char* m : {"OnWindowActivated", "OnWindowOpened", "OnWindowDeactivated", "OnWindowReactivated",
                              "OnWindowClosed"}) {
            std::string message = m;
            RegisterMessage(message, [this, message](const std::any&) { Note(message); });
        }
        // Only a std::string is written out: "hello" gives "InitWithData hello", while other data,
        // such as an int, gives the bare message name.
        RegisterMessage("InitWithData", [this](const std::any& data) {
            data.type() == typeid(std::string) ? Note("InitWithData " + std::any_cast<std::string>(data))
                                               : Note("InitWithData");
        });
    }
    // The name is read when the message arrives, not in Awake, because the object is created as
    // "template" and gets its window name later.
    void Note(const std::string& message) {
        if (journal) journal->push_back(gameObject()->name + ":" + message);
        if (probe) probe(gameObject()->name, message);
    }
};

// The defaults describe an ordinary window; a test names only the option it changes.
struct FakeWindowOptions {
    bool withController = true;
    bool withJournal = true;
    bool withEscapeInterceptor = false;
};

class WindowTest : public ::testing::Test {
protected:
    static constexpr float kWindowHeight = 300;

    WindowTest() {
        // The raw pointer is taken before the clock moves into the engine. The engine owns it, so
        // clock is valid only as long as eng lives.
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        MessageJournal::journal = &journal;
        MessageJournal::probe = nullptr;

        auto* core = engine::GameObject::Create("Core");
        overlay = engine::GameObject::Create("Overlay Canvas", core, true);
        manager = core->AddComponent<WindowManager>();
        // The services are set before Init. They capture the fixture, so a test can change
        // blockInput at any time and the next query sees it.
        manager->services.isInputBlocked = [this] { return blockInput; };
        manager->services.playSound = [this](const std::string& s) { sounds.push_back(s); };
        // Events share the journal with the messages, marked by "event:", so their order relative
        // to each other can be checked.
        manager->services.raiseDialogueEvent = [this](const std::string& e) { journal.push_back("event:" + e); };
        manager->Init(overlay);
    }
    // Members are destroyed in reverse order, so journal goes before eng. Clearing the pointer
    // first keeps a message sent while the engine shuts down from writing into a dead list.
    ~WindowTest() override {
        MessageJournal::journal = nullptr;
        MessageJournal::probe = nullptr;
    }

    // Registers "Windows/<path>": a root rect of 400 x kWindowHeight with a
    // panel, a header strip and the two children that scale with the window.
    static void RegisterFakeWindow(const std::string& path, FakeWindowOptions options = {});

    engine::GameObject* Open(const std::string& path, std::any data = {}) {
        RegisterFakeWindow(path);
        return manager->ShowWindow(path, std::move(data));
    }
    // Opens and lets the open animation finish.
    engine::GameObject* OpenFully(const std::string& path) {
        auto* w = Open(path);
        // 24 frames cover the 0.25 s animation and also the buttons, which start 0.15 s late.
        Seconds(0.4f);
        return w;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so each frame sees a step of a sixtieth of a
            // second.
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }
    // Rounds up to whole frames, so a wait is not cut short: 0.05 s gives 3 frames and 0.01 s
    // gives 1.
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f))); }
    // The key is only queued by PushKey; the frame that follows lets the manager react to it.
    void PressBack() {
        engine::Input::PushKey("escape");
        Frames(1);
    }
    WindowController* ControllerOf(engine::GameObject* window) { return window->GetComponent<WindowController>(); }
    bool BackdropShown() const { return manager->blackBG->activeSelf(); }
    // Returns the entries since the last call and empties the journal, so two calls in a row give
    // an empty second list.
    std::vector<std::string> Take() {
        auto out = journal;
        journal.clear();
        return out;
    }

    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* overlay = nullptr;
    WindowManager* manager = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> sounds;
    bool blockInput = false;
};
