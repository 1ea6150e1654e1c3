// Start-up with the real developer tools in place of start-up's stand-ins.
#ifdef DWELLORY_DEVELOPMENT

#include <nlohmann/json.hpp>

#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/DevToolsTemplates.h"
#include "tests/core/CoreTestFixture.h"

namespace {
class DevToolsStartUp : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterDevToolsTemplates();
    }
};
}  // namespace

TEST_F(DevToolsStartUp, ThePanelMirrorsTheLogAndCopiesTheRecord) {
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    DebugPanelController* panel = core->debugPanelController.Get();
    ASSERT_NE(panel, nullptr);
    auto* console = engine::GameObject::FindObjectOfType<ConsoleMenu>(true);
    ASSERT_NE(console, nullptr);
    Frames(2);

    engine::Log::Error("[Test] something broke");
    Frames();
    EXPECT_NE(panel->debugText.find("<color=red>ERROR!: [Test] something broke"), std::string::npos);
    EXPECT_TRUE(panel->overlayDebugTextPC->IsIn());
    ASSERT_FALSE(console->GetLogList().empty());
    EXPECT_EQ(console->GetLogList().back().message, "[Test] something broke");
    EXPECT_EQ(console->GetLogList().back().debugType, DebugLogType::Error);

    panel->OnButtonClick("save_to_clipboard");
    const std::string copied = engine::Application::Current().GetClipboard();
    ASSERT_FALSE(copied.empty());
    EXPECT_NE(copied.find("\n    \""), std::string::npos) << "indented";
    EXPECT_TRUE(nlohmann::json::parse(copied).contains("roomUnlocked"));
}

#endif
