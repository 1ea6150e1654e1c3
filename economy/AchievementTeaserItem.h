#pragma once
// One slot of the achievement teaser strip: the icon, the name, the bar and
// the per cent of the achievement it shows. The strip's controller moves it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class AchievementTeaserItem : public engine::ComponentOf<AchievementTeaserItem> {
public:
    static constexpr const char* kTypeName = "AchievementTeaserItem";

    bool isStarting = false;
    engine::Handle<engine::Image> achievementIcon;
    engine::Handle<engine::Text> achivementName;
    engine::Handle<engine::Slider> progress;
    engine::Handle<engine::Image> fillImage;
    engine::Handle<engine::Text> progressText;
    int idx = -1;
    int percent = 0;
    int max = -1;

    // Fills the slot's pictures and texts for the achievement at a per cent.
    void showAchievement(int idx, int percent);
};
