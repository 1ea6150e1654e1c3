#pragma once
// The sliding achievement teaser on the top-layer canvas. Seam: filled in by its own subsystem later; start-up only adds it.
#include "flow/start/SeamComponent.h"

class AchievementTeaserController : public SeamComponent<AchievementTeaserController> {
public:
    static constexpr const char* kTypeName = "AchievementTeaserController";
};
