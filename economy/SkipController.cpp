/*
 * Fills a gauge over time and opens the skip window on a click once it is full. Awake picks the
 * fill ratio and connects the button, Start empties the gauge and locks the button, and Update
 * advances the gauge and unlocks it.
 */
#include "economy/SkipController.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "economy/LevelingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "ui/WindowManager.h"

bool SkipGauge::Advance(float scaledDelta) {
    // A ratio of 2 takes twice kSecondsToFill, 0.1 a tenth of it. The ratio check avoids dividing
    // by zero, and min stops the last step from passing 1.
    if (fill < 1 && ratio > 0) fill = std::min(1.0f, fill + scaledDelta / (ratio * SkipController::kSecondsToFill));
    return Full();
}

void SkipController::Awake() {
    button = gameObject()->GetComponent<engine::Button>();
    const PlayerData* record = SaveManager::playerData();
    ratio = record && record->difficultyLevel == 1 ? 2.0f : 1.0f;
    if (Settings::cheatActivate) ratio = 0.1f;
    // The callback holds a handle instead of a bare this, so a click after the component is gone
    // does nothing.
    if (engine::Button* b = button.Get()) b->onClick.Subscribe([self = engine::Handle<SkipController>(this)] {
        if (SkipController* skip = self.Get()) skip->onSkipClick();
    });
}

void SkipController::Start() {
    if (engine::Button* b = button.Get()) b->interactable = false;
    gauge.ratio = ratio;
    // Empty in every scene that carries it.
    gauge.fill = 0;
    if (engine::Image* image = fill.Get()) image->fillAmount = 0;
    if (LevelingManager::levelMode == LevelingManager::LevelMode::Event) gameObject()->SetActive(false);
}

void SkipController::Update() {
    const Core* core = Singleton<Core>::Instance();
    // The gauge stands still while a scene loads, so loading time does not count towards the skip.
    if (core && core->isLoadingScene) return;
    gauge.ratio = ratio;
    const bool full = gauge.Advance(engine::Time::deltaTime);
    if (engine::Image* image = fill.Get()) image->fillAmount = gauge.fill;
    if (full)
        if (engine::Button* b = button.Get()) b->interactable = true;
}

void SkipController::onSkipClick() {
    if (!gauge.Full()) return;
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow("AllScene/WSkipMiniGame");
}
