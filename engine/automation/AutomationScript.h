#pragma once
// Drives the game from a text script, one command a line ("#" starts a
// comment). End-to-end tests, demos and bug reports use it:
//
//   frames N | wait SECONDS | tap NAME | tap-at X Y | drag X1 Y1 X2 Y2 SECONDS
//   key NAME | type TEXT | screenshot FILE | expect-active NAME
//   expect-inactive NAME | expect-text NAME TEXT | expect-scene NAME
//   log TEXT | quit
//
// Coordinates are design-frame pixels (1024 x 600, origin top-left). A failed
// expectation prints the line and the reason and quits with exit code 3.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class AutomationScript {
public:
    static constexpr int kFailureExitCode = 3;

    // Parses the text; false (with `error` set) on an unknown command or a
    // malformed line, naming the line.
    bool Parse(const std::string& text, std::string* error);
    bool LoadFile(const std::string& path, std::string* error);

    // Hooks itself into the engine's input step so its taps and keys arrive
    // like real ones.
    void Attach();
    // One frame's worth of the script; called from the input step.
    void Step();

    bool Finished() const { return next >= commands.size() && !waiting(); }
    bool Failed() const { return failed; }
    // Quit when the script ends (headless runs have no one to close them).
    bool quitWhenDone = false;

    // Where an object is on the design frame, for taps.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);

private:
    struct Command {
        int line = 0;
        std::string source;
        std::string verb;
        std::vector<std::string> args;  // split on blanks
        std::string rest;               // everything after the verb
    };
    bool waiting() const { return waitFrames > 0 || waitUntil > 0 || dragActive || pendingRelease; }
    bool Run(const Command& c);  // false: the command waits, come back next frame
    void Fail(const Command& c, const std::string& reason);

    std::vector<Command> commands;
    std::size_t next = 0;
    int waitFrames = 0;
    double waitUntil = 0;
    bool failed = false;
    // A tap is a press this frame and a release the next.
    bool pendingRelease = false;
    Vector2 releaseAt;
    // A drag moves over game time.
    bool dragActive = false;
    Vector2 dragFrom, dragTo;
    double dragStart = 0, dragDuration = 0;
    int token = 0;
};

}  // namespace engine
