/*
 * Shows the objects to remember, as words or pictures, and counts down the time to study them.
 * InitWithData builds the list, "OnWindowOpened" starts the clock, and Update runs it once loading
 * is over. The start button and the end of the countdown both close the window through one latch,
 * and the close message then releases the round's timer and brings in the customers.
 */
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Core.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HOUtilities.h"
#include "hidden_object/windows/HOWindows.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace Windows::HO {

namespace {
// Prefers the number the running round really listed; without a system it falls back on the rule
// for the current level and mode.
int ListedCount() {
    const HOSystem* s = HOSystem::Current();
    return s ? s->listedCount : HOUtilities::GetTotalItems();
}
}  // namespace

void WMemorize::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& a) {
        if (const auto* names = std::any_cast<std::vector<std::string>>(&a)) InitWithData(*names);
    });
    RegisterMessage("OnWindowOpened", [this](const std::any&) {
        counting = true;
        // Five seconds per object, so a list of 10 gives 50 seconds.
        memorizeTimer = float(ListedCount() * 5);
    });
    // The round is resumed here rather than in the button handler, so it happens for a timed close
    // as well as for a tap.
    RegisterMessage("OnWindowClosed", [](const std::any&) {
        if (HiddenObjectSceneController* c = HiddenObjectSceneController::Current()) {
            c->SetTimerPaused(false);
            c->TweenInAllCustomers();
        }
    });
}

// Puts the seconds in place of the first mark in the translated sentence, "X" in English and "XX"
// in other languages. A translation without its mark is shown unchanged.
void WMemorize::WriteTimer(int seconds) {
    std::string text = engine::Localization::Instance().Translate("memorize_info");
    const std::string mark = engine::Localization::Instance().GetLanguage() == "EN" ? "X" : "XX";
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(seconds));
    DialogKit::SetFixedText(memorizeTimerText.Get(), text);
}

// Lays out one child per name at the position the rules give for its index and the list length.
// Without a container or a system no objects are made, but the timer line is still written.
void WMemorize::InitWithData(const std::vector<std::string>& names) {
    engine::GameObject* container = containerTf.Get();
    const HOSystem* system = HOSystem::Current();
    const bool word = HOGameplayManager::HOSearchMode == HOSearchMode::Word;
    const int n = int(names.size());
    for (int i = 0; i < n && container && system; ++i) {
        const engine::Vector2 at = HOPlayRules::MemorizePosition(i, n, word);
        engine::GameObject* o = DialogKit::UiObject("memory objects " + std::to_string(i), container,
                                                    word ? engine::Vector2{200, 50} : engine::Vector2{90, 80},
                                                    at + engine::Vector2{0, -10});
        if (word) {
            // The key depends on the scene and the pack as well as on the name, so the current
            // ones are taken from the system.
            const std::string key = HOUtilities::GetTranslatingKey(names[i], system->currentSceneName, system->currentScenePack);
            engine::Text* t = DialogKit::Label(o, "Text", 22, engine::Color(0.02f, 0.5f, 0.58f, 1));
            DialogKit::SetFixedText(t, engine::Localization::Instance().Translate(key));
        } else {
            const HOObjectRequest* r = system->Request(names[i]);
            // One request can hold several objects; the first one's sprite stands for them. That
            // object must carry a SpriteRenderer, since its sprite is read without a check.
            const HOObject* first = r && !r->items.empty() ? r->items.front().Get() : nullptr;
            auto* image = o->AddComponent<engine::Image>(
                engine::Sprite(first ? first->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite.name : ""));
            image->preserveAspect = true;
        }
    }
    WriteTimer(int(std::ceil(ListedCount() * 5.0)));
}

// The clock stands still until the window has opened, the scene has loaded and the loading screen
// has finished moving away, so the player gets the full time with the list in view.
void WMemorize::Update() {
    Core* core = Singleton<Core>::Instance();
    if (!counting || closing || (core && core->isLoadingScene)) return;
    if (core)
        if (const LoadingController* l = core->loadingController.Get(); l && !l->isDoneTweenOut) return;
    memorizeTimer -= engine::Time::deltaTime;
    refresh -= engine::Time::deltaTime;
    // Rewrites the text about five times a second instead of on each frame. Rounding up shows 5 at
    // 4.3 seconds left, and the lower limit holds the display at 0 between 0 and -1.
    if (refresh <= 0 && memorizeTimer > -1) {
        refresh = 0.2f;
        WriteTimer(std::max(0, int(std::ceil(memorizeTimer))));
    }
    if (memorizeTimer <= -1) {
        // Set before the request: CloseActiveWindow names no window, so repeating it on later
        // frames could close a different one.
        closing = true;
        if (WindowManager* w = WindowManager::Instance()) w->CloseActiveWindow();
    }
}

void WMemorize::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    // A tap after the countdown has already asked for the close still clicks but does nothing
    // more.
    if (name == "start" && !closing) {
        closing = true;
        if (WindowManager* w = WindowManager::Instance()) w->CloseActiveWindow();
    }
}

}  // namespace Windows::HO
