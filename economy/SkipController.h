#pragma once
// The skip button of a mini-game screen: a gauge that fills over 30 seconds
// of play (60 in challenge play) and then lets the player open the skip
// window. It stands still while the game is paused or a scene loads.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The gauge's rule without the screen.
struct SkipGauge {
    float fill = 0;
    float ratio = 1;
    // Adds scaledDelta / (ratio x 30) up to full; true once full. Clamped, so
    // the last step cannot overshoot and leave the gauge never exactly full.
    bool Advance(float scaledDelta);
    bool Full() const { return fill >= 1; }
};

class SkipController : public engine::ComponentOf<SkipController> {
public:
    static constexpr const char* kTypeName = "SkipController";
    static constexpr int SKIP_LIMIT = 3;  // free skips
    static constexpr int SKIP_COST = 5;   // gems per skip after the free ones
    static constexpr float kSecondsToFill = 30;

    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Button> clickLayer;  // not used
    float ratio = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void onSkipClick();

private:
    SkipGauge gauge;
};
