/*
 * Runs the choice between the local save and a cloud save. Start wires the slot buttons, renders
 * the local side and starts LoadDataFromCloud, a routine that waits for the source's answers and
 * then fills the cloud side and, if asked, the slots. The slot number ties dates, keysDict and
 * playerDateDicts together: a click finds the key by it and shows the cached record or loads it.
 * Both choices go through CloseThen, and a cloud record then reaches resetGame as a copy.
 * Callbacks hold a Handle to the window and check it, as the window may be gone when they run.
 */
#include "flow/cloud/WCloudSave.h"

#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"

WCloudSave::ResetGameHandler WCloudSave::resetGame = &Core::ResetGame;

namespace {
constexpr engine::Vector2 SizeWithBackups{780, 500};
constexpr engine::Vector2 SizeWithoutBackups{580, 500};

void SetSize(engine::GameObject* window, engine::Vector2 size) {
    if (engine::RectTransform* rect = window->rectTransform()) rect->sizeDelta = size;
}

void SetSlotText(engine::Transform* slot, const std::string& text) {
    engine::GameObject* label = slot ? slot->gameObject()->Find("text") : nullptr;
    if (engine::Text* t = label ? label->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// Reads back the age that RenderSlots wrote on the slot's label; empty when there is no slot or
// label.
std::string SlotText(engine::Transform* slot) {
    engine::GameObject* label = slot ? slot->gameObject()->Find("text") : nullptr;
    engine::Text* t = label ? label->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string();
}
}  // namespace

void WCloudSave::Start() {
    engine::Handle<WCloudSave> self = this;
    for (int i = 0; i < CloudSaveSlots::Count; ++i) {
        engine::GameObject* slot = SelectChild(("date (" + std::to_string(i) + ")").c_str());
        // A missing child leaves a null entry, which SlotOf and RenderSlots both allow for.
        dates[static_cast<std::size_t>(i)] = slot ? slot->transform() : nullptr;
        if (engine::Button* button = slot ? slot->GetComponent<engine::Button>() : nullptr) {
            engine::Handle<engine::Transform> date = slot->transform();
            button->onClick.Clear();
            button->onClick.Subscribe([self, date] {
                if (WCloudSave* window = self.Get()) window->dateClickedHandler(date.Get());
            });
        }
    }

    if (PlayerDataView* local = localView.Get()) {
        std::string timestamp = Utilities::TimeFrom(engine::DateTime::Now(), SaveManager::GetLocalSaveTime());
        if (const PlayerData* record = SaveManager::playerData()) {
            local->RenderData(timestamp, *record, [self] {
                // The action is read from the window at the press, so it can still be set after
                // Start has run.
                if (WCloudSave* window = self.Get()) window->CloseThen(window->afterLocalChooseAction);
            });
        }
    }

    if (shouldLoadBackups) {
        if (engine::GameObject* select = cloudSelect.Get()) select->SetActive(true);
        SetSize(gameObject(), SizeWithBackups);
    }
    StartRoutine(LoadDataFromCloud(CloudSaveSlots::LatestKey, shouldLoadBackups));
}

void WCloudSave::ShowWithBackups(bool withBackups) {
    if (engine::GameObject* select = cloudSelect.Get()) select->SetActive(withBackups);
    SetSize(gameObject(), withBackups ? SizeWithBackups : SizeWithoutBackups);
    // A load that is still waiting is not stopped, but the new request id makes it end without
    // drawing.
    StartRoutine(LoadDataFromCloud(CloudSaveSlots::LatestKey, withBackups));
}

// The key is taken by value because the routine outlives the call: dateClickedHandler passes a
// string held in keysDict, which RenderSlots may clear while this one waits.
engine::Routine WCloudSave::LoadDataFromCloud(std::string key, bool backups,
                                              std::function<void(const PlayerData&)> /*cloudLoadedAction*/) {
    if (PlayerDataView* cloud = cloudView.Get()) cloud->SetState(PlayerDataView::Loading);
    if (backups) {
        if (engine::GameObject* spinner = SelectChild("loading_spinner")) spinner->SetActive(true);
        // Old slots are hidden so that none can be clicked while the list is being replaced.
        for (auto& date : dates)
            if (engine::Transform* slot = date.Get()) slot->gameObject()->SetActive(false);
        if (engine::GameObject* icon = SelectChild("icon")) icon->SetActive(false);
    }

    // Shared with the source, which may still write its answers after the window or this routine
    // is gone.
    auto answers = std::make_shared<CloudQueries>();
    // Without a backup request nobody has to answer this query, so its flag must start false or
    // the wait below might never end.
    answers->backupKeysRunning = backups;
    queries = answers;
    // Marks this load as the newest. If slot 2 is clicked and then slot 3, the loads get ids 5 and
    // 6, say; the first wakes, finds 6 and leaves without touching the view.
    int requestId = ++lastCloudRequestId;
    if (cloudSource) cloudSource->Request(key, backups, answers);

    while (answers->AnyRunning()) co_await engine::NextFrame();
    if (requestId != lastCloudRequestId) co_return;

    // Fetched again after the wait, since the view may have been destroyed in the meantime.
    PlayerDataView* cloud = cloudView.Get();
    if (!cloud) co_return;
    if (answers->recordError.empty() && answers->record) {
        // The age is a difference from the server's clock, so without the server time it stays
        // "Unknown Time".
        bool serverKnown = answers->serverTimeError.empty() && !answers->serverTime.IsMinValue();
        std::string timestamp = UnknownTime;
        // A backup's date is parsed from its key; the latest save needs the separate newest-date
        // answer.
        if (serverKnown && key != CloudSaveSlots::LatestKey) {
            timestamp = Utilities::TimeFrom(answers->serverTime, CloudSaveSlots::TryParseKeyToDate(key));
        } else if (serverKnown && answers->newestDateError.empty() && !answers->newestDate.IsMinValue()) {
            timestamp = Utilities::TimeFrom(answers->serverTime, answers->newestDate);
        }
        CacheRecord(key, answers->record);
        cloud->RenderData(timestamp, *answers->record, InstallAction(answers->record));
    } else {
        // An answer without a record is a failure too, never an empty save
        // to install.
        cloud->ShowMessage(answers->recordError.empty() ? engine::Localization::Instance().Translate(NoSaveKey)
                                                        : answers->recordError);
    }

    if (!backups) co_return;
    if (engine::GameObject* icon = SelectChild("icon")) icon->SetActive(true);
    if (engine::GameObject* spinner = SelectChild("loading_spinner")) spinner->SetActive(false);
    if (!answers->backupKeysError.empty()) {
        cloud->ShowMessage(answers->backupKeysError);
        if (engine::GameObject* icon = SelectChild("icon")) icon->SetActive(false);
        co_return;
    }
    RenderSlots(*answers);
    // RenderSlots has just emptied the cache and rebuilt keysDict, so the record must be stored
    // again under the new slots. On a first load the call above stored nothing, because keysDict
    // was still empty.
    if (answers->recordError.empty() && answers->record) CacheRecord(key, answers->record);
}

void WCloudSave::CacheRecord(const std::string& key, const std::shared_ptr<const PlayerData>& record) {
    // Kept by slot, so choosing the slot again shows it without asking the
    // store once more.
    for (const auto& [slot, slotKey] : keysDict)
        if (slotKey == key) playerDateDicts[slot] = record;
}

void WCloudSave::RenderSlots(const CloudQueries& answers) {
    bool newestKnown = answers.newestDateError.empty() && !answers.newestDate.IsMinValue();
    CloudSaveSlots slots = CloudSaveSlots::Assign(answers.serverTime, newestKnown, answers.backupKeys);
    // Both maps are cleared together, so a cached record can't remain under a slot that now has
    // another key.
    keysDict.clear();
    playerDateDicts.clear();
    for (int i = 0; i < CloudSaveSlots::Count; ++i) {
        engine::Transform* slot = dates[static_cast<std::size_t>(i)].Get();
        if (!slot) {
            if (Settings::developmentBuild)
                engine::Log::Warning("WCloudSave : object might have been destroy when trying to render updates");
            // The remaining slots get no key, so clicks on them do nothing.
            return;
        }
        const std::string& key = slots.keys[static_cast<std::size_t>(i)];
        slot->gameObject()->SetActive(!key.empty());
        if (key.empty()) {
            SetSlotText(slot, "");
            continue;
        }
        // Only slots with a key are entered; dateClickedHandler ignores a slot that is not found
        // here.
        keysDict[i] = key;
        // The latest slot takes its date from the store's answer, the others from their key.
        engine::DateTime date =
            i == CloudSaveSlots::Latest ? answers.newestDate : CloudSaveSlots::TryParseKeyToDate(key);
        SetSlotText(slot, Utilities::TimeFrom(answers.serverTime, date));
    }
}

void WCloudSave::dateClickedHandler(engine::Transform* date) {
    int slot = SlotOf(date);
    auto key = keysDict.find(slot);
    // SlotOf gives -1 for a transform that is not one of the slots.
    if (slot < 0 || key == keysDict.end()) return;
    auto loaded = playerDateDicts.find(slot);
    if (loaded != playerDateDicts.end() && loaded->second) {
        if (PlayerDataView* cloud = cloudView.Get())
            cloud->RenderData(SlotText(date), *loaded->second, InstallAction(loaded->second));
        return;
    }
    // Loaded without backups, so the slots and their keys stay in place and CacheRecord can file
    // the answer under the clicked slot.
    StartRoutine(LoadDataFromCloud(key->second, false));
}

// Returns the press handler for a cloud record. The handler shares ownership of the record, so a
// later clearing of the cache can't take it away.
std::function<void()> WCloudSave::InstallAction(std::shared_ptr<const PlayerData> record) {
    engine::Handle<WCloudSave> self = this;
    return [self, record] {
        WCloudSave* window = self.Get();
        if (!window) return;
        // beforeReinitAction is copied now because the inner action runs on closing, when the
        // window may no longer exist; resetGame is static and needs no window.
        window->CloseThen([before = window->beforeReinitAction, record] {
            if (before) before();
            if (!resetGame) {
                engine::Log::Error("[WCloudSave] No game reset to install the cloud save with");
                return;
            }
            // resetGame takes ownership of a record it may change, while the shared one is const
            // and may still be cached, hence the copy. The sync time is written in the after-reset
            // callback, not before.
            resetGame(std::make_unique<PlayerData>(*record),
                      [] { engine::Preferences::SetString(LastSyncKey, engine::DateTime::Now().ToGeneralString()); });
        });
    };
}

// Hands the action to CloseWindow or, without a controller or manager, runs it at once and leaves
// the window as it is. An empty action is allowed.
void WCloudSave::CloseThen(std::function<void()> action) {
    WindowController* controller = gameObject()->GetComponent<WindowController>();
    // A window shown outside the stack has nobody to run the close action.
    if (controller && (controller->manager.Get() || WindowManager::Instance())) {
        controller->CloseWindow(true, true, [action] {
            if (action) action();
        });
    } else if (action) {
        action();
    }
}

engine::GameObject* WCloudSave::SelectChild(const char* name) const {
    engine::GameObject* select = cloudSelect.Get();
    return select ? select->Find(name) : nullptr;
}

int WCloudSave::SlotOf(const engine::Transform* date) const {
    // The test for a null date matters: a slot whose object is gone also reads as null and would
    // otherwise match it.
    for (int i = 0; i < CloudSaveSlots::Count; ++i)
        if (date && dates[static_cast<std::size_t>(i)].Get() == date) return i;
    return -1;
}
