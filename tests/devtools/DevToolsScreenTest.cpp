// The developer panel and console as a developer meets them: drawn headless
// on a canvas, driven by taps on their buttons.
#ifdef DWELLORY_DEVELOPMENT

#include <cstdlib>
#include <filesystem>

#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/DevToolsTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "tests/presentation/PresentationFixture.h"

namespace {

// Runs the panel and the console on a headless SDL backend and works them by tapping the screen
// point of a named button. A test instantiates a template on the shared canvas, runs a few frames,
// taps, and then reads the panel's state. The backend is opened in SetUp and closed before the
// base fixture is torn down.
class DevToolsScreen : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment; both must be set before the
        // backend opens.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PresentationTest::SetUp();
        engine::Localization::Instance().LoadFromResources();
        ASSERT_TRUE(backend.Open({.headless = true}));
        RegisterDevToolsTemplates();
        canvas = engine::Canvas::Create("Top Layer Canvas", 100)->gameObject();
    }
    void TearDown() override {
        backend.Close();
        PresentationTest::TearDown();
    }
    // An object without a screen point fails here, but the assertion ends TapOn alone and the test
    // goes on.
    void TapOn(engine::GameObject* object) {
        auto at = backend.ScreenPointOf(*object);
        ASSERT_TRUE(at) << object->name;
        Tap(*at);
    }
    // Pictures are written to the temporary directory, and just when the variable is set; the
    // tests do not compare them.
    void Shot(const char* name) {
        if (std::getenv("DWELLORY_KEEP_SHOTS"))
            backend.SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
    }

    engine::SdlBackend backend;
    engine::GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(DevToolsScreen, TheToggleButtonSlidesThePanelInAndCloseSlidesItOut) {
    auto* panel = engine::Resources::Instantiate("AllScene/Debug Panel", canvas)->GetComponent<DebugPanelController>();
    // The hooks are emptied, so the taps below have to work without a game behind them.
    panel->services = {};
    Frames(3);
    TapOn(panel->gameObject()->Find("toggle"));
    Frames(30);
    EXPECT_TRUE(panel->debugPanelPC->IsIn());
    Shot("dwellory_debug_panel.png");
    // This button does two things: it slides the panel out and shows the log.
    TapOn(panel->debugPanelPC->gameObject()->Find("debug_text"));
    Frames(30);
    EXPECT_FALSE(panel->debugPanelPC->IsIn());
    EXPECT_TRUE(panel->IsOverlayDebugTextShown());
    panel->AppendOverlayDebugText("<color=red>ERROR!: [Test] shown in red\nStack Trace: </color>");
    Frames();
    Shot("dwellory_debug_log.png");
    EXPECT_NE(panel->overlayDebugText->text.find("shown in red"), std::string::npos);
}

TEST_F(DevToolsScreen, TheConsoleButtonOpensTheConsoleOnItsFirstPage) {
    auto* menu = engine::Resources::Instantiate("Windows/AllScene/WConsoleMenu", canvas)->GetComponent<ConsoleMenu>();
    Frames(3);
    engine::Log::Warning("[Test] a warning for the list");
    // One frame brings the warning into the console's list before the console is opened.
    Frames();
    TapOn(menu->gameObject()->Find("console"));
    Frames(3);
    EXPECT_TRUE(menu->consolePanel->activeSelf());
    EXPECT_EQ(menu->currentPageIndex, 0);
    Shot("dwellory_console.png");
    TapOn(menu->consolePanel->Find("console_exit"));
    EXPECT_FALSE(menu->consolePanel->activeSelf());
}

#endif
