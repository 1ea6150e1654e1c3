// What Core offers around the scene flow: the first scene, the quit
// preferences, the problem report, the game reset and the window services.
#include <cctype>

#include "SceneFlowFixture.h"
#include "economy/DialogueManager.h"
#include "flow/scene/ProblemReport.h"
#include "engine/audio/SoundManager.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/dialogs/WInfo.h"

namespace {

// Turns each % and its two hex digits back into one byte and copies other characters as they are.
// In "a%20b" the % at index 1 takes "20", which is 0x20, a space; i goes to 3 and the loop steps
// on to 'b' at 4. Two characters with no hex digit first make std::stoi throw, which fails the
// test.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the %. "%41" passes with 0 + 2 < 3, while a cut-off "%4"
        // gives 2 < 2 and is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class CoreServicesTest : public SceneFlowWorld {};

TEST_F(CoreServicesTest, TheFirstSceneRecordsTheConsentStepOnceAndGoesOnToTheTitle) {
    for (bool keyThere : {false, true}) {
        SCOPED_TRACE(keyThere ? "key present" : "key absent");
        // The tracking line of the first round would otherwise still be in the log and break the
        // second round, which expects none.
        log.Clear();
        // 7 differs from the 1 the scene writes for an absent key, so overwriting an existing
        // value would show.
        if (keyThere) engine::Preferences::SetInt("passed_gdpr", 7);
        else engine::Preferences::DeleteKey("passed_gdpr");
        eng->Scenes().LoadScene(static_cast<int>(SceneID::InitScene));
        Frames(3);
        EXPECT_EQ(ActiveSceneName(), "TitleScene");
        EXPECT_TRUE(log.Contains("GDPR Accept"));
        EXPECT_EQ(log.Contains("[InitSceneController] Track Passed GDPR"), !keyThere);
        EXPECT_EQ(engine::Preferences::GetInt("passed_gdpr"), keyThere ? 7 : 1);
    }
    // Written through to the file, not only kept in memory.
    engine::PreferenceStore reread(folder);
    EXPECT_TRUE(reread.HasKey("passed_gdpr"));
}

TEST_F(CoreServicesTest, QuittingStoresTheDisplaySizeAndFullScreenMode) {
    StartCore();
    // The source has to be in place before Shutdown, because the size is stored during that call.
    GameScreen::SetDisplaySizeSource([] { return ScreenSize{1920, 1080}; });
    eng->Shutdown();
    engine::PreferenceStore reread(folder);
    EXPECT_EQ(reread.GetInt("Screenmanager Resolution Width"), 1920);
    EXPECT_EQ(reread.GetInt("Screenmanager Resolution Height"), 1080);
    EXPECT_EQ(reread.GetInt("Screenmanager Is Fullscreen mode"), 1);
    EXPECT_TRUE(Core::isQuitting);
    // The flag is static and outlives this test, so it is put back by hand for the tests that
    // follow in the same process.
    Core::isQuitting = false;
}

TEST_F(CoreServicesTest, TheProblemReportIsOneEncodedMailLink) {
    Core* core = StartCore();
    PlayerData* record = SaveManager::playerData();
    // The levels pair with the rooms by position: index 0 is LivingRoom with 3, index 1 FrontPorch
    // with 1, and the last two are 0.
    record->playerLevel = std::vector<int32_t>{3, 1, 0, 0};
    // '&', '=' and '?' separate the fields of a link, so this id would break the body if it were
    // not encoded.
    record->facebookID = "fb&id=1?x";
    record->currentLevelPlayed = 12;
    app->openedUrls.clear();
    core->ReportProblem();
    ASSERT_EQ(app->openedUrls.size(), 1u);
    const std::string url = app->openedUrls[0];
    const std::string head = std::string("mailto:") + kSupportMailAddress + "?subject=Tessivane&body=";
    // rfind with position 0 can match only at the start, so this is a prefix test. It is an ASSERT
    // because the substr below relies on the head being there.
    ASSERT_EQ(url.rfind(head, 0), 0u) << url;
    const std::string encoded = url.substr(head.size());
    // Nothing in the body can end it or start another field.
    for (char c : encoded) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string("%-._~").find(c) != std::string::npos) << c;

    // The wording is checked on the decoded text, so the checks below can use plain newlines and
    // the raw id.
    const std::string body = PercentDecode(encoded);
    EXPECT_EQ(body.rfind("Information we need regarding your issue:\nDevice Name & Model: ", 0), 0u) << body;
    EXPECT_NE(body.find("\nPlayer Facebook ID: fb&id=1?x\n"), std::string::npos);
    EXPECT_NE(body.find("\nRoom Level: LivingRoom - 3, FrontPorch - 1, Fireplace - 0, ReadingRoom - 0, \n"),
              std::string::npos);
    EXPECT_NE(body.find("\nGame Level: 12\n\nInformation we collect:\n"), std::string::npos);
    EXPECT_EQ(body.find("Current HO Level"), std::string::npos);  // not in a hidden-object round
    // 64 is one newline, 62 dashes and one newline, so the report must end exactly with the
    // closing rule.
    EXPECT_EQ(body.substr(body.size() - 64), "\n" + std::string(62, '-') + "\n");
}

TEST_F(CoreServicesTest, InAHiddenObjectRoundTheReportAddsTheRoundLines) {
    // Body works from the facts alone, so no Core and no running round is needed; the fields left
    // at their defaults don't matter here.
    ProblemReportFacts facts;
    facts.hiddenObject = HiddenObjectReportFacts{4, "Kitchen", "Memory"};
    const std::string body = ProblemReport::Body(facts);
    EXPECT_NE(body.find("\nCurrent HO Level: 4\nCurrent HO Scene: Kitchen\nCurrent HO Mode: Memory\n"),
              std::string::npos);
}

TEST_F(CoreServicesTest, ResetGameKeepsThePlayersOwnSettings) {
    StartCore();
    PlayerData* old = SaveManager::playerData();
    old->muteMusic = true;
    old->muteSound = true;
    old->isWindowed = true;
    old->disableCustomCursor = true;
    old->playerName = "Mira";
    old->totalGems = 999;
    bool after = false;
    // No frame runs between this call and the checks, so the reset and its callback must both be
    // done when ResetGame returns.
    Core::ResetGame(nullptr, [&] { after = true; });
    // The record is fetched again because the reset puts another one in place; old is not read
    // after it.
    const PlayerData* fresh = SaveManager::playerData();
    EXPECT_NE(fresh->totalGems, 999);
    EXPECT_TRUE(fresh->muteMusic && fresh->muteSound && fresh->isWindowed && fresh->disableCustomCursor);
    EXPECT_EQ(fresh->playerName, std::optional<std::string>("Mira"));
    // The test never sets this flag on the old record; the reset must leave it true for a player
    // whose name is kept.
    EXPECT_TRUE(fresh->nameChangeOffered);
    EXPECT_TRUE(after);
}

TEST_F(CoreServicesTest, ResetGameKeepsTheChosenLanguageForANewAndForAGivenRecord) {
    // A reset clears every preference; the language must survive it in the
    // record, the preference (read first at the next start) and on screen.
    for (bool givenRecord : {false, true}) {
        SCOPED_TRACE(givenRecord ? "given record" : "new record");
        StartCore();
        SaveManager::playerData()->currentLanguage = LanguagesID::FR;
        engine::Preferences::SetString("language", "FR");
        engine::Localization::Instance().SetLanguage("FR");
        // A witness for the clearing: without a key that does vanish, the surviving language would
        // prove nothing.
        engine::Preferences::SetInt("some_other_key", 3);

        auto given = std::make_unique<PlayerData>();
        // The given record disagrees on purpose. The player's FR must win over its DE.
        given->currentLanguage = LanguagesID::DE;
        // Only the true branch moves the record out; otherwise it stays with the local pointer and
        // is freed at the end of the round. The empty callback must be accepted too.
        Core::ResetGame(givenRecord ? std::move(given) : nullptr, {});

        EXPECT_EQ(SaveManager::playerData()->currentLanguage, LanguagesID::FR);
        EXPECT_EQ(engine::Preferences::GetString("language"), "FR");
        EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "FR");
        engine::PreferenceStore reread(folder);
        EXPECT_EQ(reread.GetString("language"), "FR") << "written through to the file";
        if (!givenRecord) {
            EXPECT_FALSE(reread.HasKey("some_other_key")) << "the rest is still cleared";
        }
    }
}

TEST_F(CoreServicesTest, TheWindowStackAsksCoreForTheBlockSoundAndTutorialEvents) {
    Core* core = StartCore();
    // A reference to the manager's own services, whose answer must follow blockInput as it changes
    // rather than a value taken at start-up.
    const WindowServices& services = core->windowManager->services;
    EXPECT_FALSE(services.InputBlocked());
    core->blockInput = true;
    EXPECT_TRUE(services.InputBlocked());
    core->blockInput = false;

    std::vector<std::string> events;
    core->dialogueManager->DialogueEvent.Subscribe([&](const std::string& e) { events.push_back(e); });
    services.RaiseDialogueEvent("window_opened");
    EXPECT_EQ(events, std::vector<std::string>{"window_opened"});

    // The list is compared as a whole below, so sounds from the start-up must be gone first.
    engine::SoundManager::Instance().ClearPlayed();
    services.PlaySound("window_appears");
    EXPECT_EQ(engine::SoundManager::Instance().PlayedSounds(), std::vector<std::string>{"window_appears"});
}

TEST_F(CoreServicesTest, ASaveThatCannotBeWrittenIsToldToThePlayerOnce) {
    RegisterDialogTemplates();
    Core* core = StartCore();
    Frames(2);
    // No window may be open beforehand, or the one found later could not be put down to the failed
    // save.
    ASSERT_EQ(core->windowManager->currentActiveWindow(), nullptr);
    // A file where the save folder should be: every write fails.
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "in-the-way", "x"));
    SaveManager::SetSaveFolder(folder / "in-the-way");
    SaveManager::SaveGame(true, false, true);
    Frames(30);
    engine::GameObject* window = core->windowManager->currentActiveWindow();
    ASSERT_NE(window, nullptr) << "the player is told";
    WInfo* info = window->GetComponent<WInfo>();
    ASSERT_NE(info, nullptr) << "with the generic message window";
    ASSERT_NE(info->txtMessage.Get(), nullptr);
    EXPECT_EQ(info->txtMessage->GetText(),
              "Your progress could not be saved. Please check that your device has free storage space.");

    SaveManager::SaveGame(true, false, true);
    Frames(30);
    // One controller in the list means the second failure opened no further window.
    EXPECT_EQ(core->windowManager->controllersList.size(), 1u) << "once a run";
    // Both failures are still logged, which also proves that the second save really failed and was
    // not just skipped.
    EXPECT_EQ(log.Count("[SaveManager] Could not write the save file"), 2);
}

}  // namespace
