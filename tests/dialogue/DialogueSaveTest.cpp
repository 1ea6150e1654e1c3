// Saving is held back while a tutorial event runs, but nothing asked for in
// that time is lost: it is written when the event ends, and at once when the
// game goes to the background or quits meanwhile.
#include "tests/dialogue/DialogueWorld.h"

using namespace dialogue_testing;

namespace {

double SavedCoins() {
    auto saved = SaveManager::LoadGame();
    return saved ? saved->totalCoins : -1;
}

class DialogueSave : public DialogueWorld {
protected:
    // A purchase during the tutorial asks for a save.
    void BuySomething() {
        Record().totalCoins = 777;
        SaveManager::SaveGame(true, false, false);
    }
};

TEST_F(DialogueSave, ARequestWhileTheEventRunsIsWrittenWhenItEnds) {
    struct Case {
        const char* when;
        int clicks;  // button presses after the start: 1 leaves line 2 showing, 2 waits for "ready"
    };
    for (const Case c : {Case{"a line shows", 1}, Case{"the event waits", 2}}) {
        SCOPED_TRACE(c.when);
        std::filesystem::remove(SavePath());
        Record().dialogueShowed = std::vector<bool>(2, false);
        dialogue->ShowDialogue(0, 0, false);
        for (int i = 0; i < c.clicks; ++i) dialogue->OnButtonClick("button1");
        BuySomething();
        Frames(60);
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        dialogue->EndDialogue();
        Frames(60);
        ASSERT_TRUE(std::filesystem::exists(SavePath()));
        EXPECT_EQ(SavedCoins(), 777);
        auto saved = SaveManager::LoadGame();
        EXPECT_TRUE((*saved->dialogueShowed)[0]);
    }
}

TEST_F(DialogueSave, APauseDuringTheEventWritesTheHeldBackRequest) {
    dialogue->ShowDialogue(0, 0, false);
    dialogue->OnButtonClick("button1");
    dialogue->OnButtonClick("button1");  // waiting for "ready"
    BuySomething();
    EXPECT_TRUE(SaveManager::HasPendingSave());
    SaveManager::FlushPendingSave();  // what the pause and quit hooks call
    EXPECT_EQ(SavedCoins(), 777);
    EXPECT_FALSE(SaveManager::HasPendingSave());
    // The event's own progress is not part of it: it replays next time.
    EXPECT_FALSE((*SaveManager::LoadGame()->dialogueShowed)[0]);
    EXPECT_TRUE(dialogue->IsShowing());
}

TEST_F(DialogueSave, NothingAskedForMeansNothingHeldBack) {
    dialogue->ShowDialogue(0, 0, false);
    EXPECT_FALSE(SaveManager::HasPendingSave());
    SaveManager::FlushPendingSave();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(DialogueSave, DeletingTheSaveDropsAHeldBackRequest) {
    dialogue->ShowDialogue(0, 0, false);
    BuySomething();
    SaveManager::DeleteSaveGame(SaveManager::PlayerDataName);
    SaveManager::Init(nullptr);
    SetSaveDataAllowed(true);
    Frames(60);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
