#pragma once
// One achievement row of the starred layout: the icon or the lock, a star per
// reached state, the description with its target, and the progress bar with
// "counter / target" until the target is reached. The window of this build
// uses its own rows, so nothing places this component yet; it reads
// PlayerData::achievementState, which nothing raises.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// What a row shows, worked out without drawing.
struct AchievementItemView {
    bool unlocked = false;                   // the icon shows, else the lock
    std::vector<std::string> stars;          // "star_active" / "star_inactive" per star
    std::string desc;                        // the info line with {0} = target
    std::string progressText;
    float sliderValue = 0;
};

struct AchievementItemTexts {
    std::string info;      // the row's info pattern
    std::string complete;  // the translation of "complete"
    std::function<std::string(int)> addCommas;
};

AchievementItemView MakeAchievementItemView(int state, int counter, int target, int starCount,
                                            const AchievementItemTexts& texts);

// "Little Success" -> "little_success": how the atlas names the icons.
std::string AchievementItemSpriteName(const std::string& sprite);

class AchievementItemController : public engine::ComponentOf<AchievementItemController>,
                                  public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "AchievementItemController";

    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> lockImage;
    engine::Handle<engine::Slider> progressSlider;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::GameObject> cheatQuad;
    std::vector<engine::Handle<engine::Image>> starList;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Image> prizeImage;
    engine::Handle<engine::Text> prizeAmount;
    int idx = 0;

    void Init(int idx);
    void UpdateView();
    // Claiming is not part of this build: both stay empty.
    void CheckForAchievementMissingStep() {}
    void onButtonClick(const std::string&) {}
    void OnButtonClick(const std::string& name) override { onButtonClick(name); }
};
