#pragma once
// The achievement window ("AllScene/WAchievement"): one row per achievement
// with its icon, title, info line, progress bar, per cent and check mark.
// It fills itself once when it starts and does not follow the counters while
// it is open. Closing it may start the achievements tutorial.
#include <functional>
#include <string>
#include <vector>

#include "economy/AchievementRows.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class WAchievement : public engine::ComponentOf<WAchievement>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WAchievement";

    // The dialogue event of the achievements tutorial.
    static constexpr int TutorialDialogueId = 7;

    // Starts a dialogue event by its id; start-up connects the dialogue
    // player. Empty: closing starts nothing.
    static inline std::function<void(int dialogueId)> startDialogue;

    engine::Handle<engine::GameObject> firstItemInList;
    engine::Handle<engine::Transform> contentList;
    std::vector<engine::Handle<engine::GameObject>> itemList;

    void Awake() override;
    void Start() override;
    void OnButtonClick(const std::string& name) override;

    // Fills (and on the first call creates) the rows from the views.
    void ShowRows(const std::vector<AchievementRowView>& rows);
    // The rows of the current record in the player's language.
    static std::vector<AchievementRowView> CurrentRows();
    // The tutorial row to start on closing, or -1: dialogue 7 not yet shown
    // and its requirements met.
    static int TutorialToStart();

private:
    void OnWindowClosed();
};
