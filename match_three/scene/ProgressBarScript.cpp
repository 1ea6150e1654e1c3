/*
 * Fills the gauge from the board's match progress on each update and sets two star marks along it.
 * OnEnable empties the bar and calls for the marks again; Update then retries PlaceMarks until it
 * gets through.
 */
#include "match_three/scene/ProgressBarScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "match_three/scene/HudRules.h"
#include "match_three/scene/LevelManager.h"

namespace match_three {

void ProgressBarScript::UpdateDisplay(float value) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

float ProgressBarScript::Fill() const {
    auto* image = gameObject()->GetComponent<engine::Image>();
    return image ? image->fillAmount : 0;
}

void ProgressBarScript::OnEnable() {
    maxWidth = 1;
    UpdateDisplay(0);
    marksPlaced = false;
}

void ProgressBarScript::PlaceMarks() {
    LevelManager* level = LevelManager::THIS.Get();
    engine::GameObject* gauge = gameObject()->parent();
    if (!level || !gauge) return;
    const Board& b = level->GetBoard();
    // Positions are scaled by star3, so zero can't be used; marksPlaced stays false and the next
    // Update tries again.
    if (b.star3 == 0) return;
    const float w = gauge->rectTransform()->sizeDelta.x;
    const int stars[2] = {b.star1, b.star2};
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* mark = gauge->Find("Star " + std::to_string(i + 1))) {
            auto* rt = mark->rectTransform();
            rt->anchoredPosition = {StarMarkX(w, stars[i], b.star3), 0};
            rt->UpdateLocalPosition();
        }
    marksPlaced = true;
}

void ProgressBarScript::Update() {
    LevelManager* level = LevelManager::THIS.Get();
    if (!level) return;
    if (!marksPlaced) PlaceMarks();
    const Board& b = level->GetBoard();
    // Guards the division; at zero the bar keeps its last fill. The casts keep the fraction, so 3
    // of 12 gives 0.25.
    if (b.tilesNeededForDropIngredient > 0)
        UpdateDisplay(static_cast<float>(b.tilesMatchProgress) / static_cast<float>(b.tilesNeededForDropIngredient));
}

}  // namespace match_three
