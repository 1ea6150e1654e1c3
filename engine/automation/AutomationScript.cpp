#include "engine/automation/AutomationScript.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TextSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const std::set<std::string> kVerbs = {"frames",        "wait",          "tap",          "tap-at",       "drag",
                                      "key",           "type",          "screenshot",   "expect-active",
                                      "expect-inactive", "expect-text", "expect-scene", "log",          "quit"};

bool ToNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

std::size_t ArgCount(const std::string& verb) {
    if (verb == "frames" || verb == "wait" || verb == "key" || verb == "screenshot") return 1;
    if (verb == "tap-at") return 2;
    if (verb == "drag") return 5;
    return 0;
}
}  // namespace

bool AutomationScript::Parse(const std::string& text, std::string* error) {
    commands.clear();
    next = 0;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        Command c;
        c.line = line;
        c.source = raw.substr(start);
        std::istringstream words(c.source);
        words >> c.verb;
        std::size_t restAt = c.source.find_first_not_of(" \t", c.verb.size());
        c.rest = restAt == std::string::npos ? "" : c.source.substr(restAt);
        for (std::string w; words >> w;) c.args.push_back(w);
        auto bad = [&](const std::string& why) {
            if (error) *error = "script line " + std::to_string(line) + ": " + c.source + ": " + why;
            return false;
        };
        if (!kVerbs.count(c.verb)) return bad("unknown command");
        if (std::size_t need = ArgCount(c.verb); need && c.args.size() != need)
            return bad("expects " + std::to_string(need) + " argument(s)");
        for (std::size_t i = 0; i < ArgCount(c.verb) && c.verb != "key" && c.verb != "screenshot"; ++i) {
            double v;
            if (!ToNumber(c.args[i], v)) return bad("'" + c.args[i] + "' is not a number");
        }
        bool needsRest = c.verb == "tap" || c.verb == "type" || c.verb == "expect-active" ||
                         c.verb == "expect-inactive" || c.verb == "expect-text" || c.verb == "expect-scene";
        if (needsRest && c.rest.empty()) return bad("needs a name or text");
        if (c.verb == "expect-text" && c.args.size() < 2) return bad("expects a name and a text");
        commands.push_back(std::move(c));
    }
    return true;
}

bool AutomationScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read script " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

void AutomationScript::Attach() {
    token = Engine::Current().inputSources.Subscribe([this] { Step(); });
}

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
    return Vector2{centre.x + RectTransform::rootSize.x / 2, RectTransform::rootSize.y / 2 - centre.y};
}

void AutomationScript::Fail(const Command& c, const std::string& reason) {
    std::fprintf(stderr, "script line %d: %s: %s\n", c.line, c.source.c_str(), reason.c_str());
    Log::Error("[AutomationScript] line " + std::to_string(c.line) + " failed: " + reason);
    failed = true;
    next = commands.size();
    Engine::Current().RequestQuit(kFailureExitCode);
}

void AutomationScript::Step() {
    if (failed) return;
    if (pendingRelease) {
        Input::PushPointer({PointerEvent::Type::Up, 0, releaseAt});
        pendingRelease = false;
        return;
    }
    if (dragActive) {
        double t = dragDuration <= 0 ? 1.0 : (Time::time - dragStart) / dragDuration;
        if (t >= 1.0) {
            Input::PushPointer({PointerEvent::Type::Move, 0, dragTo});
            releaseAt = dragTo;
            pendingRelease = true;
            dragActive = false;
        } else {
            Input::PushPointer({PointerEvent::Type::Move, 0, Vector2::Lerp(dragFrom, dragTo, static_cast<float>(t))});
        }
        return;
    }
    if (waitFrames > 0 && --waitFrames > 0) return;
    if (waitUntil > 0) {
        if (Time::time < waitUntil) return;
        waitUntil = 0;
    }
    // Run commands until one needs to wait for later frames.
    while (next < commands.size() && !failed) {
        const Command& c = commands[next++];
        if (!Run(c)) return;
    }
    if (next >= commands.size() && quitWhenDone && !failed && !waiting()) Engine::Current().RequestQuit(0);
}

bool AutomationScript::Run(const Command& c) {
    const std::string& v = c.verb;
    if (v == "frames") {
        waitFrames = std::max(1, std::stoi(c.args[0]));
        return false;
    }
    if (v == "wait") {
        waitUntil = Time::time + std::stod(c.args[0]);
        if (waitUntil <= Time::time) waitUntil = 0;
        return waitUntil == 0;
    }
    if (v == "log") {
        Log::Info("[AutomationScript] " + c.rest);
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
        Input::PushText(c.rest);
        return false;
    }
    if (v == "screenshot") {
        auto* backend = Engine::Current().Backend();
        if (!backend || !backend->SaveScreenshot(c.args[0])) Fail(c, "cannot write screenshot " + c.args[0]);
        return false;
    }
    if (v == "tap" || v == "tap-at") {
        Vector2 at;
        if (v == "tap") {
            GameObject* o = GameObject::Find(c.rest, false);
            if (!o) {
                Fail(c, "no active object named '" + c.rest + "'");
                return false;
            }
            at = *ScreenPointOf(*o);
        } else {
            at = {std::stof(c.args[0]), std::stof(c.args[1])};
        }
        Input::PushPointer({PointerEvent::Type::Down, 0, at});
        releaseAt = at;
        pendingRelease = true;
        return false;
    }
    if (v == "drag") {
        dragFrom = {std::stof(c.args[0]), std::stof(c.args[1])};
        dragTo = {std::stof(c.args[2]), std::stof(c.args[3])};
        dragDuration = std::stod(c.args[4]);
        dragStart = Time::time;
        dragActive = true;
        Input::PushPointer({PointerEvent::Type::Down, 0, dragFrom});
        return false;
    }
    if (v == "expect-active" || v == "expect-inactive") {
        GameObject* o = GameObject::Find(c.rest, true);
        bool want = v == "expect-active";
        if (!o)
            Fail(c, "no object named '" + c.rest + "'");
        else if (o->activeInHierarchy() != want)
            Fail(c, "'" + c.rest + "' is " + (want ? "inactive" : "active"));
        return true;
    }
    if (v == "expect-text") {
        // The name is the first word; the text is the rest of the line.
        const std::string& name = c.args[0];
        std::string want = c.rest.substr(c.rest.find_first_not_of(" \t", name.size()));
        GameObject* o = GameObject::Find(name, true);
        if (!o) {
            Fail(c, "no object named '" + name + "'");
            return true;
        }
        const ITextSource* text = nullptr;
        for (auto& comp : o->AllComponents())
            if ((text = dynamic_cast<const ITextSource*>(comp.get()))) break;
        if (!text)
            Fail(c, "'" + name + "' shows no text");
        else if (text->GetText() != want)
            Fail(c, "'" + name + "' says '" + text->GetText() + "'");
        return true;
    }
    if (v == "expect-scene") {
        Scene* s = Engine::Current().Scenes().GetActiveScene();
        if (!s || s->name != c.rest) Fail(c, "the scene is '" + (s ? s->name : std::string("none")) + "'");
        return true;
    }
    return true;
}

}  // namespace engine
