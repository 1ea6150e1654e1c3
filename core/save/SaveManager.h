#pragma once
// Owner of the one live player record, of its committed copy (what the file
// holds or is about to hold) and of the save file "playerData.sav" in the
// save folder.
//
// Every subsystem changes the record in place through playerData() and then
// calls SaveGame(true, false, false); the write follows half a second of real
// time after the first request that is not written yet, and holds every
// change made until it runs, so no change waits longer than that. While saving is switched off
// (SaveSwitch.h) a request is held back, not dropped: it is written when
// saving comes back on, or by the pause and quit flush. Everything runs on
// the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/player/PlayerData.h"
#include "engine/core/DateTime.h"

class SaveManager {
public:
    using SavePerformedHandler = std::function<void(const PlayerData& playerData)>;
    using SaveFailedHandler = std::function<void()>;
    using SaveRequestedHandler = std::function<void(bool heldBack)>;

    static constexpr const char* LOCAL_SAVE_TIME_KEY = "local_save_time";
    static constexpr const char* PlayerDataName = "playerData";
    static constexpr float SaveDelaySeconds = 0.5f;

    // The committed copy: a deep copy of the live record taken at the last
    // install or write.
    static inline std::unique_ptr<PlayerData> playerDataNotReversible;
    static inline bool saveFileFound = true;

    // The live record; null when none is installed (then start-up is asked
    // to run first).
    static PlayerData* playerData();

    // Start-up sets the folder (the data folder) before anything loads.
    static void SetSaveFolder(std::filesystem::path folder);
    static const std::filesystem::path& SaveFolder();
    static std::filesystem::path GetSavePath(const std::string& name);

    // Installs the loaded record, or a new one for null; fills in new-game
    // values and grows the lists. Writes nothing.
    static void Init(std::unique_ptr<PlayerData> playerData);

    // forceSaveToCloud is carried along and has no effect.
    static void SaveGame(bool copyFromPlayerData, bool forceSaveToCloud, bool writeImmediately);
    static void WriteSaveGameToDisk(bool copyFromPlayerData, bool forceSaveToCloud);
    // Also true for a request held back while saving is off.
    static bool HasPendingSave();
    // Writes a pending request now, one held back while saving is off too;
    // the pause and quit hooks call it so the last changes are not lost.
    static void FlushPendingSave();
    // The save switch calls it when saving comes back on: a held-back
    // request is scheduled as usual.
    static void OnSaveDataAllowedAgain();

    // The saved record, or null when there is none. A file that does not
    // load is moved aside (never overwritten) and null is returned.
    static std::unique_ptr<PlayerData> LoadGame();
    static bool DoesSaveGameExist(const std::string& name);

    static std::string CompressAndEncodeString(std::string_view text);
    // Throws std::runtime_error for text that is not base64 of a valid wrapper.
    static std::string DecodeAndUncompressString(std::string_view text);

    // Deletes the file, cancels a pending write and drops the live record;
    // Init must run before the record is used again.
    static bool DeleteSaveGame(const std::string& name);
    // The live record becomes a copy of the committed one.
    static void RevertSaveGame();
    // Time of the last write, or never.
    static engine::DateTime GetLocalSaveTime();

    // The device's external-storage folder, or the empty text.
    static std::string GetAndroidExternalStoragePath();

    // Raised after every write with the committed copy.
    static int AddSavePerformed(SavePerformedHandler handler);
    static void RemoveSavePerformed(int token);
    // Raised on every SaveGame request; heldBack while saving is off (a
    // development build's save trace watches it).
    static int AddSaveRequested(SaveRequestedHandler handler);
    static void RemoveSaveRequested(int token);
    // Called on the first write of a run that fails (the file cannot be
    // written, or saving is blocked), so the player can be told; start-up
    // installs it. Later writes keep trying and stay quiet.
    static void SetSaveFailedHandler(SaveFailedHandler handler);

    // New-game values and list growth, run on every install.
    static void SetDefaultPlayerDataValue(PlayerData& playerData);
    static void ModifyLoadedVariables(PlayerData& playerData);
    // Resets the given record in place to a new game, keeping the gems, the
    // counters of rounds and logos, the settings and the login-day fields.
    static void ResetGame(PlayerData& playerData);
    // Converts a record of the previous save layout; throws
    // std::runtime_error when its decor lists are shorter than the catalogue.
    static std::unique_ptr<PlayerData> ReadFromOldPlayerData(std::string_view oldData);

    // Drops the records, any pending write (without writing) and the failure
    // handler (tests).
    static void ResetStateForTests();
};
