/*
 * Checks a whole script first and then plays it back across frames. Parse turns lines into
 * commands with their arguments already validated, which lets Run index them without further
 * checks. Once attached, the engine's input step calls Step, which first finishes a pending
 * release, drag or wait and then runs commands until one returns false to give up the frame. The
 * index of the next command moves on before a command runs, so the polling methods find the
 * waiting command one place behind it. A failure drops all pending work, skips to the end and
 * requests the failure exit code.
 */
#include "engine/automation/AutomationScript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/automation/GameCommands.h"
#include "engine/automation/ScriptWords.h"
#include "engine/automation/ShownTexts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TextSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// What follows a verb.
enum class Shape {
    None,         // quit
    Numbers,      // frames, wait, tap-at, drag, wheel
    Word,         // key, screenshot: one word or quoted text
    Text,         // the rest of the line, or one quoted text
    OptionalText, // log
    // The first word is the name and the rest is the text.
    NameAndText,  // expect-text
    // The last word is the number and what stands before it is the name, so "wait-until-active
    // Coins Panel 5" waits 5 s for "Coins Panel".
    NameAndSeconds,  // wait-until-active
};

// The kinds of number a verb can take. CheckNumber gives each its own range.
enum class Number { Frames, Seconds, Coordinate, Steps };

// For number shapes the list also fixes how many numbers are expected and in which order.
struct Verb {
    Shape shape;
    std::vector<Number> numbers;
};

// Built on the first call and shared afterwards. A verb added here also needs a branch in Run:
// without one it falls through to the game commands and, if none has that name, counts as done
// without doing anything. Parse looks here first, so a built-in verb wins over a game command of
// the same name.
const std::map<std::string, Verb>& Verbs() {
    using N = Number;
    static const std::map<std::string, Verb> verbs = {
        {"frames", {Shape::Numbers, {N::Frames}}},
        {"wait", {Shape::Numbers, {N::Seconds}}},
        {"wait-until-active", {Shape::NameAndSeconds, {N::Seconds}}},
        {"tap", {Shape::Text, {}}},
        {"tap-at", {Shape::Numbers, {N::Coordinate, N::Coordinate}}},
        {"drag", {Shape::Numbers, {N::Coordinate, N::Coordinate, N::Coordinate, N::Coordinate, N::Seconds}}},
        {"wheel", {Shape::Numbers, {N::Steps}}},
        {"key", {Shape::Word, {}}},
        {"type", {Shape::Text, {}}},
        {"screenshot", {Shape::Word, {}}},
        {"expect-active", {Shape::Text, {}}},
        {"expect-inactive", {Shape::Text, {}}},
        {"expect-gone", {Shape::Text, {}}},
        {"expect-text", {Shape::NameAndText, {}}},
        {"expect-scene", {Shape::Text, {}}},
        {"expect-shown", {Shape::Text, {}}},
        {"expect-not-shown", {Shape::Text, {}}},
        {"log", {Shape::OptionalText, {}}},
        {"quit", {Shape::None, {}}},
    };
    return verbs;
}

// A finite number of the kind, or the reason it is not one.
std::optional<std::string> CheckNumber(const ScriptWord& word, Number kind, double& out) {
    const std::string& s = word.text;
    char* end = nullptr;
    // An empty or quoted word never reaches strtod, so end stays null and the next line refuses
    // it.
    out = s.empty() || word.quoted ? NAN : std::strtod(s.c_str(), &end);
    // A leftover character refuses "12abc", and the finite check refuses "inf", "nan" and overflow
    // such as "1e999", which strtod itself accepts.
    if (!end || *end != '\0' || !std::isfinite(out)) return "'" + s + "' is not a finite number";
    switch (kind) {
        case Number::Frames:
            // Run casts this value to int and relies on the range checked here. "2.5" is refused,
            // not rounded.
            if (out != std::floor(out) || out < 0 || out > AutomationScript::kMaxFrames)
                return "'" + s + "' is not a whole number of frames from 0 to " +
                       std::to_string(int(AutomationScript::kMaxFrames));
            break;
        case Number::Seconds:
            if (out < 0 || out > AutomationScript::kMaxSeconds)
                return "'" + s + "' is not a number of seconds from 0 to " +
                       std::to_string(int(AutomationScript::kMaxSeconds));
            break;
        case Number::Coordinate:
            // Negative coordinates pass, as the limit applies to the absolute value.
            if (std::fabs(out) > 100000) return "'" + s + "' is far outside the screen";
            break;
        case Number::Steps:
            if (out == 0 || std::fabs(out) > 1000) return "'" + s + "' is not a wheel step count (not 0, at most 1000)";
            break;
    }
    return std::nullopt;
}

// Fills the command's arguments from the words after the verb.
std::optional<std::string> ReadArguments(const Verb& verb, const std::string& line,
                                         const std::vector<ScriptWord>& words, std::vector<std::string>& args,
                                         std::vector<double>& numbers) {
    // The verb is words[0], so the list must not be empty or this subtraction would wrap around.
    const std::size_t count = words.size() - 1;
    std::string text, error;
    // Joins the words from "from" up to but not including "to" and appends the result to args. On
    // failure the reason is left in error for the caller to return.
    auto join = [&](std::size_t from, std::size_t to) -> bool {
        if (!JoinScriptWords(line, words, from, to, text, error)) return false;
        args.push_back(text);
        return true;
    };
    // Reads as many words as the verb lists numbers, so callers must have checked that they exist.
    auto readNumbers = [&](std::size_t from) -> std::optional<std::string> {
        for (std::size_t i = 0; i < verb.numbers.size(); ++i) {
            double v = 0;
            if (auto why = CheckNumber(words[from + i], verb.numbers[i], v)) return why;
            numbers.push_back(v);
        }
        return std::nullopt;
    };
    switch (verb.shape) {
        case Shape::None:
            if (count) return "takes no arguments";
            return std::nullopt;
        case Shape::Numbers:
            if (count != verb.numbers.size()) return "expects " + std::to_string(verb.numbers.size()) + " number(s)";
            return readNumbers(1);
        case Shape::Word:
            if (count != 1) return "expects one word (quote it when it has blanks)";
            join(1, 2);
            return std::nullopt;
        case Shape::Text:
            if (!count) return "needs a name or text";
            if (!join(1, words.size())) return error;
            return std::nullopt;
        case Shape::OptionalText:
            // With no words the range is empty, but a successful join still appends a text, and
            // the log branch in Run reads args[0].
            if (!join(1, words.size())) return error;
            return std::nullopt;
        case Shape::NameAndText:
            if (count < 2) return "expects a name and a text";
            join(1, 2);
            if (!join(2, words.size())) return error;
            return std::nullopt;
        case Shape::NameAndSeconds:
            // Two words are the minimum, a name and a number. That also guarantees that the last
            // word is not the name itself.
            if (count < 2) return "expects a name and seconds";
            if (!join(1, words.size() - 1)) return error;
            return readNumbers(words.size() - 1);
    }
    return std::nullopt;
}

// Writes a line break as a backslash and an n, so a failure message stays on one line.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "'";
}

// Stream formatting drops trailing zeros, so 5 seconds prints as "5" and not as the "5.000000" of
// std::to_string.
std::string Plain(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Where an object hangs, "Canvas/WSettings", so a failure shows which of
// two objects of one name it found.
std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Returns the first component that can give its text, or null if there is none. The pointer is
// borrowed from the object, so do not keep it beyond the object's life.
const ITextSource* TextOf(const GameObject& o) {
    for (auto& comp : o.AllComponents())
        if (auto* text = dynamic_cast<const ITextSource*>(comp.get())) return text;
    return nullptr;
}

}  // namespace

// Replaces the commands loaded before. One bad line clears the whole list, so a script never runs
// halfway to its error. Callers must heed a false result, because an empty list looks finished to
// Finished and Step.
bool AutomationScript::Parse(const std::string& text, std::string* error) {
    commands.clear();
    next = 0;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    std::vector<ScriptWord> words;
    while (std::getline(in, raw)) {
        ++line;
        // Files are read in binary mode, so Windows line ends still carry their carriage return
        // here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t start = raw.find_first_not_of(" \t");
        // Skipped lines have already been counted, so reported numbers match the file. A '#' is
        // tested just as the first character after the indent.
        if (start == std::string::npos || raw[start] == '#') continue;
        Command c;
        c.line = line;
        c.source = raw.substr(start);
        // Returns false so callers can return its result directly. It reads c by reference and
        // must not be used after c has been moved into the list.
        auto bad = [&](const std::string& why) {
            if (error) *error = "script line " + std::to_string(line) + ": " + c.source + ": " + why;
            commands.clear();
            return false;
        };
        std::string why;
        if (!SplitScriptWords(c.source, words, why)) return bad(why);
        // A quoted first word becomes an empty verb, which matches nothing in the table.
        c.verb = words[0].quoted ? "" : words[0].text;
        auto verb = Verbs().find(c.verb);
        if (verb == Verbs().end()) {
            // Game commands are looked up while parsing, so the game must register them before the
            // script is loaded.
            if (!GameCommands::Find(c.verb)) return bad("unknown command");
            // A game command takes its words as they stand.
            for (std::size_t i = 1; i < words.size(); ++i) c.args.push_back(words[i].text);
            commands.push_back(std::move(c));
            continue;
        }
        if (auto problem = ReadArguments(verb->second, c.source, words, c.args, c.numbers)) return bad(*problem);
        // Checked here, not when the key is pressed, so a misspelt key is reported before anything
        // runs.
        if (c.verb == "key" && !Input::IsKeyName(c.args[0]))
            return bad("unknown key '" + c.args[0] +
                       "' (a..z, 0..9, escape, back, return, space, tab, backspace, left, right, up, down, f1, "
                       "backquote)");
        commands.push_back(std::move(c));
    }
    if (commands.empty()) {
        if (error) *error = "the script has no commands";
        return false;
    }
    return true;
}

bool AutomationScript::LoadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // Some platforms let a folder be opened as a file, so it is ruled out first. The error_code
    // overload does not throw on a missing path, which then gets the general message below.
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = "cannot read script " + path + ": it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // An empty file sets the fail bit on text, not on in, so it passes the check below and is
    // refused by Parse for having no commands.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        if (error) *error = "cannot read script " + path;
        return false;
    }
    if (!Parse(text.str(), error)) {
        // A message that already names a script line stays as it is; others get the path in front.
        if (error && error->rfind("script line", 0) != 0) *error = "script " + path + ": " + *error;
        return false;
    }
    return true;
}

// The subscription captures this object's address, so the object must stay alive and in place
// until the destructor unsubscribes. Attach once: a second call overwrites the token and leaves
// the first subscription behind.
void AutomationScript::Attach() {
    attachedTo = &Engine::Current();
    token = attachedTo->inputSources.Subscribe([this] { Step(); });
}

AutomationScript::~AutomationScript() {
    // Unsubscribes just when the engine attached to is still the current one, since otherwise the
    // stored pointer may refer to an engine that is gone.
    if (attachedTo && Engine::HasCurrent() && &Engine::Current() == attachedTo)
        attachedTo->inputSources.Unsubscribe(token);
}

std::string AutomationScript::Position() const {
    // A waiting command has already been stepped past. If commands[2] is waiting, next is 3 and
    // the position is index 2.
    std::size_t at = waiting() && next > 0 ? next - 1 : next;
    if (at >= commands.size()) return "script end";
    return "script line " + std::to_string(commands[at].line) + ": " + commands[at].source;
}

// Falls back to its own calculation when there is no backend or the backend has no point for the
// object. Both paths yield a value, and the tap command dereferences the result on that basis.
std::optional<Vector2> AutomationScript::ScreenPointOf(const GameObject& object) {
    if (auto* backend = Engine::Current().Backend())
        if (auto p = backend->ScreenPointOf(object)) return p;
    // Without a backend: UI rects are in design pixels around the centre,
    // world positions in units of 100 pixels.
    Vector2 centre;
    if (auto* rt = object.rectTransform())
        centre = rt->WorldRect().center();
    else
        centre = object.transform()->position().XY() * 100.0f;
    // Moves the origin from the centre to the top-left corner and flips y. On a 1024 x 600 frame,
    // (100, 50) becomes (612, 250).
    return Vector2{centre.x + RectTransform::rootSize.x / 2, RectTransform::rootSize.y / 2 - centre.y};
}

// Clears each kind of wait and moves next to the end, so Finished turns true and no later command
// runs. The command list is kept, because c is a reference into it.
void AutomationScript::Fail(const Command& c, const std::string& reason) {
    std::fprintf(stderr, "script line %d: %s: %s\n", c.line, c.source.c_str(), reason.c_str());
    Log::Error("[AutomationScript] line " + std::to_string(c.line) + " failed: " + reason);
    failed = true;
    next = commands.size();
    waitFrames = 0;
    waitUntil = 0;
    dragActive = pendingRelease = activeWaiting = false;
    gameUntil = nullptr;
    Engine::Current().RequestQuit(kFailureExitCode);
}

// Called by Run in the frame the command starts and by Step in later frames.
bool AutomationScript::PollActive() {
    const Command& c = commands[next - 1];
    // Inactive objects are included so the failure message can tell an inactive object from a
    // missing one.
    GameObject* o = GameObject::Find(c.args[0], true);
    if (o && o->activeInHierarchy()) {
        activeWaiting = false;
        return true;
    }
    // The deadline is tested after the object, so one that turns active in the very last frame
    // still passes. A wait of 0 s is a single check.
    if (Time::unscaledTime < activeDeadline) return false;
    activeWaiting = false;
    Fail(c, (o ? Quoted(c.args[0]) + " is still inactive" : "no object named " + Quoted(c.args[0])) + " after " +
                Plain(c.numbers[0]) + " s");
    return false;
}

// The order of the checks matters: a pending release goes out before anything else, then the drag
// moves on, then waits are tested, and new commands start last. An early return uses up the frame.
void AutomationScript::Step() {
    if (failed) return;
    if (pendingRelease) {
        // The release goes out alone, one step after the press or the last drag move, and the next
        // command starts no sooner than the step after.
        Input::PushPointer({PointerEvent::Type::Up, 0, releaseAt});
        pendingRelease = false;
        return;
    }
    if (dragActive) {
        // A zero duration counts as finished, which also avoids dividing by zero. With a 2 s drag
        // started at 10, time 10.5 gives t = 0.25, a quarter of the way.
        double t = dragDuration <= 0 ? 1.0 : (Time::unscaledTime - dragStart) / dragDuration;
        if (t >= 1.0) {
            // The pointer is moved exactly onto the target before the release, as the frame times
            // rarely hit t = 1.
            Input::PushPointer({PointerEvent::Type::Move, 0, dragTo});
            releaseAt = dragTo;
            pendingRelease = true;
            dragActive = false;
        } else {
            Input::PushPointer({PointerEvent::Type::Move, 0, Vector2::Lerp(dragFrom, dragTo, static_cast<float>(t))});
        }
        return;
    }
    // Counts down and goes on in the step where it reaches 0. "frames 3" returns on the next two
    // steps and lets the following command run on the third.
    if (waitFrames > 0 && --waitFrames > 0) return;
    if (waitUntil > 0) {
        if (Time::unscaledTime < waitUntil) return;
        waitUntil = 0;
    }
    // When the poll succeeds, control carries on to the command loop in the same step.
    if (activeWaiting && !Guarded(commands[next - 1], [&] { return PollActive(); })) return;
    if (gameUntil && !Guarded(commands[next - 1], [&] { return PollGameUntil(); })) return;
    // Run commands until one needs to wait for later frames.
    while (next < commands.size() && !failed) {
        // Advanced before running, because Run may poll at once and the polls read commands[next -
        // 1].
        const Command& c = commands[next++];
        if (!Guarded(c, [&] { return Run(c); })) return;
    }
    // Reached in a step where nothing is pending, so a script ending in a tap still sends its
    // release before the quit is requested.
    if (next >= commands.size() && quitWhenDone && !failed && !waiting()) Engine::Current().RequestQuit(0);
}

// After a throw it returns false, the same as a waiting command, so Step stops for this frame.
bool AutomationScript::Guarded(const Command& c, const std::function<bool()>& step) {
    // A command that throws must fail the run: the engine contains errors of
    // its input sources, which would let a broken check end with exit 0.
    try {
        return step();
    } catch (const std::exception& e) {
        Fail(c, std::string("the command threw: ") + e.what());
    } catch (...) {
        Fail(c, "the command threw");
    }
    return false;
}

// Returning true lets Step start the next command in the same frame. Argument indexes are not
// checked here, since Parse has fixed how many each built-in verb has.
bool AutomationScript::Run(const Command& c) {
    const std::string& v = c.verb;
    if (v == "frames") {
        // "frames 0" acts like "frames 1", since 0 in waitFrames means there is no wait.
        waitFrames = std::max(1, static_cast<int>(c.numbers[0]));
        return false;
    }
    if (v == "wait") {
        waitUntil = Time::unscaledTime + c.numbers[0];
        // 0 marks that no wait is running, so "wait 0" resets it and goes straight on in the same
        // frame.
        if (waitUntil <= Time::unscaledTime) waitUntil = 0;
        return waitUntil == 0;
    }
    if (v == "wait-until-active") {
        activeWaiting = true;
        activeDeadline = Time::unscaledTime + c.numbers[0];
        // Polls at once, so an object that is already active costs no frame.
        return PollActive();
    }
    if (v == "log") {
        Log::Info("[AutomationScript] " + c.args[0]);
        return true;
    }
    if (v == "quit") {
        next = commands.size();
        Engine::Current().RequestQuit(0);
        return false;
    }
    if (v == "key") {
        Input::PushKey(c.args[0]);
        return false;  // one key a frame, so each is seen on its own
    }
    if (v == "type") {
        Input::PushText(c.args[0]);
        return false;
    }
    if (v == "screenshot") {
        auto* backend = Engine::Current().Backend();
        // A run without a backend fails here too, rather than passing with no picture written.
        if (!backend || !backend->SaveScreenshot(c.args[0])) Fail(c, "cannot write screenshot " + c.args[0]);
        return false;
    }
    if (v == "tap" || v == "tap-at") {
        Vector2 at;
        if (v == "tap") {
            // Searches active objects alone, so tapping a hidden object fails instead of pressing
            // where it would be.
            GameObject* o = GameObject::Find(c.args[0], false);
            if (!o) {
                Fail(c, "no active object named " + Quoted(c.args[0]));
                return false;
            }
            at = *ScreenPointOf(*o);
        } else {
            at = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
        }
        Input::PushPointer({PointerEvent::Type::Down, 0, at});
        releaseAt = at;
        // The press goes out now; Step sends the release from releaseAt in the next frame.
        pendingRelease = true;
        return false;
    }
    if (v == "drag") {
        dragFrom = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
        dragTo = {static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3])};
        dragDuration = c.numbers[4];
        dragStart = Time::unscaledTime;
        // Later steps move the pointer. The press below goes out in this frame, at the starting
        // point.
        dragActive = true;
        Input::PushPointer({PointerEvent::Type::Down, 0, dragFrom});
        return false;
    }
    if (v == "wheel") {
        // The mouse wheel over the middle of the screen, the pinch stand-in.
        Input::PushPointer({PointerEvent::Type::Wheel, -1, RectTransform::rootSize / 2.0f,
                            static_cast<float>(c.numbers[0])});
        return false;
    }
    if (v == "expect-active" || v == "expect-inactive") {
        GameObject* o = GameObject::Find(c.args[0], true);
        bool want = v == "expect-active";
        // A missing object fails expect-inactive as well; expect-gone is the check for absence.
        if (!o)
            Fail(c, "no object named " + Quoted(c.args[0]));
        else if (o->activeInHierarchy() != want)
            Fail(c, Quoted(c.args[0]) + " is " + (want ? "inactive" : "active"));
        // True is returned even after a failure. The loop in Step stops on the failed flag, not on
        // this result.
        return true;
    }
    if (v == "expect-gone") {
        // An inactive object still counts as existing, and its path is added to the message to
        // show which one was found.
        if (GameObject* o = GameObject::Find(c.args[0], true))
            Fail(c, Quoted(c.args[0]) + " still exists (" + (o->activeInHierarchy() ? "active" : "inactive") + ", at " +
                        PathOf(*o) + ")");
        return true;
    }
    if (v == "expect-text") {
        const std::string& name = c.args[0];
        const std::string& want = c.args[1];
        // The object's whole text must be equal here, whereas expect-shown accepts a part of a
        // text.
        GameObject* o = GameObject::Find(name, true);
        const ITextSource* text = o ? TextOf(*o) : nullptr;
        if (!o)
            Fail(c, "no object named " + Quoted(name));
        else if (!text)
            Fail(c, Quoted(name) + " shows no text");
        else if (text->GetText() != want)
            Fail(c, Quoted(name) + " says " + Quoted(text->GetText()));
        return true;
    }
    if (v == "expect-shown" || v == "expect-not-shown") {
        // Without a source there would be no texts to search, and expect-not-shown would pass
        // without having looked at anything.
        if (!ShownTexts::HasSource()) {
            Fail(c, "no presentation layer to read the screen's texts from");
            return true;
        }
        const std::vector<std::string> shown = ShownTexts::Collect();
        const std::string& want = c.args[0];
        const std::string* match = nullptr;
        for (const std::string& s : shown)
            if (s.find(want) != std::string::npos) {
                match = &s;
                break;
            }
        if (v == "expect-not-shown" && match) Fail(c, "the screen shows " + Quoted(*match));
        if (v == "expect-shown" && !match) {
            std::string list;
            // Lists at most twelve texts so the message stays readable on a crowded screen.
            for (std::size_t i = 0; i < shown.size() && i < 12; ++i) list += (i ? ", " : "") + Quoted(shown[i]);
            if (shown.size() > 12) list += ", ...";
            Fail(c, "no text on screen contains " + Quoted(want) + (list.empty() ? " (none shown)" : " (shown: " + list + ")"));
        }
        return true;
    }
    if (v == "expect-scene") {
        Scene* s = Engine::Current().Scenes().GetActiveScene();
        if (!s || s->name != c.args[0]) Fail(c, "the scene is '" + (s ? s->name : std::string("none")) + "'");
        return true;
    }
    // The game's function is called once, here. Later frames poll the functions it returned and do
    // not call it again.
    if (const GameCommand* game = GameCommands::Find(v)) return RunGameCommand(c, (*game)(c.args));
    return true;
}

bool AutomationScript::PollGameUntil() {
    // Tested before the condition, so a reported failure ends the wait early and wins even if the
    // condition holds in the same frame.
    if (gameUntilFailure)
        if (std::string reason = gameUntilFailure(); !reason.empty()) {
            gameUntil = nullptr;
            gameUntilFailure = nullptr;
            Fail(commands[next - 1], reason);
            return false;
        }
    if (gameUntil()) {
        gameUntil = nullptr;
        return true;
    }
    // As in PollActive, the condition gets its last chance before the deadline is applied.
    if (Time::unscaledTime < gameDeadline) return false;
    gameUntil = nullptr;
    Fail(commands[next - 1], "still waiting for " + gameUntilWhat + " after " + Plain(gameUntilSeconds) + " s");
    return false;
}

// Uses the first part of the action that is set, in the order failure, wait, drag, tap. An action
// with both a wait and a tap just waits, and one with none of them is done at once.
bool AutomationScript::RunGameCommand(const Command& c, const GameCommandAction& action) {
    if (!action.failure.empty()) {
        Fail(c, action.failure);
        return false;
    }
    if (action.until) {
        // The action is a temporary of the call in Run, so what later frames need is copied into
        // members.
        gameUntil = action.until;
        gameUntilFailure = action.untilFailure;
        gameUntilWhat = action.untilWhat;
        gameUntilSeconds = action.untilSeconds;
        gameDeadline = Time::unscaledTime + action.untilSeconds;
        return PollGameUntil();
    }
    // Both ends are needed for a drag; with one alone, the action falls through to the tap check.
    if (action.dragFrom && action.dragTo) {
        dragFrom = *action.dragFrom;
        dragTo = *action.dragTo;
        dragDuration = action.dragSeconds;
        dragStart = Time::unscaledTime;
        dragActive = true;
        Input::PushPointer({PointerEvent::Type::Down, 0, dragFrom});
        return false;
    }
    if (action.tapAt) {
        Input::PushPointer({PointerEvent::Type::Down, 0, *action.tapAt});
        releaseAt = *action.tapAt;
        pendingRelease = true;
        return false;
    }
    return true;
}

}  // namespace engine
