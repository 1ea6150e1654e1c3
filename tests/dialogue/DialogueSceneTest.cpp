// The first tutorial line as a new player meets it: the whole start-up, the
// real box under the overlay canvas, and a stand-in for the hidden-object
// scene with the objects the first event names. The greeting carries the
// player's name in English and in German.
#include <cstdlib>
#include <filesystem>

#include "economy/DialogueManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class DialogueScene : public HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        eng->Scenes().Register(1, "HiddenObjectScene", [] {
            engine::GameObject* canvas = engine::Canvas::Create("Canvas", 0)->gameObject();
            engine::GameObject* coins = engine::GameObject::Create("Coins Panel", canvas, true);
            coins->rectTransform()->sizeDelta = {200, 60};
            coins->rectTransform()->anchoredPosition = {-380, 250};
            coins->AddComponent<engine::Image>(engine::Sprite("ui_panel"));
            coins->AddComponent<engine::Button>();
        });
    }
    void Shot(const char* name) {
        if (std::getenv("DWELLORY_KEEP_SHOTS"))
            backend.SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
    }
};

TEST_F(DialogueScene, TheFirstRoundGreetsANewPlayerByName) {
    WriteSave([](PlayerData& record) {
        record.playerName = "Rosa";
        record.currentLevelPlayed = 0;
    });
    Core* core = Singleton<Core>::Instance();
    eng->Scenes().LoadScene(1);
    eng->Scenes().ApplyPendingLoad();
    Frames(3);
    DialogueManager* dialogue = core->dialogueManager.Get();
    ASSERT_NE(dialogue, nullptr);

    // As the round does when it starts.
    ASSERT_TRUE(dialogue->CheckForAvailableTutorial(false));
    Frames(30);
    EXPECT_EQ(dialogue->currentDialogueId, 0);
    EXPECT_TRUE(core->blockInput);
    EXPECT_FALSE(core->isSaveDataAllowed);
    EXPECT_TRUE(Shown("Hello, Rosa! Welcome to your new home."));
    EXPECT_TRUE(Shown("NEXT"));
    EXPECT_FALSE(Shown("(player_name)"));
    Shot("dwellory_dialogue_EN.png");
    // The box is above the input block: a tap on its button goes on.
    auto at = backend.ScreenPointOf(*dialogue->firstButton->gameObject());
    ASSERT_TRUE(at);
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, *at});
    Frames();
    engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, *at});
    Frames();
    EXPECT_EQ(dialogue->currentDialogueCounter, 1);
    // ...while the scene behind it stays blocked.
    int sceneClicks = 0;
    engine::GameObject* coins = engine::GameObject::Find("Coins Panel", false);
    coins->GetComponent<engine::Button>()->onClick.Subscribe([&] { ++sceneClicks; });
    auto coinsAt = backend.ScreenPointOf(*coins);
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, *coinsAt});
    Frames();
    engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, *coinsAt});
    Frames();
    EXPECT_EQ(sceneClicks, 0);

    engine::Localization::Instance().SetLanguage("DE");
    dialogue->EndDialogue();
    dialogue->ShowDialogue(DialogueID::Cobweb_Cleaning, 0, true);
    Frames(30);
    EXPECT_TRUE(Shown("Hallo, Rosa! Willkommen in deinem neuen Zuhause."));
    EXPECT_TRUE(Shown("WEITER"));
    Shot("dwellory_dialogue_DE.png");

    // Line 5 points at the coins from the right of the panel.
    dialogue->EndDialogue();
    dialogue->ShowDialogue(DialogueID::Cobweb_Cleaning, 4, true);
    Frames(30);
    ASSERT_TRUE(dialogue->arrow->activeSelf());
    EXPECT_EQ(dialogue->arrow->rectTransform()->localRotation, 180);
    EXPECT_GT(dialogue->arrow->rectTransform()->anchoredPosition.x, -380);
    Shot("dwellory_dialogue_arrow_DE.png");
    // Line 17 was placed low on a larger screen: the whole box stays in view.
    dialogue->EndDialogue();
    engine::GameObject::Create("Decor Item Selection Panel", engine::GameObject::Find("Canvas", false), true);
    dialogue->ShowDialogue(DialogueID::Decor_Tutorial_1, 2, true);
    Frames(30);
    engine::Rect box = dialogue->rectTransform->WorldRect();
    EXPECT_GE(box.yMin(), -300.5f);
    EXPECT_LT(box.yMin(), -250);
    Shot("dwellory_dialogue_low_DE.png");
    dialogue->EndDialogue();
    EXPECT_FALSE(core->blockInput);
    engine::Localization::Instance().SetLanguage("EN");
}

}  // namespace
