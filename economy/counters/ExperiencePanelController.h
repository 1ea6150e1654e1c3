#pragma once
// The experience bar: a fill bar toward the goal of the current level, the
// level and the player's name, and a slide-out panel with a tooltip. A bar
// that fills blocks input, levels up once no level-up window is open, and
// gives the input block back as it found it.
#include "economy/counters/GlobalPanelController.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class ExperiencePanelController : public GlobalPanelControllerOf<ExperiencePanelController> {
public:
    static constexpr const char* kTypeName = "ExperiencePanelController";
    static constexpr float kFullBarSeconds = 3;
    static constexpr float kPanelShownX = 122;
    static constexpr float kPanelHiddenX = -89;

    ExperiencePanelController() { type = GlobalPanelType::Experience; }

    engine::Handle<engine::Image> fillBar, secondaryFillBar;
    engine::Handle<engine::Text> playerNameText, levelText;
    engine::Handle<engine::GameObject> panelNameExp;
    bool showNameExpPanel = false;
    int expNeeded = 0;
    bool prevBlockInput = false;
    bool shouldSetBlockInput = false;

    void OnEnable() override;
    void Start() override;
    void UpdateValue() override;
    void UpdateValueToActualTotalValue() override;
    void OnUpdateValue() override;
    void OnCompleteUpdateValue() override;
    void TweenIconComplete() override {}

    void OnClick();
    void tweenBar(bool show, const std::string& desc, bool animate);
    void UpdateExpNeeded();
    void UpdateLevelImmediate();
    void onLevelUpWindowClose();

    bool AtLastLevel() const;

protected:
    GlobalPanelBase* OwnCounter() const override;

private:
    engine::Routine LevelUp();
    void ShowLevel();
    void ReleaseInputBlock();
    void AdvanceStoredLevels();
};
