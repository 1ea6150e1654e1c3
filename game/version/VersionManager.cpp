/*
 * Reads the versions and the update reward from the remote settings and compares version texts.
 * Awake subscribes to updates, and each delivery refreshes both version fields before
 * OnNewestVersionUpdated is called. The static flags outlive a single manager: settingsFetched
 * spares a later one the fetch, and giveUpdateReward holds a due reward until CheckForUpdateReward
 * uses it up.
 */
#include "game/version/VersionManager.h"

#include <exception>

#include "core/AppVersion.h"
#include "flow/start/StartJournal.h"
#include "flow/start/Settings.h"
#include "game/version/VersionNumber.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "platform/RemoteSettings.h"
#include "ui/WindowManager.h"

// An absent saved version reads as an empty string.
std::string VersionManager::OnAppOpenedSavedGameVersion() { return SavedGameVersionAtOpen().value_or(""); }

void VersionManager::ClearOnAppOpenedSavedGameVersion() { HandOverSavedGameVersion(std::nullopt); }

void VersionManager::Awake() {
    // Start-up's order check reads the journal of what it created.
    StartJournal::Record(kTypeName);
    RegisterWindowTemplates();
    // Subscribed before the fetch, so an answer that comes at once is not missed. The listener
    // captures this, which is why OnDestroy must unsubscribe.
    settingsToken = RemoteSettings::Current().OnUpdated.Subscribe([this] { OnSettingsUpdated(); });
    // A manager made after the first delivery reads what is there; the first
    // one asks for the values, as the engine does once at start.
    if (settingsFetched)
        OnSettingsUpdated();
    else
        RemoteSettings::Current().Fetch();
}

void VersionManager::OnDestroy() {
    if (settingsToken) RemoteSettings::Current().OnUpdated.Unsubscribe(settingsToken);
    settingsToken = 0;
}

void VersionManager::OnSettingsUpdated() {
    settingsFetched = true;
    newestVersion = RemoteVersion(NewestVersionKey);
    minimumVersion = RemoteVersion(MinimumVersionKey);
    if (Settings::developmentBuild) engine::Log::Info("[VersionManager] Newest version in server: " + newestVersion);
    if (OnNewestVersionUpdated) OnNewestVersionUpdated();
}

void VersionManager::CheckForUpdateReward() {
    if (!giveUpdateReward) return;
    // Cleared before the reward is looked at, so the due mark is used up even when there is no
    // reward to show.
    giveUpdateReward = false;
    if (RemoteUpdateReward("").empty()) return;
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow(UpdateRewardWindow, {}, false);
}

bool VersionManager::CheckIfVersionIsPassed(const std::string& value, const std::string& version) {
    auto a = ParseVersionNumber(value);
    auto b = ParseVersionNumber(version);
    // Parts compare as numbers: "1.10" passes "1.9" because 10 > 9, though as text it would sort
    // lower.
    return a && b && CompareVersionNumbers(*a, *b) >= 0;
}

bool VersionManager::IsVersionLower(const std::string& value, const std::string& version) {
    auto a = ParseVersionNumber(value);
    auto b = ParseVersionNumber(version);
    // Not simply the opposite of CheckIfVersionIsPassed: with an unreadable version both return
    // false.
    return a && b && CompareVersionNumbers(*a, *b) < 0;
}

std::string VersionManager::RemoteVersion(const std::string& key) {
    const std::string own = engine::Application::Current().Version();
    auto remote = RemoteSettings::Current().Find(key);
    // Falling back to the running version makes the comparison come out equal, so a missing
    // setting does not announce an update.
    if (!remote) return own;
    if (!ParseVersionNumber(*remote)) {
        engine::Log::Warning("[VersionManager] Remote " + key + " is no version number; using " + own);
        return own;
    }
    return *remote;
}

std::vector<RegularData> VersionManager::RemoteUpdateReward(const std::string& fallback) {
    const std::string text = RemoteSettings::Current().GetString(UpdateRewardKey, fallback);
    if (text.empty() || text == "none") return {};
    std::vector<std::string> pieces;
    // "a|b" gives "a" and then "b"; the last piece has no bar after it and ends the loop. Empty
    // pieces are kept, so "a|" gives "a" and "".
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The pieces are parsed in one call, so an exception from any of them drops the whole reward.
    try {
        return Utilities::ParseRegular(pieces, ParseRegularFormat::NormalWithAmount);
    } catch (const std::exception& e) {
        engine::Log::Warning("[VersionManager] Remote update_reward \"" + text + "\" does not parse (" + e.what() +
                             "); no reward");
        return {};
    }
}

void VersionManager::ResetStateForTests() {
    giveUpdateReward = false;
    settingsFetched = false;
}
