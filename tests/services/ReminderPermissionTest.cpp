// Asking for notification permission: one request, a frame after the
// routine starts, and the routine waits for the player's answer whatever it
// is.
#include "ServicesFixture.h"

#include "game/reminders/LocalNotificationManager.h"
#include "platform/NotificationPermission.h"

namespace {

// Hands out a request without answering it. The test plays the player by writing the status
// through `last`, which points to the same object the caller received.
class FakePermission : public INotificationPermission {
public:
    std::shared_ptr<PermissionRequest> RequestNotificationPermission() override {
        ++requests;
        last = std::make_shared<PermissionRequest>();
        return last;
    }
    int requests = 0;
    std::shared_ptr<PermissionRequest> last;
};

class ReminderPermissionTest : public ServicesWorld {
protected:
    ReminderPermissionTest() {
        permission = std::make_shared<FakePermission>();
        NotificationPermission::Set(permission);
        manager = engine::GameObject::Create("Reminders")->AddComponent<LocalNotificationManager>();
        // The routine's outcome is observed through the log. The filter drops unrelated messages,
        // so the size of `answers` counts permission answers alone.
        logToken = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.text.find("Notification permission") != std::string::npos) answers.push_back(m.text);
        });
    }
    // The listener writes to `answers` through `this`, and the engine is only torn down later, in
    // the base destructor. Removing the listener here keeps a late message from reaching a
    // destroyed vector.
    ~ReminderPermissionTest() override {
        engine::Log::RemoveListener(logToken);
        NotificationPermission::Set(nullptr);
    }
    // Counts the routines of the whole engine, so tests compare it with a count taken beforehand
    // instead of with zero.
    std::size_t Running() const { return eng->Routines().Count(); }

    std::shared_ptr<FakePermission> permission;
    LocalNotificationManager* manager = nullptr;
    int logToken = 0;
    std::vector<std::string> answers;
};

TEST_F(ReminderPermissionTest, AsksOnceAFrameLaterAndWaitsForEitherAnswer) {
    // Both answers run in the same world, so the request counter and the collected messages are
    // reset at the start of each pass.
    for (PermissionStatus answer : {PermissionStatus::Granted, PermissionStatus::Denied}) {
        permission->requests = 0;
        answers.clear();
        const std::size_t before = Running();
        manager->StartRoutine(manager->RequestPermission());
        EXPECT_EQ(permission->requests, 0) << "the first frame passes before the player is asked";
        Frames(1);
        ASSERT_EQ(permission->requests, 1);
        // Thirty frames are half a second of engine time, long enough to expose a routine that
        // asks again or gives up while the status is still pending.
        Frames(30);
        EXPECT_EQ(permission->requests, 1) << "a pending request is not asked again";
        EXPECT_EQ(Running(), before + 1) << "still waiting for the player";
        EXPECT_TRUE(answers.empty());
        // Until this write the routine has nothing to go on. Afterwards it must log one message
        // and end, for a refusal just as for a grant.
        permission->last->status = answer;
        Frames(2);
        EXPECT_EQ(Running(), before);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_NE(answers[0].find(answer == PermissionStatus::Granted ? "granted" : "denied"), std::string::npos);
        EXPECT_EQ(permission->requests, 1);
    }
}

TEST_F(ReminderPermissionTest, TheDesktopStandInAnswersAtOnce) {
    NotificationPermission::Set(nullptr);
    const std::size_t before = Running();
    manager->StartRoutine(manager->RequestPermission());
    Frames(3);
    EXPECT_EQ(Running(), before);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].find("granted"), std::string::npos);
}

}  // namespace
