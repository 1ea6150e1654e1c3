/*
 * Keeps a text of the level display up to date. Each frame Update takes the object's name, has
 * TextFor turn it into a string from the board, and writes that to the Text beside it. "Total
 * Text" is handled in Update itself, because it needs the translated prefix that Start stored in
 * totalText.
 */
#include "match_three/scene/Counter_.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "match_three/board/Board.h"
#include "match_three/kit/KitLives.h"
#include "match_three/scene/HudRules.h"
#include "match_three/scene/LevelManager.h"

namespace match_three {

std::string Counter_::TextFor(const std::string& name, const Board& b, bool playing, bool* red) {
    // Cleared first, so names other than "Energy Limit" report false whatever the caller passed
    // in.
    if (red) *red = false;
    if (name == "Score") return std::to_string(b.Score);
    if (name == "Energy Limit") {
        const LimitDisplay d = EnergyLimitDisplay(b.Limit, b.limitType, playing);
        if (red) *red = d.red;
        return d.text;
    }
    if (name == "TargetBlocks") return "x" + std::to_string(b.targetBlocks);
    if (name.rfind("TargetIngr", 0) == 0 && name.size() > 10) {
        // "TargetIngr" has ten letters, so index 10 is the digit after it: "TargetIngr2" gives '2'
        // - '1' = 1, the second slot. The size check above keeps the index valid, and a character
        // outside the slots gives an empty string.
        const int slot = name[10] - '1';
        if (slot < 0 || slot >= kGoalSlots) return {};
        const auto& counts = b.ingredientModeNoTarget ? b.ingredientCountNoTarget : b.ingrCountTarget;
        return "x" + std::to_string(counts[static_cast<size_t>(slot)]);
    }
    if (name == "TargetScore") return std::to_string(b.star1);
    // The kit's lives and gems, apart from this game's economy.
    if (name == "Lifes") return std::to_string(InitScript::GetLife());
    if (name == "Gems") return std::to_string(InitScript::Gems);
    return {};
}

void Counter_::OnEnable() {
    lastTime = 0;
    alert = false;
}

void Counter_::Start() { totalText = engine::Localization::Instance().Translate("Total") + " : "; }

void Counter_::Update() {
    LevelManager* level = LevelManager::THIS.Get();
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!level || !text) return;
    const Board& b = level->GetBoard();
    const std::string& name = gameObject()->name;
    if (name == "Total Text") {
        text->SetText(totalText + std::to_string(b.ingredientCountNoTarget[0] + b.ingredientCountNoTarget[1] +
                                                 b.ingredientCountNoTarget[2]));
        return;
    }
    bool red = false;
    std::string value = TextFor(name, b, level->gameStatus() == GameState::Playing, &red);
    // An empty value means an unknown name, and the text then keeps what it already shows.
    if (value.empty()) return;
    text->SetText(value);
    if (name == "Energy Limit") {
        // Red can come with either kind of limit, but alert is raised only for moves.
        alert = red && b.limitType == LIMIT::MOVES;
        text->color = red ? engine::Color(0.84705883f, 0, 0, 1) : engine::Color::White();
        // Written every frame, so a scale set on this object elsewhere does not last; time limits
        // are drawn at 0.68 of full size.
        const float scale = b.limitType == LIMIT::TIME ? 0.68f : 1.0f;
        gameObject()->transform()->localScale = {scale, scale, 1};
    }
}

}  // namespace match_three
