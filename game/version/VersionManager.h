#pragma once
// The newest and the minimum supported version of the game, from the remote
// settings, and the update reward. A component on the central object; the
// decor scene compares the versions with the running one and marks the
// update reward as due.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/utilities/RegularData.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"

class VersionManager : public engine::ComponentOf<VersionManager> {
public:
    static constexpr const char* kTypeName = "VersionManager";
    static constexpr const char* NewestVersionKey = "newest_version_android";
    static constexpr const char* MinimumVersionKey = "minimum_version_android";
    static constexpr const char* UpdateRewardKey = "update_reward";
    static constexpr const char* UpdateWindow = "AllScene/WUpdate";
    static constexpr const char* UpdateRewardWindow = "AllScene/WUpdateReward";

    // The game version of the save loaded at start; the decor scene reads it
    // and clears it once it has compared it.
    static std::string OnAppOpenedSavedGameVersion();
    static void ClearOnAppOpenedSavedGameVersion();

    static inline bool giveUpdateReward = false;
    static inline bool settingsFetched = false;

    // Empty until the remote settings arrive.
    std::string newestVersion;
    std::string minimumVersion;
    std::function<void()> OnNewestVersionUpdated;

    VersionManager() = default;
    VersionManager(const VersionManager&) = delete;

    void Awake() override;
    void OnDestroy() override;

    void OnSettingsUpdated();
    // Opens the update-reward window when a reward is due and the remote
    // reward text names one.
    void CheckForUpdateReward();

    // value >= version. False when either is no version number: an
    // announcement with a broken minimum version is not shown.
    static bool CheckIfVersionIsPassed(const std::string& value, const std::string& version);
    // value < version, false when either is no version number.
    static bool IsVersionLower(const std::string& value, const std::string& version);

    // The remote version under `key`; the application's version when the
    // settings hold none or a text that is no version number.
    static std::string RemoteVersion(const std::string& key);
    // The remote update reward, split at "|" and parsed; `fallback` when the
    // settings hold none. Empty for "none" and "", and for a text any piece
    // of which does not parse: a broken remote value grants nothing.
    static std::vector<RegularData> RemoteUpdateReward(const std::string& fallback);

    // Registers the templates of the update, update-reward and rate windows
    // (once).
    static void RegisterWindowTemplates();

    // Forgets the per-process flags (tests).
    static void ResetStateForTests();

private:
    engine::EventChannel<>::Token settingsToken = 0;
};
