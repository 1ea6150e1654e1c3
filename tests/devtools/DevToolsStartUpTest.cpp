// Start-up with the real developer tools in place of start-up's stand-ins.
#ifdef DWELLORY_DEVELOPMENT

#include <nlohmann/json.hpp>

#include "decor/scene/DecorSceneController.h"
#include "economy/AmuletsManager.h"
#include "economy/StorageManager.h"
#include "engine/core/Log.h"
#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/ConsoleProjectProperties.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/DevToolsTemplates.h"
#include "tests/core/CoreTestFixture.h"
#include "ui/panels/PanelController.h"

namespace {
// Runs start-up with the developer templates registered and checks that panel and console work on
// the game's own objects. Log messages are followed into both tools, and the record to the
// clipboard; the cheats are followed into storage, amulets, the player record and the house's map
// button. The templates are registered after the base set-up and before a test asks for Core.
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
    // Both tools receive the message during a frame, so neither is read before one has run.
    Frames();
    EXPECT_NE(panel->debugText.find("<color=red>ERROR!: [Test] something broke"), std::string::npos);
    // Nothing here pressed "debug_text": the error brings the log on screen by itself.
    EXPECT_TRUE(panel->overlayDebugTextPC->IsIn());
    ASSERT_FALSE(console->GetLogList().empty());
    EXPECT_EQ(console->GetLogList().back().message, "[Test] something broke");
    EXPECT_EQ(console->GetLogList().back().debugType, DebugLogType::Error);

    panel->OnButtonClick("save_to_clipboard");
    const std::string copied = engine::Application::Current().GetClipboard();
    ASSERT_FALSE(copied.empty());
    // A newline, four spaces and a quote mark are how a top-level key looks in JSON indented by
    // four.
    EXPECT_NE(copied.find("\n    \""), std::string::npos) << "indented";
    // Text that is not valid JSON makes parse throw, which fails the test as well.
    EXPECT_TRUE(nlohmann::json::parse(copied).contains("roomUnlocked"));
}

// The cheats reach the real storage, amulets and record, not stand-ins.
TEST_F(DevToolsStartUp, TheCheatsGoThroughTheGamesOwnManagers) {
    Core* core = Singleton<Core>::Instance();
    DebugPanelController* panel = core->debugPanelController.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(core->storageManager.Get(), nullptr);
    Frames(2);
    StorageManager& storage = *core->storageManager;

    // Choose first, type second: choosing an option replaces the typed amount with its default.
    auto add = [&](const std::string& option, const std::string& input) {
        auto& opts = panel->addItemDropdown->options;
        for (int i = 0; i < static_cast<int>(opts.size()); ++i)
            if (opts[i].text == option) panel->addItemDropdown->SetValue(i);
        panel->addItemInput->SetText(input);
        panel->OnButtonClick("add");
    };
    engine::LogCapture capture;
    // One name for each of the three id types, in mixed spellings, then one that matches none and
    // accounts for the single exception below.
    add("Item Collection", "actioncam");
    add("Item Collection", "AMERICANBREAKFAST");
    add("Item Collection", "candycane");
    add("Item Collection", "no such thing");
    EXPECT_EQ(storage.GetItemCount(ItemID::ActionCam), 1);
    EXPECT_EQ(storage.GetItemCount(ItemCollectionID::AmericanBreakfast), 1);
    EXPECT_EQ(storage.GetItemCount(EventItemID::CandyCane), 1);
    EXPECT_EQ(capture.Texts(engine::LogType::Exception).size(), 1u);
    EXPECT_FALSE(capture.Contains("not available"));

    // A house whose map button waits for the rooms tutorial to be seen.
    engine::GameObject* house = engine::GameObject::Create("House");
    house->tag = "GameController";
    engine::GameObject* map = engine::GameObject::Create("Map Button Panel");
    map->AddComponent<PanelController>();
    // Hidden by hand, so that finding it active at the end proves the cheat showed it.
    map->SetActive(false);
    auto* scene = house->AddComponent<DecorSceneController>();
    scene->mapPanel = map;
    // Gives the new scene controller a frame to start before the cheat needs it.
    Frames();

    auto* cheats = engine::GameObject::FindObjectOfType<ConsoleProjectProperties>(true);
    ASSERT_NE(cheats, nullptr);
    AmuletsManager& amulets = *core->amuletsManager;
    // Counts are compared with these starting values, so the test does not depend on how many
    // amulets a new record holds.
    const int magnets = amulets.GetAmuletCount(AmuletID::Magnet);
    const int magnifiers = amulets.GetAmuletCount(AmuletID::Magnifier);
    cheats->OnButtonClick("magnet");
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnet), magnets + 1);
    cheats->OnButtonClick("unlock all rooms");
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnifier), magnifiers + 1);
    const PlayerData& record = *SaveManager::playerData();
    for (bool unlocked : *record.roomUnlocked) EXPECT_TRUE(unlocked);
    // The unlock also marks dialogue 6 as seen, the flag the console test checks too.
    EXPECT_TRUE((*record.dialogueShowed)[6]);
    EXPECT_TRUE(map->activeSelf()) << "the house's map button follows the record";
}

#endif
