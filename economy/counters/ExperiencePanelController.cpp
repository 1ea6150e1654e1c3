/*
 * Shows the current room's experience as a bar and raises the stored level when the bar fills.
 * UpdateValue counts no further than the goal and blocks input if the goal is reached;
 * OnCompleteUpdateValue then starts LevelUp, which waits for open windows, changes and saves the
 * record, releases input and calls UpdateValue for the rest. With 500 stored and goals of 200, 250
 * and 300, the bar fills twice and ends at 50. expNeeded caches the goal and must be refreshed
 * when the room or level changes, since the fill, the label and the block test all read it.
 */
#include "economy/counters/ExperiencePanelController.h"

#include <algorithm>
#include <cmath>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/ExperienceManager.h"
#include "economy/counters/CounterMath.h"
#include "economy/counters/ExperienceLevels.h"
#include "economy/counters/RoomEntry.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "flow/start/Core.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"

namespace {
Core* TheCore() { return Singleton<Core>::Instance(); }
const engine::Localization& Texts() { return engine::Localization::Instance(); }
}  // namespace

GlobalPanelBase* ExperiencePanelController::OwnCounter() const {
    Core* core = TheCore();
    return core ? core->expManager.Get() : nullptr;
}

// False without a record, so OnUpdateValue and UpdateValue test expNeeded as well.
bool ExperiencePanelController::AtLastLevel() const {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return false;
    const int room = record->currentRoom;
    const int level = RoomValue(record->playerLevel, room);
    return ExperienceLevels::IsMaxLevel(room, level);
}

void ExperiencePanelController::UpdateExpNeeded() {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return;
    const int room = record->currentRoom;
    const int level = RoomValue(record->playerLevel, room);
    expNeeded = ExperienceLevels::GoalFor(room, level);
}

// Applies the levels that the stored experience already covers, straight in the record; this path
// neither saves nor calls TriggerLevelUp.
void ExperiencePanelController::AdvanceStoredLevels() {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    const int room = record->currentRoom;
    int32_t* level = RoomEntry(record->playerLevel, room);
    int32_t* experience = RoomEntry(record->experience, room);
    if (level && experience) ExperienceLevels::ApplyLevelUps(room, *level, *experience);
}

void ExperiencePanelController::ShowLevel() {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return;
    const int room = record->currentRoom;
    const int level = RoomValue(record->playerLevel, room);
    if (engine::Text* label = levelText.Get()) label->SetText(std::to_string(level));
}

void ExperiencePanelController::OnEnable() {
    // Set before BaseEnable, which would otherwise look for a child named "Text".
    if (engine::Transform* child = transform()->Find("Panel/Bar Bg/Prestige"))
        text = child->gameObject()->GetComponent<engine::Text>();
    if (GlobalPanelBase* counter = OwnCounter()) {
        engine::Handle<ExperiencePanelController> self(this);
        displayToken = counter->OnDisplayUpdated.Subscribe([self] {
            if (ExperiencePanelController* w = self.Get()) {
                // The goal comes first, because the refresh after it divides by expNeeded.
                w->UpdateExpNeeded();
                w->UpdateValueToActualTotalValue();
                w->OnCompleteUpdateValue();
            }
        });
    }
    // Levels come before the goal, which depends on them, and both before BaseEnable draws the
    // bar.
    if (SaveManager::playerData()) AdvanceStoredLevels();
    UpdateExpNeeded();
    BaseEnable();
}

void ExperiencePanelController::Start() {
    showNameExpPanel = false;
    UpdateExpNeeded();
    ShowLevel();
    if (const PlayerData* record = SaveManager::playerData())
        if (engine::Text* name = playerNameText.Get()) name->SetText(record->playerName.value_or(""));
    // BaseEnable sets this flag when no record was loaded yet.
    if (updateValueOnStart) {
        UpdateValueToActualTotalValue();
        updateValueOnStart = false;
    }
    OnCompleteUpdateValue();
}

void ExperiencePanelController::UpdateValueToActualTotalValue() {
    valueDisplayed = GetTotalValue();
    OnUpdateValue();
    ShowLevel();
}

void ExperiencePanelController::OnUpdateValue() {
    engine::Text* label = text.Get();
    // A goal of 0 also ends here, which keeps the division further down from dividing by zero.
    if (AtLastLevel() || expNeeded <= 0) {
        if (fillBar) fillBar->fillAmount = 1;
        if (secondaryFillBar) secondaryFillBar->fillAmount = 1;
        if (label) label->SetText(Texts().Translate("maxed"));
        return;
    }
    // 50 of 200 gives a fill of 0.25 and the label "50 / 200". The clamp keeps a total above the
    // goal at a full bar.
    const float fill = std::clamp(static_cast<float>(valueDisplayed / expNeeded), 0.0f, 1.0f);
    if (fillBar) fillBar->fillAmount = fill;
    if (secondaryFillBar) secondaryFillBar->fillAmount = fill;
    if (label)
        label->SetText(Utilities::AddCommas(CounterMath::SaturateInt(valueDisplayed)) + " / " +
                       Utilities::AddCommas(expNeeded));
}

void ExperiencePanelController::UpdateValue() {
    const bool stopped = engine::Tweens::Kill(TextTweenId()) > 0;
    double target = std::trunc(GetTotalValue());
    if (expNeeded > 0 && !AtLastLevel() && target >= expNeeded) {
        // Only the first pass saves blockInput. A second UpdateValue during the block would
        // otherwise store true as the old state, and input would stay blocked after
        // ReleaseInputBlock.
        if (!shouldSetBlockInput) {
            if (Core* core = TheCore()) {
                prevBlockInput = core->blockInput;
                core->blockInput = true;
            }
            shouldSetBlockInput = true;
        }
        // With 250 stored and a goal of 200 the bar runs to 200; the other 50 follow after
        // LevelUp.
        target = expNeeded;
    }
    bool tweened = false;
    // A value that fell or stayed the same is shown at once, without a count.
    if (valueDisplayed >= target) {
        valueDisplayed = target;
        OnUpdateValue();
        OnCompleteUpdateValue();
    } else {
        const double steps = CounterMath::Truncate(target - valueDisplayed);
        // A whole bar takes kFullBarSeconds and a part takes its share: 50 steps toward a goal of
        // 200 last 50 * 3 / 200 = 0.75 seconds.
        const float seconds = expNeeded > 0 ? static_cast<float>(steps * kFullBarSeconds / expNeeded) : 0.0f;
        StartNumberTween(target, std::max(seconds, 0.0f), false);
        tweened = true;
    }
    if (isTemporaryWidget && !stopped && tweened) ListGlobalTween();
}

void ExperiencePanelController::OnCompleteUpdateValue() {
    // A bar that filled hands over to the level-up. A temporary bar leaves
    // like any temporary box; a placed bar does nothing more here.
    if (shouldSetBlockInput && expNeeded > 0 && valueDisplayed >= expNeeded) onLevelUpWindowClose();
    else if (isTemporaryWidget) GlobalPanelController::OnCompleteUpdateValue();
}

// Does nothing unless this bar holds the block, so a repeated call cannot overwrite a state that
// other code has set since.
void ExperiencePanelController::ReleaseInputBlock() {
    if (!shouldSetBlockInput) return;
    shouldSetBlockInput = false;
    if (Core* core = TheCore()) core->blockInput = prevBlockInput;
}

void ExperiencePanelController::onLevelUpWindowClose() {
    if (isTemporaryWidget) UnlistGlobalTween();
    // An inactive object gives input back at once instead of starting the routine. The experience
    // stays in the record, where AdvanceStoredLevels looks at it on the next enable.
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUp());
    else ReleaseInputBlock();
}

engine::Routine ExperiencePanelController::LevelUp() {
    // Without a WindowManager there is nothing to wait for and the routine goes on.
    co_await engine::WaitWhile([] {
        WindowManager* windows = WindowManager::Instance();
        return windows && (windows->IsWindowCurrentlyActive("WLevelUp") || windows->IsWindowCurrentlyActive("WOpenPackage"));
    });
    PlayerData* record = SaveManager::playerData();
    int32_t* level = record ? RoomEntry(record->playerLevel, record->currentRoom) : nullptr;
    int32_t* experience = record ? RoomEntry(record->experience, record->currentRoom) : nullptr;
    // Tested afresh, as the record may have changed during the wait. If the test fails no level is
    // added, but input is still released and the bar redrawn.
    if (level && experience && expNeeded > 0 && *experience >= expNeeded && !AtLastLevel()) {
        *experience -= expNeeded;
        const int reached = ++*level;
        if (Core* core = TheCore(); core && core->expManager) core->expManager->TriggerLevelUp(reached);
        SaveManager::SaveGame(true, false, false);
    }
    ShowLevel();
    valueDisplayed = 0;
    if (Core* core = TheCore(); core && core->expManager) expNeeded = core->expManager->GetExpNeeded();
    // Must come before UpdateValue: if the rest fills the next bar too, UpdateValue takes a new
    // block, which a later release would undo.
    ReleaseInputBlock();
    UpdateValue();
}

// Brings the bar up to date without a count: stored levels first, then the goal, then the drawing
// that needs both.
void ExperiencePanelController::UpdateLevelImmediate() {
    AdvanceStoredLevels();
    showNameExpPanel = false;
    ShowLevel();
    if (const PlayerData* record = SaveManager::playerData())
        if (engine::Text* name = playerNameText.Get()) name->SetText(record->playerName.value_or(""));
    UpdateExpNeeded();
    UpdateValueToActualTotalValue();
    OnCompleteUpdateValue();
}

void ExperiencePanelController::OnClick() {
    std::string desc;
    // Below the last level the text gives the experience still missing, 150 when the bar shows 50
    // of 200. It uses the displayed value, so during a count it agrees with the bar.
    if (AtLastLevel()) desc = Texts().Translate("level_cap_reached");
    else
        desc = Texts().Format("exp_bar_info",
                              {std::to_string(expNeeded - CounterMath::SaturateInt(valueDisplayed))});
    showNameExpPanel = !showNameExpPanel;
    tweenBar(showNameExpPanel, desc, true);
}

void ExperiencePanelController::tweenBar(bool show, const std::string& desc, bool animate) {
    Core* core = TheCore();
    TooltipManager* tooltips = core ? core->tooltipManager.Get() : nullptr;
    engine::GameObject* slide = panelNameExp.Get();
    if (!show && tooltips) tooltips->HideTooltipImmediately();
    if (!slide) return;
    engine::Transform* t = slide->transform();
    const float x = show ? kPanelShownX : kPanelHiddenX;
    // This path shows no tooltip, since only the tween's OnComplete opens one.
    if (!animate) {
        t->localPosition.x = x;
        return;
    }
    engine::Handle<engine::Transform> moved(t);
    engine::Handle<ExperiencePanelController> self(this);
    engine::Tweens::To<float>([moved] { return moved ? moved->localPosition.x : 0.0f; },
                              [moved](float v) {
                                  if (engine::Transform* m = moved.Get()) m->localPosition.x = v;
                              },
                              x, 0.5f)
        .SetTarget(engine::ObjectHandle(t))
        .OnComplete([self, show, desc] {
            // The slide takes half a second, so the widget, Core and the tooltip manager are
            // checked again. The tooltip opens only after sliding out, at the fill bar or, without
            // one, at the widget.
            ExperiencePanelController* w = self.Get();
            Core* c = TheCore();
            if (!w || !show || desc.empty() || !c || !c->tooltipManager) return;
            engine::Vector3 at = w->fillBar ? w->fillBar->transform()->position() : w->transform()->position();
            c->tooltipManager->ShowTooltip(Texts().Translate("prestige"), desc, {at.x, at.y}, TooltipArrow::AUTO, 200,
                                           0.3f, 4, TooltipTheme::White);
        });
}
