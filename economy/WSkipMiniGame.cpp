/*
 * Asks the player to confirm skipping a mini-game and holds game time still meanwhile. Start
 * chooses the texts and the look of the yes button from the saved skip count and gems, then stops
 * time; closing or destroying the window starts it again. A confirmed skip takes the price, counts
 * the skip, requests a save and moves on to the next level.
 */
#include "economy/WSkipMiniGame.h"

#include "core/save/SaveManager.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "economy/LevelingManager.h"
#include "economy/SkipController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace {

// Without a record this reads as no skips used, so the window shows the free text, but Skip itself
// stops when there is no record.
int SkipsUsed() {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->skipMinigameCount : 0;
}

int Gems() {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->totalGems : 0;
}

// Takes the gems through the gem counter when it pays out gems, so its
// display follows; otherwise from the record.
void TakeGems(int amount) {
    RegularData gems;
    gems.type = RegularType::Gem;
    gems.amount = amount;
    gems.name = "Gem";
    const RewardHandler* handler = RewardGrants::Find(RegularType::Gem);
    if (handler && handler->subtract) {
        handler->subtract(gems);
        return;
    }
    if (PlayerData* record = SaveManager::playerData()) record->totalGems -= amount;
}

}  // namespace

// With a limit of 3 and one skip used, the text is given 2; from three used onward it asks for
// gems.
std::string WSkipMiniGame::Description(int skipsUsed) {
    const engine::Localization& texts = engine::Localization::Instance();
    if (skipsUsed < SkipController::SKIP_LIMIT)
        return texts.Format("confirm_skip_with_limit", {std::to_string(SkipController::SKIP_LIMIT - skipsUsed)});
    return texts.Translate("confirm_skip_with_gem");
}

std::string WSkipMiniGame::YesCaption(int skipsUsed) {
    const engine::Localization& texts = engine::Localization::Instance();
    if (skipsUsed < SkipController::SKIP_LIMIT) return texts.Translate("yes");
    return texts.Translate("skip") + " " + Utilities::GetIcon("gem") + " -" + std::to_string(SkipController::SKIP_COST);
}

// Two skips used pass with no gems at all; three used need 5 gems, so 4 fail. Start and Skip share
// this rule, which keeps the button's look in step with what a click does.
bool WSkipMiniGame::CanPay(int skipsUsed, int gems) {
    return skipsUsed < SkipController::SKIP_LIMIT || gems >= SkipController::SKIP_COST;
}

void WSkipMiniGame::Awake() {
    RegisterMessage("OnWindowClosed", [this](const std::any&) { RestoreTime(); });
}

void WSkipMiniGame::Start() {
    const int used = SkipsUsed();
    DialogKit::SetFixedText(descText.Get(), Description(used));
    if (engine::Button* yes = yesButton.Get()) {
        DialogKit::SetFixedText(DialogKit::ButtonLabel(yes), YesCaption(used));
        if (!CanPay(used, Gems()))
            if (auto* image = yes->gameObject()->GetComponent<engine::Image>()) {
                const Core* core = Singleton<Core>::Instance();
                const bool atlas = core && core->windowAtlas.count("red_button");
                image->sprite = atlas ? core->windowAtlas.at("red_button") : engine::Sprite("ui_button_red");
            }
    }
    engine::Time::timeScale = 0;
    // Remembers that this window stopped the time, so RestoreTime has something to undo.
    pausedTime = true;
}

void WSkipMiniGame::OnDestroy() {
    // A scene change may take the window away without closing it.
    RestoreTime();
}

// Both the close message and OnDestroy arrive here. The flag lets only the first one act, so the
// second cannot overwrite a time scale set in between. Time returns to 1, whatever it was before.
void WSkipMiniGame::RestoreTime() {
    if (!pausedTime) return;
    pausedTime = false;
    engine::Time::timeScale = 1;
}

void WSkipMiniGame::OnButtonClick(const std::string& name) {
    WindowManager* windows = WindowManager::Instance();
    if (windows) windows->services.PlaySound("button_click");
    if (name == "no" || name == "close") {
        if (windows) windows->CloseActiveWindow();
    } else if (name == "yes") {
        Skip();
    }
}

void WSkipMiniGame::Skip() {
    // A second click on yes would otherwise charge and advance the level twice.
    if (skipped) return;
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    // Read afresh rather than kept from Start, since the record may have changed while the window
    // was open.
    const int used = record->skipMinigameCount;
    if (!CanPay(used, record->totalGems)) return;  // the red button: stays open
    // Set only once payment is possible, so a refused click does not block a later one.
    skipped = true;
    // Compares the count from before this skip: 2 is the last free one, 3 the first that costs
    // gems.
    if (used >= SkipController::SKIP_LIMIT) TakeGems(SkipController::SKIP_COST);
    record->skipMinigameCount = used + 1;
    SaveManager::SaveGame(true, false, false);
    LevelingManager::IncreaseLevelPlayed();
    LevelingManager::PlayNextLevel();
}
