#include "economy/AchievementTeaserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AchievementTeaserController::showAchievement(int idx, int percent) {
    if (engine::GameObject* strip = gameObject()) strip->SetActive(true);
    itemList.Show(idx, percent, engine::Time::unscaledTime);
}

void AchievementTeaserController::Update() {
    itemList.Advance(engine::Time::unscaledTime);
    if (!itemList.AnyBusy())
        if (engine::GameObject* strip = gameObject()) strip->SetActive(false);
}
