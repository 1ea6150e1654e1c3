/*
 * Runs the update, update reward and review windows through a real WindowManager and presses their
 * buttons by object name. Remote values are set before a window opens, and where the minimum
 * version matters they are also delivered to the VersionManager made by the fixture. Results are
 * read from the recorded URLs, the active window and the reward handlers. Frames are run after
 * opening and closing, since neither is taken as finished at once.
 */
#include "ServicesFixture.h"

#include "flow/scene/TouchBlocker.h"
#include "flow/start/Constants.h"
#include "flow/start/Core.h"
#include "game/version/WReviewApp.h"
#include "game/version/WUpdate.h"
#include "game/version/WUpdateReward.h"
#include "core/utilities/RewardGrants.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class VersionWindowsTest : public ServicesWorld {
protected:
    VersionWindowsTest() {
        windows = AddWindowManager();
        versions = engine::GameObject::Create("Versions")->AddComponent<VersionManager>();
    }
    // Takes the full path, such as "AllScene/WUpdate", while IsWindowCurrentlyActive is asked for
    // the last part alone. Half a second of engine time passes before the window is handed back.
    engine::GameObject* Open(const char* path) {
        auto* window = windows->ShowWindow(path);
        Frames(30);
        return window;
    }
    // Searches depth first and returns the first match, or null when there is none. The root
    // itself is not compared. Names may repeat, as "Count" does in every reward row, so callers
    // pass the row as root to reach the right one.
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
        for (auto& c : root->Children()) {
            if (c->name == name) return c.get();
            if (auto* found = Child(c.get(), name)) return found;
        }
        return nullptr;
    }
    // A failed ASSERT leaves only this function, not the calling test, which goes on with its next
    // statement. Press must also report success, so a button that refuses the press fails here.
    static void Press(engine::GameObject* root, const std::string& name) {
        auto* button = Child(root, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->GetComponent<engine::Button>()->Press()) << name;
    }

    WindowManager* windows = nullptr;
    VersionManager* versions = nullptr;
};

TEST_F(VersionWindowsTest, UpdateWindowCannotBeClosedBelowTheMinimumVersion) {
    // Far above the application's own version, so the update counts as required and the close
    // button is hidden.
    remote->values = {{"minimum_version_android", "99.0"}};
    remote->Deliver();
    auto* window = Open("AllScene/WUpdate");
    EXPECT_FALSE(window->GetComponent<WUpdate>()->closeButton->activeSelf());
    EXPECT_FALSE(window->GetComponent<WUpdate>()->descText->text.empty());
    Press(window, "update");
    EXPECT_EQ(app->openedUrls, (std::vector<std::string>{Constants::DW1_STORE_LINK_ANDROID}));
    // Going to the store must not close the window, since the player is still below the minimum
    // when returning.
    EXPECT_TRUE(windows->IsWindowCurrentlyActive("WUpdate"));
}

TEST_F(VersionWindowsTest, UpdateWindowAtTheMinimumVersionClosesByItsButton) {
    // With no remote values the minimum becomes the application's own version. Equal is not lower,
    // so closing is allowed.
    remote->Deliver();
    auto* window = Open("AllScene/WUpdate");
    auto* close = window->GetComponent<WUpdate>()->closeButton.Get();
    ASSERT_TRUE(close->activeInHierarchy());
    close->GetComponent<engine::Button>()->Press();
    Frames(60);
    EXPECT_EQ(windows->currentActiveWindow(), nullptr);
}

TEST_F(VersionWindowsTest, RewardWindowShowsTheRewardsAndGrantsThemOnlyWhenClosed) {
    remote->values = {{"update_reward", "250 money|3 gem"}};
    auto* window = Open("AllScene/WUpdateReward");
    auto* reward = window->GetComponent<WUpdateReward>();
    ASSERT_EQ(reward->rewards.size(), 2u);
    auto* row = reward->firstRewardItem->parent();
    // The first item is itself one of the two children, so it serves as the first row and only one
    // more is added for the second reward.
    ASSERT_EQ(row->childCount(), 2);
    EXPECT_EQ(Child(row->Children()[0].get(), "Count")->GetComponent<engine::Text>()->text, "250");
    EXPECT_EQ(Child(row->Children()[1].get(), "Count")->GetComponent<engine::Text>()->text, "3");
    std::vector<std::string> granted;
    // The handlers stand in for the real grants and note name, amount and the animation flag. They
    // hold `granted` by reference, so they must be reset before the test ends.
    for (RegularType type : {RegularType::Money, RegularType::Gem})
        RewardGrants::Register(type, RewardHandler{[&](const RegularData& r, bool anim) {
                                   granted.push_back(r.name + " " + std::to_string(r.amount) + (anim ? " anim" : ""));
                                   return false;
                               }});
    Frames(10);
    EXPECT_TRUE(granted.empty()) << "nothing is granted while the window is open";
    Press(window, "ok");
    // The press only starts the closing; the grants are read after a further second, in the order
    // the remote text lists them.
    Frames(60);
    RewardGrants::Reset();
    EXPECT_EQ(granted, (std::vector<std::string>{"Money 250 anim", "Gem 3 anim"}));
}

TEST_F(VersionWindowsTest, RewardWindowIsReleasedFromTheTouchBlockerWhileItIsOpen) {
    // A bare central object: the release list alone, without start-up.
    Core* core = engine::GameObject::Create("Central")->AddComponent<Core>();
    auto* window = Open("AllScene/WUpdateReward");
    ASSERT_EQ(core->unblockableObjectsUI.size(), 1u);
    // The list must name this very window, and the window must carry an UnblockableRaycaster as
    // well. Closing has to remove the entry, or the list would keep a reference to a window that
    // is gone.
    EXPECT_EQ(core->unblockableObjectsUI[0].Get(), window);
    EXPECT_NE(window->GetComponent<UnblockableRaycaster>(), nullptr);
    Press(window, "ok");
    Frames(60);
    EXPECT_TRUE(core->unblockableObjectsUI.empty()) << "closing undoes the release";
}

TEST_F(VersionWindowsTest, RewardWindowWithoutARemoteTextGivesTheDefaultReward) {
    // Opened directly, without CheckForUpdateReward, which would have kept it shut for lack of a
    // remote text. The window then shows 100 money.
    auto* window = Open("AllScene/WUpdateReward");
    auto* reward = window->GetComponent<WUpdateReward>();
    ASSERT_EQ(reward->rewards.size(), 1u);
    EXPECT_EQ(reward->rewards[0].type, RegularType::Money);
    EXPECT_EQ(reward->rewards[0].amount, 100);
}

TEST_F(VersionWindowsTest, ThreeStarsOpenAnEncodedMailFiveOpenTheStore) {
    auto* window = Open("Decor/WReviewApp");
    auto* review = window->GetComponent<WReviewApp>();
    ASSERT_EQ(review->stars.size(), 5u);
    Press(window, "star_3");
    // The selection counts from zero, so star_3 gives 2, lights stars 0 to 2 and is written as
    // "Rating 3" in the mail.
    EXPECT_EQ(review->selectedStars, 2);
    EXPECT_TRUE(review->stars[2]->activeSelf());
    EXPECT_FALSE(review->stars[3]->activeSelf());
    Press(window, "rate");
    ASSERT_EQ(app->openedUrls.size(), 1u);
    const std::string& mail = app->openedUrls[0];
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // body's content is left open and checked below just for raw blanks and line breaks.
    EXPECT_EQ(mail.rfind("mailto:support@dwellory.game?subject=Dwellory%201%20-%20Rating%203%E2%98%85&body=", 0), 0u)
        << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('\n'), std::string::npos);
    Frames(60);
    EXPECT_EQ(windows->currentActiveWindow(), nullptr);

    // A fresh window replaces the closed one. `review` still points into the old window and must
    // not be used from here on.
    window = Open("Decor/WReviewApp");
    Press(window, "star_5");
    Press(window, "rate");
    // The mail link from the first half is still in the list, so the last entry is the one to
    // compare.
    EXPECT_EQ(app->openedUrls.back(), Constants::DW1_STORE_LINK_ANDROID);
}

}  // namespace
