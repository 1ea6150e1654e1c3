/*
 * Plays the running tutorial through simulated pointer input. The registered command is polled:
 * each call looks at the dialogue manager, waits, or pushes one half of a tap. NextTap chooses the
 * point from the manager's first button or from the current row of the dialogue tables. The polls
 * share one state object, which carries the pending release, the timers and the tap count from
 * call to call.
 */
#include "economy/dialogue/DialogueBot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/generated/DialogueData.h"
#include "content/generated/DialogueEventData.h"
#include "economy/DialogueManager.h"
#include "economy/dialogue/DialogueTargets.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/GameCommands.h"
#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Button.h"
#include "flow/start/Core.h"

using engine::GameObject;
using Point = engine::Vector2;

namespace DialogueBot {

namespace {

// Seconds a line is given to come up after a tap, and how long the box must
// stay empty before the tutorial counts as handed back to the player.
constexpr double kAfterTapSeconds = 0.4;
constexpr double kSettleSeconds = 2.0;
// "shots=PREFIX": a picture of every line as it is answered, PREFIX + "lineN.png".
constexpr const char* kShotsPrefix = "shots=";

// Finds the table row of the line being shown. The counter is 1 on an event's first line, so an
// event starting at row 12 with counter 3 reads row 14. An id or row outside its table gives null.
const DialogueDataRow* CurrentLine(const DialogueManager& dialogue) {
    const auto& events = DialogueEventData::Instance().Rows;
    const auto& lines = DialogueData::Instance().Rows;
    const int id = dialogue.currentDialogueId;
    if (id < 0 || id >= int(events.size())) return nullptr;
    const int row = events[std::size_t(id)].DialogueStart_ + dialogue.currentDialogueCounter - 1;
    return row >= 0 && row < int(lines.size()) ? &lines[std::size_t(row)] : nullptr;
}

// Walks up the parents from o. The object itself counts as under itself, and a null o is under
// nothing.
bool IsUnder(const GameObject* o, const GameObject* ancestor) {
    for (const engine::Transform* t = o ? o->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// Searches depth first, testing an object before its children, and skips a whole branch once its
// top is inactive. A null name accepts any button.
GameObject* ActiveButtonUnder(GameObject* under, const std::string* name) {
    if (!under || !under->activeInHierarchy()) return nullptr;
    if (under->GetComponent<engine::Button>() && (!name || under->name == *name)) return under;
    for (const auto& child : under->Children())
        if (GameObject* b = ActiveButtonUnder(child.get(), name)) return b;
    return nullptr;
}

// Collects the active objects that the line's names match. They stay in the order of the names,
// and NextTap takes the first that fits, so that order decides between several candidates.
std::vector<GameObject*> Released(const DialogueDataRow& line) {
    std::vector<GameObject*> out;
    for (const std::string& name : line.ForceClickObject_)
        if (!name.empty())
            for (GameObject* o : DialogueTargets::AllNamed(name))
                if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

// Gives the screen point to press. Interface objects, and world objects without a box or a main
// camera, take the general automation point instead of the box centre.
std::optional<Point> PointOf(const GameObject& o) {
    // A hidden item is hit through its box, which need not sit on its pivot.
    if (!o.rectTransform())
        if (const auto* box = o.GetComponent<engine::BoxCollider2D>())
            if (engine::Camera* camera = engine::Camera::main())
                return camera->WorldToScreenPoint(o.transform()->TransformPoint({box->offset.x, box->offset.y, 0}));
    return engine::AutomationScript::ScreenPointOf(o);
}

DialogueManager* Manager() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->dialogueManager.Get() : nullptr;
}

}  // namespace

bool LineOnScreen(const DialogueManager& dialogue) {
    // Behind the loading curtain a line is there but nobody sees it yet.
    const Core* core = Singleton<Core>::Instance();
    if (core && core->isLoadingScene) return false;
    const engine::RectTransform* box = dialogue.rectTransform.Get();
    return dialogue.IsShowing() && box && box->gameObject()->activeInHierarchy();
}

// Tries the targets from most to least specific and stops at the first hit. The failure text is
// set only when there is no current line or no released object offers a target.
Tap NextTap(const DialogueManager& dialogue, const std::vector<std::string>& preferred) {
    Tap tap;
    // An active first button answers the line by itself, so the table row is not even read.
    if (engine::Button* b = dialogue.firstButton.Get(); b && b->gameObject()->activeInHierarchy()) {
        tap.at = PointOf(*b->gameObject());
        return tap;
    }
    const DialogueDataRow* line = CurrentLine(dialogue);
    if (!line) {
        tap.failure = "no tutorial line is current";
        return tap;
    }
    const std::vector<GameObject*> released = Released(*line);
    if (!line->Arrow_.empty())
        if (GameObject* target = GameObject::Find(line->Arrow_, false))
            for (GameObject* r : released)
                if (IsUnder(target, r)) {
                    tap.at = PointOf(*target);
                    return tap;
                }
    // The names form the outer loop, so an earlier name wins even when a later one matches in an
    // object released before it.
    for (const std::string& name : preferred)
        for (GameObject* r : released)
            if (GameObject* b = ActiveButtonUnder(r, &name)) {
                tap.at = PointOf(*b);
                return tap;
            }
    for (GameObject* r : released) {
        // A world object (a hidden item) is tapped itself; an interface
        // object through its own or its first button.
        GameObject* b = r->rectTransform() ? ActiveButtonUnder(r, nullptr) : r;
        if (b) {
            tap.at = PointOf(*b);
            return tap;
        }
    }
    tap.failure = "line " + std::to_string(line->No_) + " (" + line->Key_Text_ +
                  ") shows no button and releases nothing to tap";
    return tap;
}

void RegisterCommands() {
#ifdef DWELLORY_DEVELOPMENT
    engine::GameCommands::Register("play-tutorial", [](const std::vector<std::string>& args) {
        engine::GameCommandAction action;
        std::vector<std::string> preferred;
        std::string shots;
        double seconds = 60;
        for (std::size_t i = 0; i < args.size(); ++i) {
            char* end = nullptr;
            const double v = std::strtod(args[i].c_str(), &end);
            // Only a first argument that is wholly a positive number sets the time limit. "30
            // shots=a Shop" gives 30 seconds, the prefix "a" and the name "Shop", while a number
            // further on is taken as a button name.
            if (i == 0 && end && *end == '\0' && v > 0) seconds = v;
            else if (args[i].rfind(kShotsPrefix, 0) == 0) shots = args[i].substr(std::string_view(kShotsPrefix).size());
            else preferred.push_back(args[i]);
        }
        // Times here are unscaled seconds. A quietSince of -1 means a line was on screen at the
        // last check, and a shotLine of -1 that no picture has been taken yet.
        struct State {
            std::optional<Point> release;
            double quietSince = -1;
            double nextTapAt = 0;
            int taps = 0;
            int shotLine = -1;
        };
        // Held by shared pointer so that the polling function can change it between calls, and
        // copies of that function still work on the same state.
        auto state = std::make_shared<State>();
        // A line that came up just before the command is given its scale-in too.
        state->nextTapAt = engine::Time::unscaledTime + kAfterTapSeconds;
        // Written by the polling function and read by untilFailure, so both must hold the same
        // string.
        auto failure = std::make_shared<std::string>();
        action.untilSeconds = seconds;
        action.untilWhat = "the tutorial to hand the game back";
        action.untilFailure = [failure] { return *failure; };
        action.until = [state, failure, preferred, shots] {
            const double now = engine::Time::unscaledTime;
            // The release goes out one poll after the press and at the same point, even if the
            // line has changed meanwhile. Nothing else happens in that poll, and the wait for the
            // next line starts here.
            if (state->release) {
                engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, *state->release});
                state->release.reset();
                state->nextTapAt = now + kAfterTapSeconds;
                return false;
            }
            const DialogueManager* dialogue = Manager();
            if (!dialogue || !LineOnScreen(*dialogue)) {
                if (state->quietSince < 0) state->quietSince = now;
                // The quiet time must be unbroken. With no line from second 10 the command ends at
                // second 12, but a line appearing at 11 resets the count, so short gaps between
                // lines do not end it.
                if (now - state->quietSince < kSettleSeconds) return false;
                std::printf("[DialogueBot] %d taps; %s\n", state->taps,
                            dialogue && dialogue->IsShowing()
                                ? ("dialogue " + std::to_string(dialogue->currentDialogueId) + " waits").c_str()
                                : "no dialogue runs");
                std::fflush(stdout);
                return true;
            }
            // A line that just came up is given its scale-in first.
            if (state->quietSince >= 0) state->nextTapAt = std::max(state->nextTapAt, now + kAfterTapSeconds);
            state->quietSince = -1;
            if (now < state->nextTapAt) return false;
            // Remembering the line number keeps a line that needs several taps from being saved
            // again on each one.
            if (const DialogueDataRow* line = CurrentLine(*dialogue); line && !shots.empty() && line->No_ != state->shotLine) {
                state->shotLine = line->No_;
                if (engine::IBackend* backend = engine::Engine::Current().Backend())
                    backend->SaveScreenshot(shots + "line" + std::to_string(line->No_) + ".png");
            }
            const Tap tap = NextTap(*dialogue, preferred);
            if (!tap.at) {
                *failure = tap.failure;
                return false;
            }
            engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, *tap.at});
            state->release = tap.at;
            ++state->taps;
            return false;
        };
        return action;
    });
#endif
}

}  // namespace DialogueBot
