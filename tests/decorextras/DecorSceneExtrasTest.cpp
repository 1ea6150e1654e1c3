// The house's top-bar buttons after a real start-up: the stamp card, the
// craft recipes, an announcement that clicks one of them, and the coin cheat.
#include <gtest/gtest.h>

#include "decor/scene/DecorSceneBuilder.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/scene/DecorSceneExtras.h"
#include "decor/windows/WCraft.h"
#include "decor/windows/WDecorRooms.h"
#include "economy/AnnouncementManager.h"
#include "economy/CoinsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestFixture.h"
#include "ui/WindowManager.h"

namespace {

using engine::GameObject;

// Drives the house scene's top-bar buttons by object name and checks which window ends up on top,
// or how the coin total moves. The fixture builds the scene on a CoreWorld; a test then presses a
// button, lets frames run so the window can open, and asks Top() for the result. An announcement
// reaches the same buttons through its task parameter. The cheat switch is a static setting that
// outlives a test, so it is saved first, forced off, and put back at the end.
class HouseButtons : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        savedCheat = Settings::cheatActivate;
        Settings::cheatActivate = false;
        RegisterDecorTemplates();
        core = Singleton<Core>::Instance();
        ASSERT_NE(core, nullptr);
        BuildDecorScene();
        Frames(60);
    }
    void TearDown() override {
        Settings::cheatActivate = savedCheat;
        CoreWorld::TearDown();
    }
    // Null stands both for no open window and for one with an empty name, so a test's null check
    // also guarantees a name to compare.
    GameObject* Top() const {
        GameObject* top = core->windowManager->currentActiveWindow();
        return top && !top->name.empty() ? top : nullptr;
    }
    // The true argument takes in inactive buttons: the coin cheat is found this way while it is
    // still hidden. The first match wins.
    static GameObject* Named(std::string_view name) {
        for (engine::Button* button : GameObject::FindObjectsOfType<engine::Button>(true))
            if (button->gameObject()->name == name) return button->gameObject();
        return nullptr;
    }
    // A failed assertion here leaves Press, not the calling test, so callers still check Top()
    // before using it.
    void Press(std::string_view name) {
        GameObject* button = Named(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::Button>()->Press();
        Frames(60);
    }
    void CloseTop() {
        core->windowManager->CloseActiveWindow(false);
        Frames(30);
    }

    Core* core = nullptr;
    bool savedCheat = false;
};

TEST_F(HouseButtons, TheTopBarOpensTheStampCardAndTheCraftRecipes) {
    Press("stamp");
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->name, "WStamp");
    CloseTop();

    // The window lists the current room's recipes, and room 0 is the one with 51.
    SaveManager::playerData()->currentRoom = 0;
    Press("craft");
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->name, "WCraft");
    auto* craft = Top()->GetComponent<WCraft>();
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(craft->recipeList->transform()->childCount(), 51);
    EXPECT_FALSE(craft->emptyText->activeSelf());
    engine::Text* name = craft->recipeList->Find("Recipe/Name/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(name->text, "Wall Lamp 1");

    // A room without recipes says so instead of an empty list.
    craft->ShowRecipes(3);
    Frames();
    EXPECT_EQ(craft->recipeList->transform()->childCount(), 0);
    EXPECT_TRUE(craft->emptyText->activeSelf());
}

TEST_F(HouseButtons, AnAnnouncementButtonReachesTheHousesButtons) {
    AnnouncementManager* announcements = core->announcementManager.Get();
    ASSERT_NE(announcements, nullptr);
    AnnouncementData data;
    data.id = 7;
    data.btnTask = AnnouncementManager::SIMULATE_DECOR_CLICKED;
    data.btnTaskParam = "craft";
    announcements->SetAnnouncementData(data);
    announcements->InvokeBtnCallback();
    Frames(60);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->name, "WCraft");
    CloseTop();

    data.btnTaskParam = "stamp";
    announcements->SetAnnouncementData(data);
    announcements->InvokeBtnCallback();
    Frames(60);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->name, "WStamp");
}

TEST_F(HouseButtons, TheCoinCheatShowsOnlyWithTheSwitchAndNotOverAWindow) {
    GameObject* cheat = Named("Cheat Button");
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->activeSelf());
    const double before = SaveManager::playerData()->totalCoins;
    // Calling the handler directly gets past the hidden button, so this proves the handler checks
    // the switch itself.
    cheat->GetComponent<DecorCheatButton>()->OnCheatButtonClick();
    Frames(60);
    EXPECT_EQ(SaveManager::playerData()->totalCoins, before) << "switch off";

    Settings::cheatActivate = true;
    Frames();
    EXPECT_TRUE(cheat->activeSelf());
    Press("Cheat Button");
    Frames(120);
    EXPECT_EQ(SaveManager::playerData()->totalCoins, before + DecorCheatButton::kCheatCoins);

    Press("stamp");
    ASSERT_NE(Top(), nullptr);
    // With the switch on, the open stamp card alone must block the grant: the total stays at one
    // kCheatCoins.
    cheat->GetComponent<DecorCheatButton>()->OnCheatButtonClick();
    Frames(120);
    EXPECT_EQ(SaveManager::playerData()->totalCoins, before + DecorCheatButton::kCheatCoins) << "a window is open";
}

}  // namespace
