#pragma once
// Drives the game from a text script, one command a line ("#" starts a
// comment). End-to-end tests, demos and bug reports use it:
//
//   frames N | wait SECONDS | wait-until-active NAME SECONDS
//   tap NAME | tap-at X Y | drag X1 Y1 X2 Y2 SECONDS | wheel STEPS
//   key NAME | type TEXT | screenshot FILE
//   expect-active NAME | expect-inactive NAME | expect-gone NAME
//   expect-text NAME TEXT | expect-scene NAME
//   expect-shown TEXT | expect-not-shown TEXT | log TEXT | quit
//
// and the commands the game registers (GameCommands.h).
//
// A name or text is the rest of the line as written, or one quoted text
// ("Coins Panel", "two\nlines"; \n, \" and \\ inside quotes). expect-text
// takes the name as its first word (quote it when it has blanks).
// Seconds count unscaled time, so waits run on while a pause window holds
// the time scale at 0. Coordinates are design-frame pixels (1024 x 600,
// origin top-left). A failed expectation, a command that throws and a
// wait-until-active that runs out print the line and the reason and quit
// with exit code 3; so does a malformed line, before anything runs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;
struct GameCommandAction;

class AutomationScript {
public:
    static constexpr int kFailureExitCode = 3;
    // The longest wait a line may ask for; a longer one is a typo, not a test.
    static constexpr double kMaxSeconds = 3600;
    static constexpr double kMaxFrames = 1'000'000;

    AutomationScript() = default;
    AutomationScript(const AutomationScript&) = delete;
    AutomationScript& operator=(const AutomationScript&) = delete;
    ~AutomationScript();

    // Parses the text; false (with `error` set) on an unknown command or a
    // malformed line, naming the line. A script without commands is refused:
    // it could only ever pass.
    bool Parse(const std::string& text, std::string* error);
    // Refuses a folder or a file that cannot be read.
    bool LoadFile(const std::string& path, std::string* error);

    // Hooks itself into the current engine's input step so its taps and keys
    // arrive like real ones; unhooks when destroyed.
    void Attach();
    // One frame's worth of the script; called from the input step.
    void Step();

    bool Finished() const { return next >= commands.size() && !waiting(); }
    bool Failed() const { return failed; }
    // "script line N: COMMAND" of the command running or next to run, for a
    // run that ends before the script does.
    std::string Position() const;
    // Quit when the script ends (headless runs have no one to close them).
    bool quitWhenDone = false;

    // Where an object is on the design frame, for taps.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);

private:
    struct Command {
        int line = 0;
        std::string source;
        std::string verb;
        std::vector<std::string> args;  // names and texts, quotes resolved
        std::vector<double> numbers;    // checked when parsed
    };
    bool waiting() const {
        return waitFrames > 0 || waitUntil > 0 || dragActive || pendingRelease || activeWaiting || gameUntil;
    }
    bool Run(const Command& c);  // false: the command waits, come back next frame
    bool RunGameCommand(const Command& c, const GameCommandAction& action);
    // Runs a step of the command; one that throws fails the script.
    bool Guarded(const Command& c, const std::function<bool()>& step);
    void Fail(const Command& c, const std::string& reason);
    bool PollActive();  // wait-until-active; true when done
    bool PollGameUntil();  // a game command's wait; true when done

    std::vector<Command> commands;
    std::size_t next = 0;
    int waitFrames = 0;
    double waitUntil = 0;
    bool failed = false;
    // A tap is a press this frame and a release the next.
    bool pendingRelease = false;
    Vector2 releaseAt;
    // A drag moves over unscaled time.
    bool dragActive = false;
    Vector2 dragFrom, dragTo;
    double dragStart = 0, dragDuration = 0;
    // wait-until-active: the command waiting and until when.
    bool activeWaiting = false;
    double activeDeadline = 0;
    // A game command waiting for its condition.
    std::function<bool()> gameUntil;
    std::function<std::string()> gameUntilFailure;
    std::string gameUntilWhat;
    double gameUntilSeconds = 0, gameDeadline = 0;
    Engine* attachedTo = nullptr;
    int token = 0;
};

}  // namespace engine
