#pragma once
// The sliding achievement teaser on the top-layer canvas. The slot timing is
// AchievementTeaserSlots, run on unscaled time so pauses and scene loads do
// not stop it; each slot's AchievementTeaserItem is placed from it every
// frame (in from the right, hold, out again). The strip is shown while any
// slot is busy.
#include <vector>

#include "economy/AchievementTeaserItem.h"
#include "economy/AchievementTeaserSlots.h"
#include "engine/core/Component.h"

class AchievementTeaserController : public engine::ComponentOf<AchievementTeaserController> {
public:
    static constexpr const char* kTypeName = "AchievementTeaserController";

    // The slots' pictures, in order; as many as the model has slots.
    std::vector<engine::Handle<AchievementTeaserItem>> itemList;
    AchievementTeaserSlots slots{2};
    // Local x of a slot in place, and how far right it slides to be out.
    float restX = 0;
    float slideDistance = 200;

    void showAchievement(int idx, int percent);
    void Update() override;

private:
    void Place(double now);
};
