/*
 * Feeds the round's countdown once a frame. Update collects the reasons to hold the clock from the
 * hint display, the dialogue, the windows and the loading curtain, hands them to the timer, and
 * refreshes the bar when Tick returns true.
 */
#include "hidden_object/TimerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Core.h"
#include "hidden_object/HODialogue.h"
#include "hidden_object/HOSystem.h"
#include "ui/WindowManager.h"

void TimerManager::Update() {
    HORoundTimer::Holds holds;
    if (const HOSystem* s = HOSystem::Current()) holds.hintRunningInExpress = expressRound && s->totalHintShowing > 0;
    holds.dialogueRunning = HODialogue::CurrentDialogueId() >= 0;
    if (const WindowManager* w = WindowManager::Instance()) holds.windowOpen = w->currentActiveWindow() != nullptr;
    if (Core* core = Singleton<Core>::Instance())
        if (const LoadingController* l = core->loadingController.Get()) holds.curtainUp = !l->isDoneTweenOut;
    if (timer.Tick(engine::Time::deltaTime, holds)) UpdateTimerEffect();
}

void TimerManager::UpdateTimerEffect() {
    // Keeps the division below away from zero; the bar then stays as it was. With 30 of 120 left
    // the fill is 0.25.
    if (timer.totalTime <= 0.01f) return;
    if (engine::Image* f = fill.Get()) f->fillAmount = std::max(0.0f, timer.timeLeft / timer.totalTime);
}
