// The house's once-per-run version check, with the version manager's own
// comparison of dotted numbers.
#include <gtest/gtest.h>

#include "decor/scene/DecorVersionCheck.h"
#include "engine/core/Log.h"
#include "game/version/VersionManager.h"

namespace {

// Holds the version texts in memory and notes which actions the check takes, so a test can tell an
// update that is offered from one that is rewarded.
struct Versions {
    std::string newest;
    std::string saved;
    bool rewardGiven = false;
    bool savedCleared = false;

    // The callbacks keep a pointer to this object, so it must outlive the source and stay where it
    // is.
    DecorVersionSource Source() {
        DecorVersionSource source;
        source.newestVersion = [this] { return newest; };
        source.savedGameVersion = [this] { return saved; };
        source.clearSavedGameVersion = [this] {
            savedCleared = true;
            saved.clear();
        };
        source.isVersionLower = [](const std::string& a, const std::string& b) {
            return VersionManager::IsVersionLower(a, b);
        };
        source.giveUpdateReward = [this] { rewardGiven = true; };
        return source;
    }
};

struct Case {
    const char* app;
    const char* newest;
    const char* saved;
    NewVersionCheck result;
};

TEST(DecorVersionCheck, ComparesDottedNumbersAndRewardsAnUpdatedSave) {
    // The echo is off while the table runs. The checks below do not leave the function when they
    // fail, so the last line switches it on again.
    engine::Log::SetEcho(false);
    using R = NewVersionCheck;
    // The app is compared with the newest version first, then the save with the app. For 1.9, 1.10
    // and 1.0 the update wins although the save is older too. For 1.2.0, 1.2.0 and 1.1.9 the app
    // is up to date, so the older save earns the reward.
    const Case table[] = {
        {"1.2.0", "1.3.0", "", R::UpdateAvailable},
        {"1.9", "1.10", "1.0", R::UpdateAvailable},  // numbers, not letters: 9 < 10
        {"1.10", "1.9", "", R::Newest},
        {"1.2.0", "1.2.0", "", R::Newest},
        {"1.2.0", "1.2.0", "1.2.0", R::Newest},
        {"1.2.0", "1.2.0", "1.1.9", R::UpdateRewarded},
        {"2.0.0.1", "2.0", "2.0.0.0", R::UpdateRewarded},
        {"1.2.0", "1.1", "1.3", R::Newest},  // a save from a newer game earns nothing
        // Texts that are no version number never compare as older.
        {"1.2.0", "latest", "", R::Newest},
        {"1.2.0", "1..3", "0.9", R::UpdateRewarded},
        {"1.2.0", "1.2.0", "garbage", R::Newest},
        {"1.2.0", "99999999999999.0", "", R::Newest},
        {"", "1.0", "0.1", R::Newest},
        {"1.2.0", "", "1.0", R::Skipped},  // the server has not answered yet
    };
    for (const Case& row : table) {
        Versions versions{row.newest, row.saved};
        bool checked = false;
        EXPECT_EQ(CheckForNewVersion(versions.Source(), row.app, false, checked), row.result)
            << row.app << " against newest " << row.newest << ", save " << row.saved;
        // The flag is set by every outcome except Skipped, so a skipped check can be tried again
        // later in the run.
        EXPECT_EQ(checked, row.result != R::Skipped) << row.app << " / " << row.newest;
        EXPECT_EQ(versions.rewardGiven, row.result == R::UpdateRewarded) << row.app << " / " << row.saved;
        // Reward and clearing go together. An empty save gives Newest in the table, so the same
        // update is not rewarded twice.
        EXPECT_EQ(versions.savedCleared, row.result == R::UpdateRewarded) << row.app << " / " << row.saved;
    }
    engine::Log::SetEcho(true);
}

TEST(DecorVersionCheck, RunsOncePerRunAndWaitsForTheDialogue) {
    Versions versions{"1.3", "1.0"};
    const DecorVersionSource source = versions.Source();
    bool checked = false;
    // A running dialogue skips the check without setting the flag, which is why the next call
    // still does the full comparison. The third is skipped because the flag is set by then.
    EXPECT_EQ(CheckForNewVersion(source, "1.2", true, checked), NewVersionCheck::Skipped);
    EXPECT_FALSE(checked);
    EXPECT_EQ(CheckForNewVersion(source, "1.2", false, checked), NewVersionCheck::UpdateAvailable);
    EXPECT_EQ(CheckForNewVersion(source, "1.2", false, checked), NewVersionCheck::Skipped);
    // Offering the update leaves the reward for a later run.
    EXPECT_FALSE(versions.rewardGiven);
    EXPECT_EQ(versions.saved, "1.0");
}

TEST(DecorVersionCheck, UnconnectedSourceSkips) {
    bool checked = false;
    // None of the callbacks is set here, so the check has to notice that before it calls one.
    EXPECT_EQ(CheckForNewVersion(DecorVersionSource{}, "1.0", false, checked), NewVersionCheck::Skipped);
}

}  // namespace
