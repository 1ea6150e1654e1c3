// The developer console: the captured log, its filters, the page buttons and
// the cheat page.
#ifdef DWELLORY_DEVELOPMENT

#include <thread>

#include "DevToolsFixture.h"
#include "game/devtools/ConsoleContent.h"
#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/ConsoleProjectProperties.h"
#include "core/save/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// Checks the developer console from captured log message to shown line, plus its page buttons,
// information page and cheats. Messages reach the menu's messageList when a frame runs on the main
// thread; ConsoleContent then turns that list into text lines, filtered by the toggles. Tests
// therefore either log and run a frame, or assign messageList themselves and have the content
// rebuilt. Clipboard, device facts and cheat services are replaced by lambdas, so results can be
// compared exactly.
class ConsoleTest : public DevToolsTest {
protected:
    // The frame moves start-up messages into the list before it is cleared; without it they would
    // turn up in the first test frame and spoil exact counts.
    ConsoleTest() {
        root = engine::Resources::Instantiate("Windows/AllScene/WConsoleMenu");
        menu = root->GetComponent<ConsoleMenu>();
        Frames();
        menu->messageList.clear();
    }
    ConsoleContent* Content() { return root->GetComponentInChildren<ConsoleContent>(true); }
    // Inactive children are skipped because a filtered line is hidden at once but stays a child
    // until the next frame.
    std::vector<std::string> ShownLines() {
        std::vector<std::string> out;
        for (auto& child : Content()->logListContainer->Children())
            if (child->activeSelf()) out.push_back(child->GetComponent<engine::Text>()->text);
        return out;
    }
    engine::GameObject* root = nullptr;
    ConsoleMenu* menu = nullptr;
};

}  // namespace

TEST_F(ConsoleTest, TheConsoleCapturesEveryMessageUncappedAndInOrder) {
    std::thread worker([] {
        for (int i = 0; i < 30000; ++i) engine::Log::Info("[Worker] " + std::to_string(i));
    });
    // Joining first means all 30000 messages are already logged, so the empty list below shows
    // that they wait for a frame, not for the worker.
    worker.join();
    EXPECT_TRUE(menu->GetLogList().empty());  // only the main thread appends
    Frames();
    ASSERT_EQ(menu->GetLogList().size(), 30000u);
    EXPECT_EQ(menu->GetLogList().front().message, "[Worker] 0");
    EXPECT_EQ(menu->GetLogList().back().message, "[Worker] 29999");

    std::string copied;
    menu->setClipboard = [&](const std::string& t) { copied = t; };
    menu->messageList = {{"first", DebugLogType::Log, "s1"}, {"second", DebugLogType::Error, ""}};
    menu->CopyLogMessage();
    // Newest comes first, and an entry is message, newline, stack, two newlines. With its empty
    // stack, "second" is thus followed by three newlines.
    EXPECT_EQ(copied, "second\n\n\nfirst\ns1\n\n");
}

TEST_F(ConsoleTest, FiltersHideAndShowLinesByKindKeepingTheirOrder) {
    menu->OnButtonClick("console");
    Frames();
    menu->messageList = {{"a", DebugLogType::Log, ""},     {"b", DebugLogType::Warning, ""},
                         {"c", DebugLogType::Error, ""},   {"d", DebugLogType::Warning, ""},
                         {"e", DebugLogType::Assert, ""},  {"f", DebugLogType::Exception, ""}};
    ConsoleContent* content = Content();
    // The list was assigned directly, so the lines have to be rebuilt by hand.
    content->SetLogInfo();
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"a\n", "b\n", "c\n", "d\n", "e\n", "f\n"}));
    content->warningToggle->SetIsOn(false);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"a\n", "c\n", "e\n", "f\n"}));
    // This toggle covers errors and exceptions: "c" and "f" go, while the assert "e" stays.
    content->errorToggle->SetIsOn(false);
    content->warningToggle->SetIsOn(true);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"a\n", "b\n", "d\n", "e\n"}));
    // Plain logs and asserts share this toggle, so "a" and "e" go together.
    content->debugToggle->SetIsOn(false);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"b\n", "d\n"}));
    Frames();  // the hidden lines are freed
    EXPECT_EQ(content->logListContainer->childCount(), 2);
}

TEST_F(ConsoleTest, PageButtonsWrapAroundAndExitHidesThePanel) {
    EXPECT_FALSE(menu->consolePanel->activeSelf());
    menu->OnButtonClick("console");
    ASSERT_EQ(menu->menuPages.size(), 2u);
    EXPECT_EQ(menu->currentPageIndex, 0);
    EXPECT_TRUE(menu->menuPages[0]->activeSelf());
    // With two pages, one step back from 0 lands on 1, and one step on from 1 lands on 0.
    menu->OnPageButtonClick(-1);
    EXPECT_EQ(menu->currentPageIndex, 1);
    EXPECT_FALSE(menu->menuPages[0]->activeSelf());
    EXPECT_TRUE(menu->menuPages[1]->activeSelf());
    menu->OnPageButtonClick(1);
    EXPECT_EQ(menu->currentPageIndex, 0);
    menu->OnButtonClick("console_exit");
    EXPECT_FALSE(menu->consolePanel->activeSelf());
}

TEST_F(ConsoleTest, TheInformationPageShowsDeviceAndProjectFacts) {
    ConsoleContent* content = Content();
    content->deviceInfoSource = [] {
        DeviceInfo info;
        info.deviceModel = "Tablet 7";
        info.systemMemorySize = "4096";
        return info;
    };
    menu->OnButtonClick("console");
    content->SetDeviceInfo();
    const std::string& text = content->deviceInfoText->text;
    // A match at position 0 means "starts with". The unset device name leaves its heading followed
    // by three newlines.
    EXPECT_EQ(text.rfind("DEVICE MODEL\nTablet 7\n\nDEVICE NAME\n\n\n", 0), 0u);
    EXPECT_NE(text.find("\n\n\nOPERATING SYSTEM\n"), std::string::npos);
    // The expected tail is 26 characters long, which makes memory size the last entry.
    EXPECT_EQ(text.substr(text.size() - 26), "\nSYSTEM MEMORY SIZE\n4096\n\n");
    EXPECT_EQ(content->projectInfoText->text.rfind("COMPANY NAME\n", 0), 0u);
}

TEST_F(ConsoleTest, TheCheatPageAddsAmuletsAndUnlocksEveryRoom) {
    auto* cheats = root->GetComponentInChildren<ConsoleProjectProperties>(true);
    std::vector<std::string> calls;
    cheats->services = {};
    cheats->services.addAmulet = [&](const std::string& a) { calls.push_back(a); };
    cheats->services.addCoins = [&](double a) { calls.push_back("coins " + std::to_string(int(a))); };
    cheats->OnButtonClick("magnet");
    cheats->OnButtonClick("binoculars");
    cheats->OnButtonClick("magnifier");
    cheats->OnButtonClick("add_coin");
    EXPECT_EQ(calls, (std::vector<std::string>{"Magnet", "Binoculars", "Magnifier", "coins 1000"}));

    auto record = std::make_unique<PlayerData>();
    record->roomUnlocked = std::vector<bool>{true, false, false, false};
    // The cheat sets flag 6, so the list needs at least seven entries.
    record->dialogueShowed = std::vector<bool>(10, false);
    SaveManager::Init(std::move(record));
    calls.clear();
    cheats->OnButtonClick("unlock all rooms");
    EXPECT_EQ(*SaveManager::playerData()->roomUnlocked, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE((*SaveManager::playerData()->dialogueShowed)[6]);
    // Unlocking the rooms also grants one Magnifier; the calls were cleared above, so nothing else
    // was granted.
    EXPECT_EQ(calls, std::vector<std::string>{"Magnifier"});
}

#endif
