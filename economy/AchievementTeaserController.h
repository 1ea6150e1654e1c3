#pragma once
// The sliding achievement teaser on the top-layer canvas. The slot timing is
// AchievementTeaserSlots, run on unscaled time so pauses and scene loads do
// not stop it; the strip is shown while any slot is busy. The slots' own
// pictures come with the teaser's visuals.
#include "economy/AchievementTeaserSlots.h"
#include "engine/core/Component.h"

class AchievementTeaserController : public engine::ComponentOf<AchievementTeaserController> {
public:
    static constexpr const char* kTypeName = "AchievementTeaserController";

    AchievementTeaserSlots itemList{2};

    void showAchievement(int idx, int percent);
    void Update() override;
};
