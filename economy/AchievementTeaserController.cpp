/*
 * Drives the teaser strip by copying the slot model's state onto the item objects, where slot
 * number and item index are the same. showAchievement switches the strip on and fills the slot the
 * model picked. Update advances the model, hides the items whose slots came free and switches the
 * strip off when none is busy.
 */
#include "economy/AchievementTeaserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AchievementTeaserController::showAchievement(int idx, int percent) {
    if (engine::GameObject* strip = gameObject()) strip->SetActive(true);
    const double now = engine::Time::unscaledTime;
    const AchievementTeaserSlots::ShowResult shown = slots.Show(idx, percent, now);
    if (shown.kind != AchievementTeaserSlots::ShowKind::Dropped && shown.slot < int(itemList.size()))
        if (AchievementTeaserItem* item = itemList[size_t(shown.slot)].Get()) {
            item->gameObject()->SetActive(true);
            // The per cent is read back from the slot because Show has clamped it to 0..100.
            item->showAchievement(idx, slots.Slot(shown.slot).percent);
        }
    // Placed at once, so a newly taken item starts fully out instead of where it last stood.
    Place(now);
}

void AchievementTeaserController::Update() {
    const double now = engine::Time::unscaledTime;
    for (int freed : slots.Advance(now))
        if (freed < int(itemList.size()))
            if (AchievementTeaserItem* item = itemList[size_t(freed)].Get()) {
                item->isStarting = false;
                item->gameObject()->SetActive(false);
            }
    Place(now);
    if (!slots.AnyBusy())
        if (engine::GameObject* strip = gameObject()) strip->SetActive(false);
}

void AchievementTeaserController::Place(double now) {
    for (int i = 0; i < slots.SlotCount() && i < int(itemList.size()); ++i) {
        AchievementTeaserItem* item = itemList[size_t(i)].Get();
        if (!item) continue;
        auto* rect = item->gameObject()->rectTransform();
        // With restX 0 and slideDistance 200, a slot that is a quarter out stands at x 50.
        rect->anchoredPosition.x = restX + slots.SlideOut(i, now) * slideDistance;
        rect->UpdateLocalPosition();
    }
}
