/*
 * Fills the achievement window once and decides on closing whether the tutorial follows. Start
 * gets finished row views from CurrentRows and passes them to ShowRows, which clones the template
 * row as needed and writes texts, icon, bar and check mark. Row parts are found by object name and
 * a missing part is skipped, so the names must match those the window's builder gives. The closing
 * message leads through TutorialToStart to the startDialogue hook.
 */
#include "economy/windows/WAchievement.h"

#include "content/generated/DialogueEventData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/AchievementsManager.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowController.h"
#include "platform/Analytics.h"
#include "ui/WindowManager.h"

namespace {

void SetText(engine::GameObject* row, std::string_view path, const std::string& value) {
    engine::GameObject* o = row->Find(path);
    engine::Text* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) return;
    // A LocalizedText left enabled could write its own translation over the value.
    if (auto* localized = text->gameObject()->GetComponent<engine::LocalizedText>()) localized->SetEnabled(false);
    text->SetText(value);
}

engine::Image* ImageAt(engine::GameObject* row, std::string_view path) {
    engine::GameObject* o = row->Find(path);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void WAchievement::Awake() { RegisterMessage("OnWindowClosed", &WAchievement::OnWindowClosed); }

std::vector<AchievementRowView> WAchievement::CurrentRows() {
    Core* core = Singleton<Core>::Instance();
    // Used when Core or its manager is missing, so that rows can still be built. It is const and
    // shared by all such calls.
    static const AchievementsManager fallback;
    const AchievementsManager& achievements = core && core->achievementsManager ? *core->achievementsManager : fallback;
    AchievementRowTexts texts;
    texts.format = [](const std::string& key, const std::vector<std::string>& args) {
        return engine::Localization::Instance().Format(key, args);
    };
    texts.addCommas = [](int n) { return Utilities::AddCommas(n); };
    return BuildAchievementRows(achievements, texts);
}

void WAchievement::Start() {
    const std::vector<AchievementRowView> rows = CurrentRows();
    Core* core = Singleton<Core>::Instance();
    for (const AchievementRowView& row : rows)
        engine::Log::Info("[WAchievement] Core.Instance.achievementsManager.GetAchievementProgress(" +
                          std::to_string(row.idx) + "): " +
                          std::to_string(core && core->achievementsManager
                                             ? core->achievementsManager->GetAchievementProgress(row.idx)
                                             : 0));
    ShowRows(rows);
}

void WAchievement::ShowRows(const std::vector<AchievementRowView>& rows) {
    engine::GameObject* first = firstItemInList.Get();
    if (!first) return;
    // Rows are created on the first call only. With three views the first row is kept and cloned
    // twice; a later call with five views fills just those three, and one with two leaves the
    // third as it was.
    if (itemList.empty()) {
        itemList.push_back(first);
        engine::GameObject* parent = contentList ? contentList->gameObject() : first->parent();
        for (size_t i = 1; i < rows.size(); ++i) {
            // The clones are all made before any row is filled, so they copy the untouched
            // template with its empty bar and hidden check mark.
            engine::GameObject* copy = engine::GameObject::Instantiate(*first, parent);
            copy->name = first->name;
            itemList.push_back(copy);
        }
    }
    Core* core = Singleton<Core>::Instance();
    for (size_t i = 0; i < rows.size() && i < itemList.size(); ++i) {
        engine::GameObject* item = itemList[i].Get();
        if (!item) continue;
        const AchievementRowView& row = rows[i];
        SetText(item, "AchievementTitle", row.title);
        SetText(item, "AchievementInfo", row.info);
        SetText(item, "bar/PercentText", row.percentText);
        if (engine::Image* icon = ImageAt(item, "BG/AchievementImageItem")) {
            // The count check comes first because at() throws for a missing key. An unknown name
            // keeps the row's present picture.
            if (core && core->windowAtlas.count(row.sprite)) icon->sprite = core->windowAtlas.at(row.sprite);
            else engine::Log::Warning("[WAchievement] No window sprite " + row.sprite);
        }
        if (engine::Image* fill = ImageAt(item, "bar/bar_fill")) fill->fillAmount = row.fill;
        // A fill of 0.99 still hides the mark; it takes 1.0.
        if (engine::GameObject* check = item->Find("check_icon")) check->SetActive(row.fill >= 1.0f);
    }
}

void WAchievement::OnButtonClick(const std::string& name) {
    if (name != "close") return;
    if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
}

int WAchievement::TutorialToStart() {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return -1;
    const auto& shown = record->dialogueShowed;
    // The list is indexed by dialogue id, so it needs at least 8 entries to answer for id 7. A
    // missing or shorter list counts as not shown yet.
    if (shown && int(shown->size()) > TutorialDialogueId && (*shown)[TutorialDialogueId]) return -1;
    for (const DialogueEventDataRow& row : DialogueEventData::Instance().Rows) {
        if (row.Id_ != TutorialDialogueId) continue;
        // The first row with the id decides; rows after it are not looked at.
        return Utilities::CheckRequirements(record->currentRoom, row.Requirement_) ? row.Id_ : -1;
    }
    return -1;
}

void WAchievement::OnWindowClosed() {
    // Nothing here marks the dialogue as shown, so while its requirements are met each closing
    // starts it again until the save record says otherwise.
    const int dialogue = TutorialToStart();
    if (dialogue < 0) return;
    for (const DialogueEventDataRow& row : DialogueEventData::Instance().Rows)
        if (row.Id_ == dialogue) Analytics::Current().TutorialStart(row.Events_);
    if (startDialogue) startDialogue(dialogue);
}
