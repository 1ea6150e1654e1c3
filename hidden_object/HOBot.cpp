/*
 * Works out from the running round which screen point a player would tap next, and offers this to
 * automation scripts as commands. NextTap goes through a fixed order: loading curtain, open
 * window, wanted objects, waiting coins, magnet. SafeTapPoint backs it by testing that a point
 * really hits the object. StateLines reports the same state as text, and play-round calls NextTap
 * repeatedly, turning its points into pointer presses and releases.
 */
#include "hidden_object/HOBot.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/automation/AutomationScript.h"
#include "engine/automation/GameCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Button.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HOObject.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "economy/AmuletsManager.h"
#include "economy/DialogueManager.h"
#include "economy/dialogue/DialogueBot.h"
#include "economy/LevelingManager.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Core.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HOUtilities.h"
#include "ui/WindowManager.h"

using engine::GameObject;
using engine::Vector2;

namespace HOBot {

namespace {

// Two decimals, so 3.14159 prints as 3.14; snprintf cuts a text too long for the buffer instead of
// running past it.
std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string Point(Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// Searches depth first, starting with the object itself. An object with the right name but no
// Button is passed over and its children are still searched. Hidden buttons are found as well, so
// the caller has to check that the result is active.
GameObject* FindButton(GameObject* under, const std::string& name) {
    if (!under) return nullptr;
    if (under->name == name && under->GetComponent<engine::Button>()) return under;
    for (const auto& child : under->Children())
        if (GameObject* b = FindButton(child.get(), name)) return b;
    return nullptr;
}

// Gives nothing for a missing or hidden button, which makes the bot wait instead of tapping a spot
// where no button shows.
std::optional<Vector2> ButtonPoint(GameObject* window, const char* name) {
    GameObject* b = FindButton(window, name);
    if (!b || !b->activeInHierarchy()) return std::nullopt;
    return engine::AutomationScript::ScreenPointOf(*b);
}

// Instances a waiting customer wants, in slot order.
std::vector<HOObject*> WantedObjects(const HOSystem& system, const HiddenObjectSceneController& controller) {
    // Instances already found or not active are left out. The list is not freed of repeats: two
    // customers wishing for the same name put its instances in twice.
    std::vector<HOObject*> out;
    for (const auto& hc : controller.customers) {
        const HOCustomer* c = hc.Get();
        // Customers who are queued or already leaving do not count, so their wishes draw no taps.
        if (!c || !c->active || c->leaving) continue;
        for (const std::string& name : c->itemsWanted)
            if (const HOObjectRequest* r = system.Request(name))
                for (const auto& h : r->items)
                    if (HOObject* o = h.Get(); o && !o->found && o->gameObject()->activeInHierarchy())
                        out.push_back(o);
    }
    return out;
}

}  // namespace

// Tries up to 49 points on the object's collider and returns the first, in screen coordinates,
// where a tap would reach this very object. Nothing is returned when the object is hidden, has no
// box collider or is covered at every point tried.
std::optional<Vector2> SafeTapPoint(const HOObject& object) {
    const auto* collider = object.gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!collider || !object.gameObject()->activeInHierarchy()) return std::nullopt;
    constexpr int kSteps = 7;
    // From the middle outwards, so the tap lands where a player aims.
    static const int order[kSteps] = {3, 2, 4, 1, 5, 0, 6};
    // The vertical step is the outer loop, so the whole middle row is tried before the rows next
    // to it.
    for (int yi : order)
        for (int xi : order) {
            // Samples the centres of a 7 by 7 grid of cells, never the collider's edge. Step 3
            // gives 3.5 / 7 - 0.5 = 0, the middle; on a width of 70, steps 0 and 6 give -30 and 30
            // from the middle.
            const Vector2 local{collider->offset.x + collider->size.x * ((xi + 0.5f) / kSteps - 0.5f),
                                collider->offset.y + collider->size.y * ((yi + 0.5f) / kSteps - 0.5f)};
            // The grid is laid out in the object's own space, so its position, rotation and scale
            // are applied here.
            const engine::Vector3 w = object.transform()->TransformPoint({local.x, local.y, 0});
            const Vector2 screen = HOSystem::WorldToScreen({w.x, w.y});
            // Keeps the point a little inside the screen; the middle of the allowed range is 512,
            // 300, the point NextTap uses for the curtain.
            if (screen.x < 2 || screen.y < 2 || screen.x > 1022 || screen.y > 598) continue;
            // Where objects overlap, the physics query must name this object's collider, or the
            // tap would go to a neighbour.
            if (engine::Physics2D::OverlapPoint({w.x, w.y}, 1u << HOSystem::kObjectLayer) != collider) continue;
            // The second test asks the event system, which also knows the UI: a button or panel
            // over the object rules the point out.
            const engine::RaycastHit hit = engine::EventSystem::Current().Raycast(screen);
            if (hit.ui || hit.object != object.gameObject()) continue;
            return screen;
        }
    return std::nullopt;
}

// Reads the state without changing it. Window and curtain lines come first, since they can apply
// when there is no round; the round, its customers and the wanted objects follow.
std::vector<std::string> StateLines() {
    std::vector<std::string> lines;
    const HOSystem* system = HOSystem::Current();
    const HiddenObjectSceneController* controller = HiddenObjectSceneController::Current();
    if (WindowManager* w = WindowManager::Instance())
        if (GameObject* open = w->currentActiveWindow()) lines.push_back("window " + open->name);
    if (Core* core = Singleton<Core>::Instance(); core && core->isLoadingScene) {
        const LoadingController* l = core->loadingController.Get();
        lines.push_back(std::string("curtain") + (l && l->isSetToContinue ? " waits for a tap" : " loading"));
    }
    if (!system || !controller) {
        lines.push_back("no round");
        return lines;
    }
    // A missing timer prints as timeLeft=0.00, the same as one that has run out.
    const TimerManager* timer = controller->timerManager.Get();
    lines.push_back("round scene=" + system->currentSceneName + " pack=" + system->currentScenePack +
                    " mode=" + HOGameModeName(HOGameplayManager::HOGameMode) + " search=" +
                    HOSearchModeName(HOGameplayManager::HOSearchMode) + " listed=" + std::to_string(system->listedCount) +
                    " left=" + std::to_string(controller->customersLeft) + " served=" +
                    std::to_string(controller->customersServed) + " found=" + std::to_string(controller->itemsFound) +
                    " coins=" + Fixed(controller->roundCoins) + " timeLeft=" + Fixed(timer ? timer->timer.timeLeft : 0) +
                    (controller->gameOver ? " over" : ""));
    for (const auto& hc : controller->customers) {
        const HOCustomer* c = hc.Get();
        // && binds tighter than ||, so a customer is skipped when gone, or when not set up,
        // without a coin and not leaving. One whose coin still waits is therefore reported.
        if (!c || !c->alreadySetUp && !c->CoinWaiting() && !c->leaving) continue;
        std::string wishes;
        for (const std::string& n : c->itemsWanted) wishes += (wishes.empty() ? "" : "|") + n;
        // A customer that is neither active nor leaving shows as queued, and hearts is 0 when
        // there is no patience object.
        lines.push_back("customer " + std::to_string(c->custIdx) + " char=" + std::to_string(c->avaIdx) +
                        (c->active ? " waiting" : c->leaving ? " leaving" : " queued") + " wishes=" + wishes +
                        " pay=" + Fixed(c->money) + " hearts=" + std::to_string(c->patience ? c->patience->patience : 0) +
                        (c->CoinWaiting() ? " coin" : ""));
    }
    for (HOObject* o : WantedObjects(*system, *controller)) {
        // "at none" marks a wanted object that is on screen or hidden under others but has no
        // point a tap would reach; NextTap skips it too.
        std::optional<Vector2> p = SafeTapPoint(*o);
        lines.push_back("wanted " + o->itemName + " at " + (p ? Point(*p) : std::string("none")));
    }
    return lines;
}

// Returns the point to tap now, or nothing when the right move is to wait. The cases are tested in
// order of what blocks what: a loading scene hides everything, an open window covers the round,
// and the magnet is spent only when no object or coin gives a point.
std::optional<Vector2> NextTap() {
    // The curtain of a new level waits for a tap.
    if (Core* core = Singleton<Core>::Instance(); core && core->isLoadingScene) {
        const LoadingController* l = core->loadingController.Get();
        // Once mouseClicked is set the curtain has had its tap, so no second one is sent while the
        // scene goes on loading.
        if (l && l->isSetToContinue && !l->mouseClicked) return Vector2{512, 300};
        return std::nullopt;
    }
    if (WindowManager* w = WindowManager::Instance())
        if (GameObject* open = w->currentActiveWindow()) {
            if (open->name == "WGameInfo") return ButtonPoint(open, "button1");
            if (open->name == "WMemorize") return ButtonPoint(open, "start");
            // With another window open the bot waits, so no tap goes to the round beneath it.
            return std::nullopt;
        }
    const HOSystem* system = HOSystem::Current();
    const HiddenObjectSceneController* controller = HiddenObjectSceneController::Current();
    if (!system || !controller || controller->gameOver) return std::nullopt;
    const std::vector<HOObject*> wanted = WantedObjects(*system, *controller);
    // The first object with a reachable point wins, so customers in earlier slots are served
    // first.
    for (HOObject* o : wanted)
        if (std::optional<Vector2> p = SafeTapPoint(*o)) return p;
    // Coins come after the objects, so one is collected when no wanted object can be tapped.
    for (const auto& hc : controller->customers)
        if (const HOCustomer* c = hc.Get(); c && c->CoinWaiting())
            if (GameObject* coin = c->coin.Get()) return engine::AutomationScript::ScreenPointOf(*coin);
    // A wish whose object cannot be tapped anywhere: a player would take the
    // magnet, which finds it by itself.
    // Not while the input is held (a tutorial line): nothing can be tapped then.
    if (!wanted.empty() && system->totalHintShowing == 0)
        if (Core* core = Singleton<Core>::Instance(); core && !core->blockInput && core->amuletsManager &&
                                                      core->amuletsManager->GetAmuletCount(AmuletID::Magnet) > 0)
            if (GameObject* magnet = controller->hintButtons[2].Get(); magnet && magnet->activeInHierarchy()) {
                // Reached only when each wanted object failed SafeTapPoint, no hint is showing and
                // a magnet is in stock. The name printed is the first in the list, for the log
                // only.
                std::printf("[HOBot] magnet for %s\n", wanted.front()->itemName.c_str());
                std::fflush(stdout);
                return engine::AutomationScript::ScreenPointOf(*magnet);
            }
    return std::nullopt;
}

void RegisterCommands() {
#ifdef DWELLORY_DEVELOPMENT
    engine::GameCommands::Register("dump-state", [](const std::vector<std::string>&) {
        for (const std::string& line : StateLines()) std::printf("[HOBot] %s\n", line.c_str());
        // Flushing hands the lines on at once even when the output goes to a pipe or file, where
        // it is otherwise held back in a buffer.
        std::fflush(stdout);
        return engine::GameCommandAction{};
    });
    // "play-level": the next level of the sequence, as the title or the
    // decor scene would start it.
    engine::GameCommands::Register("play-level", [](const std::vector<std::string>&) {
        LevelingManager::PlayNextLevel();
        return engine::GameCommandAction{};
    });
    // "play-round SECONDS": taps what a player would tap next, every 0.4 s,
    // answering a tutorial line the round brings up as a player would, until
    // the results window is up or the round's scene is gone (the first
    // tutorial round goes straight home); it fails after SECONDS. A long
    // check thus never waits out a fixed number of taps after the round.
    engine::GameCommands::Register("play-round", [](const std::vector<std::string>& args) {
        engine::GameCommandAction action;
        char* end = nullptr;
        // With a wrong number of arguments strtod is not called, and end stays null for the check
        // below.
        const double seconds = args.size() == 1 ? std::strtod(args[0].c_str(), &end) : -1;
        // The whole argument must be a number: "12s" stops at the "s" and fails. The range is
        // written as a negated test so that "nan", which strtod accepts, fails as well.
        if (args.size() != 1 || !end || *end != '\0' || !(seconds >= 0 && seconds <= 3600)) {
            action.failure = "play-round takes the seconds to play at most (0 to 3600)";
            return action;
        }
        struct Player {
            double nextTap = 0;
            std::optional<Vector2> release;
            std::string failure;
        };
        // The callbacks run after this handler has returned, so both hold the state through a
        // shared pointer.
        auto player = std::make_shared<Player>();
        action.untilSeconds = seconds;
        action.untilWhat = "the round's results";
        action.untilFailure = [player] { return player->failure; };
        action.until = [player] {
            // A tap spans two calls: one presses, the next releases at the same point. The release
            // comes before the end checks, so the callback does not report the round as done with
            // the pointer still down.
            if (player->release) {
                engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, *player->release});
                player->release.reset();
                return false;
            }
            if (WindowManager* w = WindowManager::Instance())
                if (GameObject* open = w->currentActiveWindow(); open && open->name == "WLevelComplete") return true;
            Core* core = Singleton<Core>::Instance();
            const bool loading = core && core->isLoadingScene;
            // The missing round counts as the end only when nothing is loading; otherwise the
            // command would finish at once while the level is still being brought up.
            if (!loading && !HOSystem::Current()) return true;
            // Unscaled time keeps the taps coming when the game slows or stops its own clock.
            // nextTap starts at 0, so the first tap need not wait.
            if (engine::Time::unscaledTime < player->nextTap) return false;
            // Set even when no point turns up, so the search over objects and grid points runs at
            // most 2.5 times a second.
            player->nextTap = engine::Time::unscaledTime + 0.4;
            std::optional<Vector2> at;
            const DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
            if (dialogue && !loading && DialogueBot::LineOnScreen(*dialogue)) {
                // A tutorial line goes before the round's own taps. If DialogueBot gives no point,
                // its failure text goes into the shared state, where untilFailure picks it up.
                const DialogueBot::Tap tap = DialogueBot::NextTap(*dialogue, {});
                if (!tap.at) player->failure = tap.failure;
                at = tap.at;
            } else {
                at = NextTap();
            }
            if (at) {
                engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, *at});
                player->release = at;
            }
            return false;
        };
        return action;
    });
    // "play-ho-scene N": a round in scene N (1 to 16) in the current mode,
    // without the level sequence, so a script can visit every scene.
    engine::GameCommands::Register("play-ho-scene", [](const std::vector<std::string>& args) {
        engine::GameCommandAction r;
        int scene = 0;
        // atoi gives 0 for text that does not start with a number, so such input fails the range
        // check below like a missing argument does.
        if (args.size() == 1) scene = std::atoi(args[0].c_str());
        Core* core = Singleton<Core>::Instance();
        if (scene < 1 || scene > static_cast<int>(HOUtilities::SCENE_NAME.size()))
            r.failure = "play-ho-scene takes a scene number from 1 to 16";
        else if (!core)
            r.failure = "no central object";
        else if (core->isLoadingScene)
            r.failure = "a scene is still loading";
        else {
            // Scripts count scenes from 1 and the index from 0: "play-ho-scene 3" sets 2. It has
            // to be set before the load starts.
            HOGameplayManager::HOSceneIdx = scene - 1;
            core->LoadScene(SceneID::HiddenObjectScene, {}, {}, true, false);
        }
        return r;
    });
    engine::GameCommands::Register("tap-wanted", [](const std::vector<std::string>&) {
        engine::GameCommandAction r;
        // One step of what play-round repeats; tapAt stays empty when NextTap would wait.
        r.tapAt = NextTap();
        return r;
    });
#endif
}

}  // namespace HOBot
