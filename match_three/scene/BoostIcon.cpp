#include "match_three/scene/BoostIcon.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"
#include "ui/WindowManager.h"

namespace match_three {

int BoostIcon::BoostCount() const {
    const engine::Text* t = boostCount.Get();
    if (!t) return 0;
    const std::string& s = t->GetText();
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return (s.empty() || *end != '\0') ? 0 : static_cast<int>(v);
}

void BoostIcon::LockBoost() {
    if (engine::GameObject* lock = gameObject()->Find("Lock")) lock->SetActive(true);
}

void BoostIcon::UnLockBoost() {
    if (engine::GameObject* lock = gameObject()->Find("Lock")) lock->SetActive(false);
}

bool BoostIcon::IsLocked() const {
    const engine::GameObject* lock = gameObject()->Find("Lock");
    return lock && lock->activeSelf();
}

void BoostIcon::UnCheckBoost() {
    if (LevelManager* level = LevelManager::THIS.Get()) level->SetActivatedBoost(nullptr);
}

void BoostIcon::ActivateBoost() {
    LevelManager* level = LevelManager::THIS.Get();
    if (!level || level->gameStatus() != GameState::Playing) return;
    if (level->ActivatedBoost() == this) {
        UnCheckBoost();
        return;
    }
    if (type == BoostType::ExtraMoves && level->usedEnergyBoost) {
        const auto& loc = engine::Localization::Instance();
        if (WindowManager* w = WindowManager::Instance())
            w->ShowInfo(loc.Translate("use_once_per_game"), loc.Translate("info_caps"));
        return;
    }
    if (BoostCount() < 1) return;
    if (type == BoostType::Random_color) {
        if (!level->GetBoard().dragBlocked) level->Shuffle();
        return;
    }
    if (type == BoostType::Packages || type == BoostType::Stripes || type == BoostType::Colorful_bomb) return;
    if (!level->GetBoard().dragBlocked) level->SetActivatedBoost(this);
}

}  // namespace match_three
