// When the back key closes the top window, and when it must not.
#include "WindowFixture.h"
#include "ui/WindowControllerEscapeInterceptor.h"

namespace {
// One row of the table: the flags set up the situation and closes is the expected result. They
// default to false, so a row names just what sets it apart.
struct BackKeyCase {
    const char* name;
    bool blockInput = false;
    bool stillOpening = false;
    bool notClosable = false;
    bool interceptor = false;
    bool closes = false;
};
}  // namespace

TEST_F(WindowTest, BackKeyGating) {
    const BackKeyCase cases[] = {
        {.name = "open and closable", .closes = true},
        {.name = "input blocked", .blockInput = true},
        {.name = "still opening", .stillOpening = true},
        {.name = "not closable", .notClosable = true},
        {.name = "escape interceptor", .interceptor = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's index makes the path unique: the second row opens AllScene/W1. The pointer
        // subtraction works because c is a reference into the array; with a copy it would be
        // meaningless.
        const std::string path = std::string("AllScene/W") + std::to_string(&c - cases);
        RegisterFakeWindow(path, {.withEscapeInterceptor = c.interceptor});
        auto* w = manager->ShowWindow(path);
        int intercepted = 0;
        if (auto* i = w->GetComponent<WindowControllerEscapeInterceptor>())
            i->OnEscapePressed.Subscribe([&] { ++intercepted; });
        // 0.05 s is three frames, well inside the 0.25 s open animation; 0.4 s is 24 frames, past
        // its end.
        Seconds(c.stillOpening ? 0.05f : 0.4f);
        if (c.notClosable) ControllerOf(w)->closableByPressingBack = false;
        blockInput = c.blockInput;
        // Opening a window plays a sound, so the list is emptied to hold only what the key press
        // causes.
        sounds.clear();

        PressBack();
        Seconds(0.3f);
        // Compares two bools, so a window that closes when it should stay fails just as one that
        // stays when it should close.
        EXPECT_EQ(manager->currentActiveWindow() == nullptr, c.closes);
        EXPECT_EQ(intercepted, c.interceptor ? 1 : 0);
        EXPECT_TRUE(sounds.empty()) << "the back key plays no click";

        // Input is unblocked and leftover windows are closed, since four of the five rows keep
        // theirs open. The extra frame lets their destruction finish before the next row.
        blockInput = false;
        manager->CloseAllWindow();
        Frames(1);
    }
}

// An enabled interceptor holds closableByPressingBack at false, and disabling it sets the flag to
// true. The press then closes the window the ordinary way.
TEST_F(WindowTest, InterceptorGivesTheBackKeyBackWhenDisabled) {
    RegisterFakeWindow("AllScene/WGuarded", {.withEscapeInterceptor = true});
    auto* w = manager->ShowWindow("AllScene/WGuarded");
    Seconds(0.4f);
    auto* interceptor = w->GetComponent<WindowControllerEscapeInterceptor>();
    EXPECT_FALSE(ControllerOf(w)->closableByPressingBack);
    interceptor->SetEnabled(false);
    EXPECT_TRUE(ControllerOf(w)->closableByPressingBack);
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
}

// The lower window's interceptor stays enabled under WTop, so being enabled is not enough: its
// window must also be on top to receive the key.
TEST_F(WindowTest, InterceptorOnALowerWindowIgnoresTheKey) {
    RegisterFakeWindow("AllScene/WGuarded", {.withEscapeInterceptor = true});
    auto* lower = manager->ShowWindow("AllScene/WGuarded");
    int intercepted = 0;
    lower->GetComponent<WindowControllerEscapeInterceptor>()->OnEscapePressed.Subscribe([&] { ++intercepted; });
    OpenFully("AllScene/WTop");
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(intercepted, 0);
    EXPECT_EQ(manager->currentActiveWindow(), lower) << "the back key closed the top window only";
}
