// The log mirror. It exists in every build; only a development build has a
// panel for it to write into.
#include <thread>

#include "DevToolsFixture.h"
#include "game/devtools/DebugPanelController.h"
#include "flow/devtools/GlobalLogHandler.h"
#include "flow/start/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"

#ifndef DWELLORY_DEVELOPMENT

// A release build has no panel, console or frame counter behaviour: the
// types are bare shells that nothing creates.
static_assert(!std::is_base_of_v<engine::IButtonClickReceiver, DebugPanelController>);

TEST_F(DevToolsTest, ReleaseBuildHasNoPanelAndTheMirrorChangesNothing) {
    EXPECT_FALSE(Settings::developmentBuild);
    auto* mirror = engine::GameObject::Create("Core")->AddComponent<GlobalLogHandler>();
    int asked = 0;
    mirror->panelSource = [&]() -> DebugPanelController* {
        ++asked;
        return nullptr;
    };
    engine::Log::Error("[Test] an error");
    Frames(2);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<DebugPanelController>(true), nullptr);
}

#else

namespace {

class MirrorTest : public DevToolsTest {
protected:
    MirrorTest() {
        panel = engine::Resources::Instantiate("AllScene/Debug Panel")->GetComponent<DebugPanelController>();
        mirror = engine::GameObject::Create("Core")->AddComponent<GlobalLogHandler>();
        mirror->panelSource = [this] { return panel; };
        Frames();
        panel->debugText.clear();
    }
    DebugPanelController* panel = nullptr;
    GlobalLogHandler* mirror = nullptr;
};

}  // namespace

TEST_F(MirrorTest, EntriesAreColouredByKindAndOnlyErrorsSlideTheLogIn) {
    struct Case {
        DebugLogType type;
        std::string entry;
        bool slides;
    } cases[] = {
        {DebugLogType::Log, "LOG: hello\n", false},
        {DebugLogType::Warning, "<color=yellow>WARNING: hello</color>\n", false},
        {DebugLogType::Assert, "ASSERTION: hello\nStack Trace: at A\n", false},
        {DebugLogType::Error, "<color=red>ERROR!: hello\nStack Trace: at A</color>\n", true},
        {DebugLogType::Exception, "<color=red>EXCEPTION!: hello\nStack Trace: at A</color>\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        panel->overlayDebugTextPC->SetInstant(false);
        panel->debugText.clear();
        mirror->OnLog("hello", "at A", c.type);
        EXPECT_EQ(panel->debugText, c.entry);
        EXPECT_EQ(panel->overlayDebugTextPC->IsIn(), c.slides);
    }
}

TEST_F(MirrorTest, AMessageFromAnotherThreadReachesThePanelOnTheMainThreadInOrder) {
    std::thread worker([] {
        engine::Log::Info("[Worker] one");
        engine::Log::Warning("[Worker] two");
    });
    worker.join();
    // Nothing touched the buffer on the worker thread.
    EXPECT_EQ(panel->debugText, "");
    Frames();  // the frame drains the engine's queue on this thread
    EXPECT_EQ(panel->debugText, "LOG: [Worker] one\n<color=yellow>WARNING: [Worker] two</color>\n");
}

TEST_F(MirrorTest, ADisabledMirrorStopsListening) {
    mirror->SetEnabled(false);
    engine::Log::Error("[Test] ignored");
    Frames();
    EXPECT_EQ(panel->debugText, "");
}

#endif
