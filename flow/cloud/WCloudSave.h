#pragma once
// The window that lets the player choose between the local save and a save
// kept in a cloud store: the newest cloud save and up to five dated backups,
// each shown next to the local one. Picking a cloud save installs it through
// a game reset.
//
// The window only consumes the cloud store's four answers (server time, the
// record under a key, the newest save's date, the list of backup keys). A
// store connects through ICloudSaveSource; without one the cloud side stays
// in its loading state.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "flow/cloud/CloudSaveSlots.h"
#include "flow/cloud/PlayerDataView.h"
#include "core/player/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// The answers of one cloud request. A source fills them in, on the main
// thread, and clears the matching running flag.
struct CloudQueries {
    bool serverTimeRunning = true, recordRunning = true, newestDateRunning = true, backupKeysRunning = true;
    std::string serverTimeError, recordError, newestDateError, backupKeysError;
    engine::DateTime serverTime;  // never until known
    engine::DateTime newestDate;  // never until known
    std::shared_ptr<const PlayerData> record;
    std::string backupKeys;  // comma-separated

    bool AnyRunning() const { return serverTimeRunning || recordRunning || newestDateRunning || backupKeysRunning; }
};

class ICloudSaveSource {
public:
    virtual ~ICloudSaveSource() = default;
    // Starts the queries for key (and the backup list when asked); the
    // source keeps the pointer and answers later.
    virtual void Request(const std::string& key, bool withBackups, std::shared_ptr<CloudQueries> queries) = 0;
};

class WCloudSave : public engine::ComponentOf<WCloudSave> {
public:
    static constexpr const char* kTypeName = "WCloudSave";
    static constexpr const char* LastSyncKey = "last_sync_player_data_to_cloud_time";
    static constexpr const char* UnknownTime = "Unknown Time";
    // Shown when the store answers without a record and without an error.
    static constexpr const char* NoSaveKey = "cloud_no_save";
    using ResetGameHandler = std::function<void(std::unique_ptr<PlayerData> record, std::function<void()> afterReset)>;

    WCloudSave() = default;
    WCloudSave(const WCloudSave&) = delete;

    // The cloud store, when one is connected.
    static inline std::shared_ptr<ICloudSaveSource> cloudSource;
    // Installs a record through a reset of the game: Core::ResetGame, or a
    // replacement in tests.
    static ResetGameHandler resetGame;

    engine::Handle<engine::GameObject> cloudSelect;
    engine::Handle<PlayerDataView> cloudView;
    engine::Handle<PlayerDataView> localView;
    std::function<void()> afterLocalChooseAction;
    std::function<void()> beforeReinitAction;
    // The slots "date (0)" to "date (5)" under cloudSelect.
    std::array<engine::Handle<engine::Transform>, CloudSaveSlots::Count> dates;
    std::map<int, std::string> keysDict;
    std::map<int, std::shared_ptr<const PlayerData>> playerDateDicts;
    int lastCloudRequestId = 0;
    bool shouldLoadBackups = false;

    void Start() override;

    engine::Routine LoadDataFromCloud(std::string playerDataKey, bool shouldLoadBackups,
                                      std::function<void(const PlayerData&)> cloudLoadedAction = {});
    void dateClickedHandler(engine::Transform* date);
    // What the development buttons "w/ Backups" and "w/o Backups" do.
    void ShowWithBackups(bool withBackups);

    // The queries of the request running now (null before the first).
    std::shared_ptr<CloudQueries> CurrentQueries() const { return queries; }

private:
    void CloseThen(std::function<void()> action);
    std::function<void()> InstallAction(std::shared_ptr<const PlayerData> record);
    engine::GameObject* SelectChild(const char* name) const;
    void RenderSlots(const CloudQueries& answers);
    void CacheRecord(const std::string& key, const std::shared_ptr<const PlayerData>& record);
    int SlotOf(const engine::Transform* date) const;

    std::shared_ptr<CloudQueries> queries;
};
