#include "core/save/SaveManager.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "core/AppVersion.h"
#include "core/CoreStart.h"
#include "core/SaveSwitch.h"
#include "core/save/SaveFileCodec.h"
#include "engine/core/Events.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tweens.h"

namespace {

struct SaveState {
    std::unique_ptr<PlayerData> live;
    std::filesystem::path folder;
    engine::Handle<engine::Tween> saveDelayedCall;
    bool pendingCopyFromPlayerData = true;
    // A request that came while saving was off (a tutorial line on screen):
    // written once saving is back on, or at pause and quit, so the changes
    // of that time are not lost if the game is killed.
    bool pendingWhileNotAllowed = false;
    // Set when a file that did not load could not be moved aside either;
    // writing would destroy it, so this run does not write.
    bool writeBlocked = false;
    engine::EventChannel<const PlayerData&> savePerformed{"SaveManager.SavePerformed"};
    engine::EventChannel<bool> saveRequested{"SaveManager.SaveRequested"};
    SaveManager::SaveFailedHandler saveFailed;
    bool saveFailureReported = false;
};

SaveState& State() {
    static SaveState state;
    return state;
}

// The preference keys of the language and of the privacy consent.
void DeletePreferencesOfTheRecord() { engine::Preferences::DeleteAllExcept({"language", "passed_gdpr"}); }

// The player hears of a failed write once a run; every later save still tries.
void ReportSaveFailure() {
    SaveState& s = State();
    if (s.saveFailureReported || !s.saveFailed) return;
    s.saveFailureReported = true;
    engine::Invoke("[SaveManager] save failure handler", s.saveFailed);
}

void CancelPending() {
    SaveState& s = State();
    s.pendingWhileNotAllowed = false;
    if (engine::Tween* t = s.saveDelayedCall.Get()) t->Kill(false);
    s.saveDelayedCall.Reset();
}

void LogDevelopment(const std::string& text) {
#ifdef DWELLORY_DEVELOPMENT
    engine::Log::Info(text);
#else
    (void)text;
#endif
}

std::string DamagedSuffix() {
    engine::DateTime now = engine::DateTime::UtcNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return buf;
}

// Moves a file that does not load out of the way, under a name that no write
// ever uses, so the player's data stays recoverable.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& movedTo) {
    std::filesystem::path base = path;
    base += ".damaged-" + DamagedSuffix();
    movedTo = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(movedTo, ec); ++n) {
        movedTo = base;
        movedTo += "-" + std::to_string(n);
    }
    std::filesystem::rename(path, movedTo, ec);
    return !ec;
}

}  // namespace

PlayerData* SaveManager::playerData() {
    if (!State().live) RequestCoreStart();
    return State().live.get();
}

void SaveManager::SetSaveFolder(std::filesystem::path folder) { State().folder = std::move(folder); }
const std::filesystem::path& SaveManager::SaveFolder() { return State().folder; }

std::filesystem::path SaveManager::GetSavePath(const std::string& name) { return State().folder / (name + ".sav"); }

void SaveManager::Init(std::unique_ptr<PlayerData> playerData) {
    SaveState& s = State();
    engine::Log::Info("[SaveManager] Init PlayerData");
    engine::Log::Info(std::string("[SaveManager] PlayerData ") + (playerData ? "PlayerData" : ""));
    if (playerData) {
        if (s.live && s.live->facebookID != playerData->facebookID) {
            engine::Preferences::DeleteAll();
            engine::Preferences::Save();
        }
    } else {
        playerData = std::make_unique<PlayerData>();
        // A missing or damaged save starts a new game, but the language the
        // player chose and the privacy answer belong to the device, not the
        // record (and on a first start the answer was only just given).
        DeletePreferencesOfTheRecord();
        engine::Preferences::Save();
    }
    SetDefaultPlayerDataValue(*playerData);
    ModifyLoadedVariables(*playerData);
    s.live = std::move(playerData);
    playerDataNotReversible = std::make_unique<PlayerData>(*s.live);
}

void SaveManager::SaveGame(bool copyFromPlayerData, bool forceSaveToCloud, bool writeImmediately) {
    SaveState& s = State();
    if (!IsSaveDataAllowed()) {
        s.pendingCopyFromPlayerData = s.pendingWhileNotAllowed ? (s.pendingCopyFromPlayerData || copyFromPlayerData)
                                                               : copyFromPlayerData;
        s.pendingWhileNotAllowed = true;
        s.saveRequested.Raise(true);
        return;
    }
    s.saveRequested.Raise(false);
    if (writeImmediately) {
        CancelPending();
        WriteSaveGameToDisk(copyFromPlayerData, false);
        return;
    }
    // A write already waiting takes this change too, since it copies the
    // record when it runs. Putting it off by another half second on every
    // request would let a steady stream of changes (a find every few tenths
    // of a second in a round) hold every change back until the stream ends,
    // and a crash then would lose all of them.
    if (engine::Tween* t = s.saveDelayedCall.Get(); t && t->IsActive()) {
        s.pendingCopyFromPlayerData = s.pendingCopyFromPlayerData || copyFromPlayerData;
        return;
    }
    s.pendingCopyFromPlayerData = copyFromPlayerData;
    (void)forceSaveToCloud;
    engine::Tween& call = engine::Tweens::DelayedCall(
        SaveDelaySeconds, [] { WriteSaveGameToDisk(State().pendingCopyFromPlayerData, false); }, true);
    call.SetId(engine::TweenId(std::string("global")));
    s.saveDelayedCall = engine::Handle<engine::Tween>(&call);
}

bool SaveManager::HasPendingSave() {
    if (State().pendingWhileNotAllowed) return true;
    engine::Tween* t = State().saveDelayedCall.Get();
    return t && t->IsActive();
}

void SaveManager::OnSaveDataAllowedAgain() {
    SaveState& s = State();
    if (!s.pendingWhileNotAllowed) return;
    SaveGame(s.pendingCopyFromPlayerData, false, false);
}

void SaveManager::FlushPendingSave() {
    if (!HasPendingSave()) return;
    bool copy = State().pendingCopyFromPlayerData;
    CancelPending();
    WriteSaveGameToDisk(copy, false);
}

void SaveManager::WriteSaveGameToDisk(bool copyFromPlayerData, bool /*forceSaveToCloud*/) {
    SaveState& s = State();
    LogDevelopment("[SaveManager] SAVE GAME!!");
    s.saveDelayedCall.Reset();
    s.pendingWhileNotAllowed = false;
    if (!s.live) {
        engine::Log::Warning("[SaveManager] No player record installed; nothing to save");
        return;
    }
    s.live->gameVersion = ApplicationVersion();
    if (copyFromPlayerData || !playerDataNotReversible)
        playerDataNotReversible = std::make_unique<PlayerData>(*s.live);
    if (s.writeBlocked) {
        engine::Log::Error("[SaveManager] Not saving: the save file that failed to load could not be moved aside");
        ReportSaveFailure();
        return;
    }
    std::string error;
    try {
        std::string bytes = SaveFileCodec::EncodeFile(*playerDataNotReversible);
        if (!engine::AtomicFile::Write(GetSavePath(PlayerDataName), bytes, &error)) {
            engine::Log::Error("[SaveManager] Could not write the save file: " + error);
            ReportSaveFailure();
            return;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SaveManager] Could not encode the save: ") + e.what());
        ReportSaveFailure();
        return;
    }
    engine::Preferences::SetString(LOCAL_SAVE_TIME_KEY, engine::DateTime::Now().ToGeneralString());
    engine::Preferences::Save();
    s.savePerformed.Raise(*playerDataNotReversible);
}

std::unique_ptr<PlayerData> SaveManager::LoadGame() {
    const std::filesystem::path path = GetSavePath(PlayerDataName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        LogDevelopment("[SaveManager] Save Game Not Exist");
        return nullptr;
    }
    SaveFileCodec::Decoded decoded;
    if (std::optional<std::string> bytes = engine::AtomicFile::Read(path)) decoded = SaveFileCodec::DecodeFile(*bytes);
    else decoded.error = "the file cannot be read";

    if (!decoded.record) {
        std::filesystem::path movedTo;
        if (MoveAside(path, movedTo)) {
            engine::Log::Error("[SaveManager] Save file does not load (" + decoded.error + "); moved aside as " +
                               movedTo.filename().string() + "; starting without a save");
        } else {
            State().writeBlocked = true;
            engine::Log::Error("[SaveManager] Save file does not load (" + decoded.error +
                               ") and cannot be moved aside; saving is off for this run");
        }
        return nullptr;
    }
    HandOverSavedGameVersion(decoded.record->gameVersion);
    return std::move(decoded.record);
}

bool SaveManager::DoesSaveGameExist(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(GetSavePath(name), ec);
}

std::string SaveManager::CompressAndEncodeString(std::string_view text) { return SaveFileCodec::CompressAndEncode(text); }

std::string SaveManager::DecodeAndUncompressString(std::string_view text) {
    return SaveFileCodec::DecodeAndUncompress(text);
}

bool SaveManager::DeleteSaveGame(const std::string& name) {
    const std::filesystem::path path = GetSavePath(name);
    // A pending write would bring the deleted save back.
    if (name == PlayerDataName) CancelPending();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        engine::Log::Error("[SaveManager] Could not delete " + path.filename().string() + ": " + ec.message());
        return false;
    }
    std::filesystem::remove(engine::AtomicFile::TempPathFor(path), ec);
    State().live.reset();
    return true;
}

void SaveManager::RevertSaveGame() {
    if (playerDataNotReversible) State().live = std::make_unique<PlayerData>(*playerDataNotReversible);
}

engine::DateTime SaveManager::GetLocalSaveTime() {
    if (!engine::Preferences::HasKey(LOCAL_SAVE_TIME_KEY)) return engine::DateTime::MinValue();
    std::optional<engine::DateTime> t =
        engine::DateTime::ParseGeneral(engine::Preferences::GetString(LOCAL_SAVE_TIME_KEY));
    return t ? *t : engine::DateTime::MinValue();
}

std::string SaveManager::GetAndroidExternalStoragePath() {
    std::string path;
    if (const char* env = std::getenv("EXTERNAL_STORAGE")) path = env;
    if (path.empty()) {
        for (const char* candidate : {"/mnt/sdcard", "/sdcard", "/storage/sdcard0", "/storage/sdcard1"}) {
            std::error_code ec;
            if (std::filesystem::exists(candidate, ec)) {
                path = candidate;
                break;
            }
        }
    }
    return path;
}

int SaveManager::AddSavePerformed(SavePerformedHandler handler) {
    return State().savePerformed.Subscribe(std::move(handler));
}

void SaveManager::RemoveSavePerformed(int token) { State().savePerformed.Unsubscribe(token); }

int SaveManager::AddSaveRequested(SaveRequestedHandler handler) {
    return State().saveRequested.Subscribe(std::move(handler));
}

void SaveManager::RemoveSaveRequested(int token) { State().saveRequested.Unsubscribe(token); }

void SaveManager::SetSaveFailedHandler(SaveFailedHandler handler) { State().saveFailed = std::move(handler); }

void SaveManager::ResetStateForTests() {
    CancelPending();
    SaveState& s = State();
    s.live.reset();
    s.writeBlocked = false;
    s.saveFailureReported = false;
    s.saveFailed = nullptr;
    s.savePerformed.Clear();
    s.saveRequested.Clear();
    playerDataNotReversible.reset();
}
