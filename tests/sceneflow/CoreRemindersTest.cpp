// The reminders ride on the central object: start-up registers their channel
// and the engine's pause and resume reach them.
#include "SceneFlowFixture.h"
#include "game/reminders/LocalNotificationManager.h"
#include "platform/LocalNotifications.h"

namespace {

class CoreRemindersTest : public SceneFlowWorld {
protected:
    void SetUp() override {
        SceneFlowWorld::SetUp();
        // The recorder is put in place before the test calls StartCore, so the channel registered
        // during start-up lands in it.
        Notifications::Set(notifications);
    }
    void TearDown() override {
        // The world goes first, while the recorder is still set, and only then is the static
        // service cleared.
        SceneFlowWorld::TearDown();
        Notifications::Set(nullptr);
    }
    std::shared_ptr<RecordingNotificationService> notifications = std::make_shared<RecordingNotificationService>();
};

TEST_F(CoreRemindersTest, PauseSchedulesBothRemindersAndResumeCancelsThem) {
    Core* core = StartCore();
    ASSERT_NE(core->localNotificationManager.Get(), nullptr);
    ASSERT_EQ(notifications->channels.size(), 1u);
    EXPECT_EQ(notifications->channels[0].id, "dwellory_notif_channel");

    // The second trip shows that a resume does not block later reminders and that they do not pile
    // up: two are scheduled again, not four.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        eng->SetApplicationPaused(true);
        EXPECT_NE(notifications->Find(0), nullptr) << "daily spin";
        EXPECT_NE(notifications->Find(1), nullptr) << "daily bonus";
        EXPECT_EQ(notifications->scheduled.size(), 2u);
        eng->SetApplicationPaused(false);
        EXPECT_TRUE(notifications->scheduled.empty());
        // One cancel call for each resume; start-up and pausing add none.
        EXPECT_EQ(notifications->cancelAllCalls, trip + 1);
    }
}

TEST_F(CoreRemindersTest, StartingUpAgainLeavesOneReminderComponent) {
    Core* core = StartCore();
    bool done = false;
    Core::ReInit(nullptr, [&] { done = true; });
    // Waits for the callback for at most 60 frames, so a start-up that never finishes fails the
    // test instead of hanging it.
    for (int i = 0; i < 60 && !done; ++i) Frames(1);
    ASSERT_TRUE(done);
    Frames(1);  // the old components go at the end of a frame
    EXPECT_EQ(core->gameObject()->GetComponents<LocalNotificationManager>().size(), 1u);
    // The component that is left must still hear the pause.
    eng->SetApplicationPaused(true);
    EXPECT_EQ(notifications->scheduled.size(), 2u);
}

}  // namespace
