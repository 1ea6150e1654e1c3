/*
 * Drives the window that offers a choice between the local save and the cloud save. Opening it
 * puts a request into the source, and a test plays the cloud by filling in the queries of that
 * request and running frames until the window has taken them up. View with false gives the local
 * side, with true the cloud side. What a choice leads to is read from the journal, which lists the
 * callbacks in order, and from the installed record.
 */
#include <gtest/gtest.h>

#include "CloudWindowFixture.h"

namespace {

TEST_F(CloudSaveWindowTest, ShowsTheLocalSaveAndWaitsForTheCloud) {
    WCloudSave* window = Open();
    engine::GameObject* local = View(window, false);
    // The expected text comes from the same helper for a save two hours old, so the test checks
    // the time shown and not its wording.
    EXPECT_EQ(TextAt(local, "txtTimestamp"), Utilities::TimeFrom(engine::DateTime::Now(), Now.AddHours(-2)));
    EXPECT_EQ(TextAt(local, "Money/txtMoney"), "1,234.00");
    EXPECT_EQ(TextAt(local, "Gem/txtGem"), "56");
    EXPECT_EQ(TextAt(local, "Room/currentRoom"), "FrontPorch");
    EXPECT_EQ(TextAt(local, "Room/roomLevelBG/roomLevelText"), "4");
    EXPECT_EQ(TextAt(local, "Decors/txtDecors"), "3 Decor(s)");
    EXPECT_EQ(TextAt(local, "GameLevel/txtGameLevel"), "Level 17");
    EXPECT_TRUE(Shown(local, "btnUse"));
    EXPECT_FALSE(Shown(local, "loadingSpinner"));

    // Nothing answers: the cloud side keeps loading, without backups.
    ASSERT_EQ(source->requests.size(), 1u);
    // Opening asks for the latest save alone. The backup list is fetched only through
    // ShowWithBackups.
    EXPECT_EQ(source->requests[0].key, "playerData_latest");
    EXPECT_FALSE(source->requests[0].withBackups);
    // Time passes with no answer, which must neither end the loading state nor reveal parts of the
    // cloud view.
    Seconds(2);
    engine::GameObject* cloud = View(window, true);
    EXPECT_TRUE(Shown(cloud, "loadingSpinner"));
    for (const char* part : {"Money", "Gem", "Room", "Decors", "GameLevel", "btnUse", "txtTimestamp", "txtMessage"})
        EXPECT_FALSE(Shown(cloud, part)) << part;
    EXPECT_FALSE(window->cloudSelect->activeSelf());
    // The narrow width goes with the hidden slot list; with backups the window is 780 wide.
    EXPECT_EQ(window->gameObject()->rectTransform()->sizeDelta.x, 580);

    Press(local, "btnUse");
    // The choice is reported only once the window has closed, so the journal must still be empty
    // right after the press.
    EXPECT_TRUE(journal.empty());  // after the close animation
    Seconds(1);
    EXPECT_EQ(journal, std::vector<std::string>{"afterLocalChoose"});
    EXPECT_FALSE(manager->IsWindowCurrentlyActive("WCloudSave"));
    // Keeping the local save must not install a record.
    EXPECT_FALSE(installed);
}

TEST_F(CloudSaveWindowTest, PickingTheCloudSaveInstallsItThroughAReset) {
    WCloudSave* window = Open();
    Answer(*source->requests[0].queries, Now, Now.AddMinutes(-30), CloudRecord(999));
    // The window picks up answers while frames run, so nothing has changed on screen until then.
    Frames(2);
    engine::GameObject* cloud = View(window, true);
    EXPECT_EQ(TextAt(cloud, "txtTimestamp"), Utilities::TimeFrom(Now, Now.AddMinutes(-30)));
    EXPECT_EQ(TextAt(cloud, "Money/txtMoney"), "999.00");
    EXPECT_EQ(TextAt(cloud, "GameLevel/txtGameLevel"), "Level 40");
    EXPECT_FALSE(Shown(cloud, "loadingSpinner"));

    Press(cloud, "btnUse");
    Seconds(1);
    // Comparing the whole journal also proves that the callback for a local choice did not run.
    EXPECT_EQ(journal, std::vector<std::string>{"beforeReinit"});
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->totalCoins, 999);
    // The sync time is not written when the record is installed. It appears only when the stored
    // afterReset callback runs, which the test calls by hand.
    EXPECT_FALSE(engine::Preferences::HasKey(WCloudSave::LastSyncKey));
    ASSERT_TRUE(afterReset);
    afterReset();
    EXPECT_EQ(engine::Preferences::GetString(WCloudSave::LastSyncKey), engine::DateTime::Now().ToGeneralString());
}

TEST_F(CloudSaveWindowTest, FailedAnswersShowUnknownTimeOrTheError) {
    struct Case {
        const char* what;
        std::function<void(CloudQueries&)> answer;
        std::string timestamp;  // empty: a message instead
        std::string message;
    };
    const engine::DateTime newest = Now.AddDays(-3);
    const Case cases[] = {
        {"all known", [&](CloudQueries& q) { Answer(q, Now, newest, CloudRecord(1)); },
         Utilities::TimeFrom(Now, newest), ""},
        {"server time failed",
         [&](CloudQueries& q) {
             // The answer is filled in completely first and the error is added on top, so the
             // error must win even though a valid server time is present.
             Answer(q, Now, newest, CloudRecord(1));
             q.serverTimeError = "no clock";
         },
         "Unknown Time", ""},
        {"server time never", [&](CloudQueries& q) { Answer(q, {}, newest, CloudRecord(1)); }, "Unknown Time", ""},
        {"newest date failed",
         [&](CloudQueries& q) {
             Answer(q, Now, newest, CloudRecord(1));
             q.newestDateError = "no date";
         },
         "Unknown Time", ""},
        {"record failed",
         [&](CloudQueries& q) {
             // The error text of a failed record is shown as it is. The next case has neither
             // record nor error and falls back to the translated no-save message.
             Answer(q, Now, newest, nullptr);
             q.recordError = "Network unreachable";
         },
         "", "Network unreachable"},
        {"no record, no error", [&](CloudQueries& q) { Answer(q, Now, newest, nullptr); }, "",
         engine::Localization::Instance().Translate(WCloudSave::NoSaveKey)},
    };
    for (const Case& c : cases) {
        // Emptied before Open, so that index 0 is the request of this round's window and not one
        // from the case before.
        source->requests.clear();
        WCloudSave* window = Open();
        c.answer(*source->requests.at(0).queries);
        Frames(2);
        engine::GameObject* cloud = View(window, true);
        EXPECT_FALSE(Shown(cloud, "loadingSpinner")) << c.what;
        // A missing record hides the use button, since there is nothing to install. An unknown
        // time alone still leaves the save usable.
        if (c.timestamp.empty()) {
            EXPECT_TRUE(Shown(cloud, "txtMessage")) << c.what;
            EXPECT_EQ(TextAt(cloud, "txtMessage"), c.message) << c.what;
            EXPECT_FALSE(Shown(cloud, "btnUse")) << c.what;
        } else {
            EXPECT_EQ(TextAt(cloud, "txtTimestamp"), c.timestamp) << c.what;
            EXPECT_TRUE(Shown(cloud, "btnUse")) << c.what;
        }
        // Closed here so that each case starts from a newly opened window.
        manager->CloseAllWindow();
        Frames(1);
    }
}

TEST_F(CloudSaveWindowTest, BackupsFillTheSlotsAndASlotLoadsOnce) {
    WCloudSave* window = Open();
    // This sends a second request while the first, from Open, is still unanswered.
    window->ShowWithBackups(true);
    engine::GameObject* select = window->cloudSelect.Get();
    EXPECT_TRUE(select->activeSelf());
    EXPECT_EQ(window->gameObject()->rectTransform()->sizeDelta.x, 780);
    EXPECT_TRUE(Shown(select, "loading_spinner"));
    EXPECT_FALSE(Shown(select, "icon"));
    ASSERT_EQ(source->requests.size(), 2u);
    EXPECT_TRUE(source->requests[1].withBackups);

    // Backup keys carry their date as month/day/year and arrive as one comma-separated string.
    const std::string today = "playerData_12/24/2026 09:00:00", old = "playerData_11/01/2026 09:00:00";
    Answer(*source->requests[1].queries, Now, Now.AddHours(-1), CloudRecord(500), today + "," + old);
    Frames(2);
    EXPECT_TRUE(Shown(select, "icon"));
    EXPECT_FALSE(Shown(select, "loading_spinner"));
    // Slot 0 holds the latest save and the two backups take slots 1 and 5. The older one goes to
    // the last slot, not to the next free one, so slots 2 to 4 stay hidden.
    const bool shown[] = {true, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(select, "date (" + std::to_string(i) + ")"), shown[i]) << i;
    // Slot 0 shows the newest date from the answer, while slot 5 shows the date held in its own
    // key.
    EXPECT_EQ(TextAt(select, "date (0)/text"), Utilities::TimeFrom(Now, Now.AddHours(-1)));
    EXPECT_EQ(TextAt(select, "date (5)/text"), Utilities::TimeFrom(Now, engine::DateTime(2026, 11, 1, 9, 0, 0)));
    EXPECT_EQ(TextAt(select, "date (2)/text"), "");

    // A backup slot asks for its own record, without the list.
    Press(select, "date (5)");
    ASSERT_EQ(source->requests.size(), 3u);
    EXPECT_EQ(source->requests[2].key, old);
    EXPECT_FALSE(source->requests[2].withBackups);
    engine::GameObject* cloud = View(window, true);
    EXPECT_TRUE(Shown(cloud, "loadingSpinner"));
    Answer(*source->requests[2].queries, Now, Now.AddHours(-1), CloudRecord(77));
    Frames(2);
    EXPECT_EQ(TextAt(cloud, "Money/txtMoney"), "77.00");
    // The answer gave a newest date one hour back, yet the view must show the date of the chosen
    // backup.
    EXPECT_EQ(TextAt(cloud, "txtTimestamp"), Utilities::TimeFrom(Now, engine::DateTime(2026, 11, 1, 9, 0, 0)));

    // Loaded slots come back from memory, and still install when picked.
    Press(select, "date (0)");
    // Still three requests: slot 0 was filled by the answer that brought the list, so its 500
    // coins need no new one.
    EXPECT_EQ(source->requests.size(), 3u);
    EXPECT_EQ(TextAt(cloud, "Money/txtMoney"), "500.00");
    Press(select, "date (5)");
    EXPECT_EQ(source->requests.size(), 3u);
    EXPECT_EQ(TextAt(cloud, "Money/txtMoney"), "77.00");
    Press(cloud, "btnUse");
    Seconds(1);
    ASSERT_TRUE(installed);
    // The slot picked last decides what is installed: 77 from the backup, not 500 from the latest
    // save.
    EXPECT_EQ(installed->totalCoins, 77);
    EXPECT_EQ(journal, std::vector<std::string>{"beforeReinit"});
}

TEST_F(CloudSaveWindowTest, ABackupListErrorAndALateAnswerChangeNothingElse) {
    WCloudSave* window = Open();
    window->ShowWithBackups(true);
    CloudQueries& withBackups = *source->requests[1].queries;
    Answer(withBackups, Now, Now, CloudRecord(5));
    // The record itself arrived, but a failed list replaces it with the error message and leaves
    // the slot icons hidden.
    withBackups.backupKeysError = "list failed";
    Frames(2);
    engine::GameObject* select = window->cloudSelect.Get();
    EXPECT_EQ(TextAt(View(window, true), "txtMessage"), "list failed");
    EXPECT_FALSE(Shown(select, "icon"));
    EXPECT_FALSE(Shown(select, "loading_spinner"));

    // The first request (without backups) answers last: a newer one ran since.
    Answer(*source->requests[0].queries, Now, Now, CloudRecord(123));
    Frames(2);
    // The late record of 123 coins belongs to a request that a newer one has replaced, so it must
    // not push the message away.
    EXPECT_EQ(TextAt(View(window, true), "txtMessage"), "list failed");
    EXPECT_TRUE(Shown(View(window, true), "txtMessage"));
}

}  // namespace
