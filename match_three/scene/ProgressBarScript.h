#pragma once
// The drop gauge: how many pieces are still to go before the next stamp
// drops in, with two star marks at the level's first two score thresholds.
#include "engine/core/Component.h"

namespace match_three {

class ProgressBarScript : public engine::ComponentOf<ProgressBarScript> {
public:
    static constexpr const char* kTypeName = "ProgressBarScript";
    float maxWidth = 1;

    // Fill = value clamped to 0..1.
    void UpdateDisplay(float value);
    float Fill() const;

    void OnEnable() override;
    void Update() override;

private:
    bool marksPlaced = false;
    void PlaceMarks();
};

}  // namespace match_three
