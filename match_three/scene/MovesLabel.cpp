/*
 * Picks the counter's icon from the level's limit type and hides objects meant for another type.
 */
#include "match_three/scene/MovesLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "match_three/scene/LevelManager.h"

namespace match_three {

int MovesLabelIndex(LIMIT limitType, std::size_t spriteCount) {
    const int index = limitType == LIMIT::TIME ? 1 : 0;
    // With a single sprite, TIME gives index 1, 1 < 1 fails and -1 comes back.
    return static_cast<std::size_t>(index) < spriteCount ? index : -1;
}

void MovesLabel::Show() {
    LevelManager* level = LevelManager::THIS.Get();
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!level || !image) return;
    const int index = MovesLabelIndex(level->GetBoard().limitType, sprites.size());
    if (index >= 0) image->sprite = sprites[static_cast<std::size_t>(index)];
}

// Checked once; without a level the object stays as it is.
void LimitKindOnly::Start() {
    LevelManager* level = LevelManager::THIS.Get();
    if (level && level->GetBoard().limitType != shownOn) gameObject()->SetActive(false);
}

}  // namespace match_three
