/*
 * Runs a booster button. ActivateBoost gathers the level's state and the button's stock, lets
 * DecideBoostPress choose, and carries out the answer. Which booster is active is held by the
 * LevelManager, not here: a press changes it there, and Update compares it with this button each
 * frame to show or hide the "Active" ring.
 */
#include "match_three/scene/BoostIcon.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/BoostAnimation.h"
#include "match_three/scene/LevelManager.h"
#include "ui/WindowManager.h"

namespace match_three {

// The whole text must be a number: strtol stops at the first character it cannot use, and anything
// left over gives 0. So "12" gives 12, while "3x" and the "+" from ShowPlus give 0, which
// DecideBoostPress treats as no stock.
int BoostIcon::BoostCount() const {
    const engine::Text* t = boostCount.Get();
    if (!t) return 0;
    const std::string& s = t->GetText();
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return (s.empty() || *end != '\0') ? 0 : static_cast<int>(v);
}

// Passing false changes nothing: the caller has to write the number back itself to remove the "+".
void BoostIcon::ShowPlus(bool plus) {
    if (plus)
        if (engine::Text* t = boostCount.Get()) t->SetText("+");
}

void BoostIcon::InitBoost() {
    if (LevelManager* level = LevelManager::THIS.Get()) {
        level->BoostColorfullBomb = 0;
        level->BoostPackage = 0;
        level->BoostStriped = 0;
    }
}

void BoostIcon::LockBoost() {
    if (engine::GameObject* lock = gameObject()->Find("Lock")) lock->SetActive(true);
}

void BoostIcon::UnLockBoost() {
    if (engine::GameObject* lock = gameObject()->Find("Lock")) lock->SetActive(false);
}

// A button without a "Lock" child counts as unlocked.
bool BoostIcon::IsLocked() const {
    const engine::GameObject* lock = gameObject()->Find("Lock");
    return lock && lock->activeSelf();
}

void BoostIcon::UnCheckBoost() {
    if (LevelManager* level = LevelManager::THIS.Get()) level->SetActivatedBoost(nullptr);
}

// The first enable is only remembered, even when no level exists yet. On later ones the map state
// clears the check mark, and in other states the button switches itself off again.
void BoostIcon::OnEnable() {
    const bool first = !enabledBefore;
    enabledBefore = true;
    LevelManager* level = LevelManager::THIS.Get();
    if (first || !level || gameObject()->name == "Main Camera") return;
    if (level->gameStatus() == GameState::Map) {
        if (engine::GameObject* check = gameObject()->Find("Indicator/Image/Check")) check->SetActive(false);
    } else {
        // A booster that turns up in the middle of a level is not offered.
        gameObject()->SetActive(false);
    }
}

void BoostIcon::Update() {
    LevelManager* level = LevelManager::THIS.Get();
    if (engine::GameObject* ring = gameObject()->Find("Active")) {
        const bool active = level && level->ActivatedBoost() == this;
        // SetActive is called only on a change, not every frame. Without a level the ring is off.
        if (ring->activeSelf() != active) ring->SetActive(active);
    }
}

void BoostIcon::ActivateBoost() {
    LevelManager* level = LevelManager::THIS.Get();
    if (!level) return;
    BoostPressState state;
    state.playing = level->gameStatus() == GameState::Playing;
    // Compared by identity, so two buttons of the same type do not count as each other's active
    // booster.
    state.isActive = level->ActivatedBoost() == this;
    state.usedEnergyBoost = level->usedEnergyBoost;
    state.stock = BoostCount();
    state.dragBlocked = level->GetBoard().dragBlocked;
    switch (DecideBoostPress(type, state)) {
        case BoostPress::Nothing: break;
        case BoostPress::Uncheck: UnCheckBoost(); break;
        case BoostPress::OncePerLevelInfo: {
            const auto& loc = engine::Localization::Instance();
            if (WindowManager* w = WindowManager::Instance())
                w->ShowInfo(loc.Translate("use_once_per_game"), loc.Translate("info_caps"));
            break;
        }
        case BoostPress::SetCounter: {
            // The kit's pieces that would read these are not in this game.
            const int value = BoostCounterValue(type);
            // Only the counter of this button's type is written; the other two keep their values
            // until InitBoost clears them. A press on Packages sets BoostPackage to 5.
            if (type == BoostType::Packages) level->BoostPackage = value;
            if (type == BoostType::Stripes) level->BoostStriped = value;
            if (type == BoostType::Colorful_bomb) level->BoostColorfullBomb = value;
            break;
        }
        case BoostPress::Shuffle:
            // The shuffle happens right away and the button does not become the active booster.
            // The effect then plays at the centre point {0, 0} of the view's parent, and its end
            // starts the search for runs.
            level->Shuffle();
            if (BoardView* view = level->view.Get()) PlayBoostEffect(view->gameObject()->parent(), type, {0, 0});
            break;
        // From here on isActive is true for this button, so the next press during play answers
        // Uncheck.
        case BoostPress::Activate: level->SetActivatedBoost(this); break;
    }
}

}  // namespace match_three
