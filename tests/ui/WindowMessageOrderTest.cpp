// The message contract between the stack and its windows.
#include "WindowFixture.h"

using Strings = std::vector<std::string>;

TEST_F(WindowTest, BOverAThenClosingBSendsEveryMessageInOrder) {
    auto* a = OpenFully("AllScene/A");
    Take();
    // A's opening has played its own sound, which would otherwise stand in front of B's.
    sounds.clear();

    auto* b = Open("AllScene/B");
    // No frame has run yet, so both messages are sent inside ShowWindow itself, the old top window
    // first.
    EXPECT_EQ(Take(), (Strings{"A:OnWindowDeactivated", "B:OnWindowActivated"}));
    EXPECT_EQ(sounds, Strings{"window_appears"});
    // 0.1 s and then 0.15 s: the opened message must be absent after 6 frames and present after
    // 15, when the 0.25 s animation is over.
    Seconds(0.1f);
    EXPECT_TRUE(Take().empty()) << "opened before its animation ended";
    Seconds(0.15f);
    EXPECT_EQ(Take(), (Strings{"B:OnWindowOpened", "event:window_opened"}));

    // Drawn back to front: A, the backdrop, B.
    int ia = a->GetSiblingIndex(), ibg = manager->blackBG->GetSiblingIndex(), ib = b->GetSiblingIndex();
    EXPECT_LT(ia, ibg);
    EXPECT_LT(ibg, ib);
    EXPECT_TRUE(BackdropShown());
    EXPECT_TRUE(manager->IsWindowCurrentlyActive("B"));
    EXPECT_FALSE(manager->IsWindowCurrentlyActive("A")) << "A lies under B";

    // Starts as true so that the check below also fails if the action does not run at all.
    bool bActiveWhenActionRan = true;
    // The action reads the window through this handle: at that point the object is inactive but
    // not yet destroyed.
    engine::Handle<engine::GameObject> bh(b);
    manager->CloseWindow(ControllerOf(b), true, true, [&] { bActiveWhenActionRan = bh->activeSelf(); });
    Seconds(0.1f);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager->currentActiveWindow(), b) << "a closing window stays on top until its animation ends";
    Seconds(0.15f);
    // A takes over before B hears that it is closed, so a handler of OnWindowClosed already finds
    // the next window active. The event comes last.
    EXPECT_EQ(Take(), (Strings{"B:OnWindowDeactivated", "A:OnWindowActivated", "A:OnWindowReactivated",
                               "B:OnWindowClosed", "event:window_closed"}));
    EXPECT_FALSE(bActiveWhenActionRan) << "the action runs once the window is deactivated";
    EXPECT_EQ(manager->currentActiveWindow(), a);
    // The backdrop stays because A is still open and needs it.
    EXPECT_TRUE(BackdropShown());
    Frames(1);
    EXPECT_FALSE(bh) << "closed windows are destroyed";
}

TEST_F(WindowTest, ClosingTheOnlyWindowHidesTheBackdropBeforeItsClosedMessage) {
    auto* w = OpenFully("AllScene/WInfo");
    bool backdropAtClosed = true;
    // The state is read while the message is being sent. A check after the close would show only
    // that the backdrop ends up hidden, not that it was hidden first.
    MessageJournal::probe = [&](const std::string&, const std::string& m) {
        if (m == "OnWindowClosed") backdropAtClosed = BackdropShown();
    };
    ControllerOf(w)->CloseWindow();
    Seconds(0.3f);
    EXPECT_FALSE(backdropAtClosed);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    EXPECT_TRUE(manager->controllersList.empty());
    // Closing through the controller with default arguments plays the click, unlike closing with
    // the back key.
    EXPECT_EQ(sounds.back(), "button_click");
}

TEST_F(WindowTest, DataArrivesBeforeActivationAndOnlyWhenGiven) {
    Open("Title/WChangeName", std::string("hello"));
    // The data is delivered first, so a window can already use it when it is activated.
    EXPECT_EQ(Take(), (Strings{"WChangeName:InitWithData hello", "WChangeName:OnWindowActivated"}));
    Seconds(0.3f);
    Take();
    // Opened "without animation" by its callers: it still animates and opens.
    manager->ShowWindow("Title/WChangeName", {}, false);
    // Both windows have the same name: the deactivation belongs to the older one and the
    // activation to the new one. No InitWithData appears, since an empty std::any counts as no
    // data.
    EXPECT_EQ(Take(), (Strings{"WChangeName:OnWindowDeactivated", "WChangeName:OnWindowActivated"}));
    Seconds(0.3f);
    EXPECT_EQ(Take(), (Strings{"WChangeName:OnWindowOpened", "event:window_opened"}));
}

TEST_F(WindowTest, WindowsAreNamedByTheLastPartOfTheirPath) {
    EXPECT_EQ(Open("HO/WLevelComplete")->name, "WLevelComplete");
    // This window plays a sound of its own before the common one. The list is compared before the
    // next Open adds to it.
    EXPECT_EQ(sounds, (Strings{"level_complete", "window_appears"}));
    // A path without a slash is used whole as the name.
    EXPECT_EQ(Open("WLoose")->name, "WLoose");
    EXPECT_EQ(WindowNameFromPath("A/B/WDeep"), "WDeep");
}

// Three degrees of failure: no template gives null, no controller gives a visible window off the
// stack, and unclaimed data gives an error while the window opens as usual.
TEST_F(WindowTest, OpeningFailuresAreLoggedAndLeaveTheStackAlone) {
    engine::LogCapture capture;
    EXPECT_EQ(manager->ShowWindow("AllScene/WNowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("[WindowManager] ShowWindow() : no window template at Windows/AllScene/WNowhere"));

    RegisterFakeWindow("AllScene/WBare", {.withController = false});
    // The object is returned and stays active, but the manager does not track it, so it brings no
    // backdrop and does not become the current window.
    auto* bare = manager->ShowWindow("AllScene/WBare");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(capture.Contains("WindowManager.ShowWindow() : no window controller found"));
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);

    // Data nobody takes: the engine's error, and the window opens anyway.
    RegisterFakeWindow("AllScene/WDeaf", {.withJournal = false});
    // Without the journal component nothing on the window has registered for InitWithData, so the
    // 42 finds no receiver.
    manager->ShowWindow("AllScene/WDeaf", 42);
    EXPECT_TRUE(capture.Contains("SendMessage InitWithData has no receiver"));
    EXPECT_TRUE(manager->IsWindowCurrentlyActive("WDeaf"));
}

TEST_F(WindowTest, ClosingAWindowOffTheStackWarnsAndStillClosesIt) {
    OpenFully("AllScene/A");
    RegisterFakeWindow("AllScene/Loose");
    // Instantiating directly goes around ShowWindow, so the manager's list has no entry for this
    // controller.
    auto* loose = engine::Resources::Instantiate("Windows/AllScene/Loose");
    // The expected warning contains the object's name, so it is set before the close.
    loose->name = "Loose";
    engine::Handle<engine::GameObject> looseHandle(loose);
    engine::LogCapture capture;
    manager->CloseWindow(loose->GetComponent<WindowController>());
    Seconds(0.3f);
    EXPECT_TRUE(capture.Contains("Manager does not have this controler of Loose by pass any WindowManager closing codes"));
    EXPECT_FALSE(looseHandle);
    EXPECT_TRUE(manager->IsWindowCurrentlyActive("A"));
    // Only the loose window is gone; the entry for A must not be removed in its place.
    EXPECT_EQ(manager->controllersList.size(), 1u);
}

TEST_F(WindowTest, ATemplateThatThrowsIsLoggedAndOpensNothing) {
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    engine::Resources::RegisterTemplate("Windows/AllScene/WBroken", [](engine::GameObject*) -> engine::GameObject* {
        throw std::runtime_error("no art");
    });
    engine::LogCapture capture;
    // The exception does not reach the caller: ShowWindow turns it into a log entry and a null
    // result.
    EXPECT_EQ(manager->ShowWindow("AllScene/WBroken"), nullptr);
    EXPECT_TRUE(capture.Contains("no art"));
    EXPECT_FALSE(BackdropShown());
}
