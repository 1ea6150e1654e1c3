#pragma once
// The house compares the running game with the newest version on the server
// once per run: older, it offers the update; otherwise, when the loaded save
// came from an older game, the update reward is due. The versions and the
// reward flag belong to the game's version manager, which sits above the
// house; it connects these calls at start-up.
#include <functional>
#include <string>

struct DecorVersionSource {
    std::function<std::string()> newestVersion;       // empty until the server answered
    std::function<std::string()> savedGameVersion;    // the game version of the save loaded at start
    std::function<void()> clearSavedGameVersion;
    // value < version; false when either is no version number.
    std::function<bool(const std::string& value, const std::string& version)> isVersionLower;
    std::function<void()> giveUpdateReward;

    // The one the game connected (empty calls until then).
    static DecorVersionSource& Installed();
};

enum class NewVersionCheck {
    Skipped,          // already checked, no newest version yet, or a dialogue shows
    UpdateAvailable,  // the running game is older: the update window is due
    Newest,           // nothing to do
    UpdateRewarded,   // the save came from an older game: the reward flag is set
};

// One check; sets alreadyChecked unless it was skipped. Texts that are no
// version number compare as not older, so a broken server value offers no
// update and grants no reward.
NewVersionCheck CheckForNewVersion(const DecorVersionSource& source, const std::string& appVersion,
                                   bool dialogueShowing, bool& alreadyChecked);
