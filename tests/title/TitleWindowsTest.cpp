/*
 * Drives the windows that open over the title: settings, language, player name, the restart
 * question and the quit question. A test opens a window by a button or the back key, waits about
 * 0.6 seconds for it to settle, presses inside whatever window is on top, and then compares the
 * player record with what the scene shows. Record, preferences, sound manager and localization are
 * shared state that must agree after a choice. Two tests also write the record out and load it
 * again to see that the choice lasts.
 */
#include "TitleFixture.h"
#include "game/title/WChangeName.h"
#include "core/utilities/Utilities.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "platform/AnalyticsLevelEvents.h"
#include "ui/dialogs/WInfo.h"

namespace {

// Adds nothing to TitleWorld; the fixture class only gives these tests a suite name of their own.
class TitleWindows : public TitleWorld {};

TEST_F(TitleWindows, SettingsOpenFromTheTitleAndCloseByTheBackKeyOrTheCloseButton) {
    LoadTitle();
    Press("Bottom Bar/setting");
    EXPECT_EQ(TopWindow(), "WSettings");
    Seconds(0.6f);
    // The title scene is not the decor scene, so there is no way back to it.
    EXPECT_FALSE(Windows().currentActiveWindow()->Find("ActionButtons/main_menu")->activeSelf());
    // Key runs a single frame, enough to deliver the key; the window needs the following wait
    // before it is gone from the top.
    Key("escape");
    Seconds(0.6f);
    EXPECT_EQ(TopWindow(), "") << "the back key closes the settings, it does not ask to quit";

    Press("Bottom Bar/setting");
    Seconds(0.6f);
    PressInWindow("Close Button");
    Seconds(0.6f);
    EXPECT_EQ(TopWindow(), "");
}

// The main_menu button depends on the active scene: hidden over the title in the test above, shown
// here over the decor scene.
TEST_F(TitleWindows, TheSettingsOfferTheWayBackToTheTitleOnlyInTheDecorScene) {
    // The decor scene below is built by an empty function and brings no objects of its own, so the
    // core is asked for by hand first.
    Singleton<Core>::Instance();
    eng->Scenes().Register(static_cast<int>(SceneID::DecorScene), "DecorScene", [] {});
    eng->Scenes().LoadScene(static_cast<int>(SceneID::DecorScene));
    Frames(2);
    Windows().ShowWindow("AllScene/WSettings");
    Seconds(0.6f);
    engine::GameObject* mainMenu = Windows().currentActiveWindow()->Find("ActionButtons/main_menu");
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_TRUE(mainMenu->activeSelf());
    PressInWindow("ActionButtons/main_menu");
    // The way back runs over many frames, so about 180 are played before the active scene is read.
    // Finding the controller then shows that the title was really built, not just made active.
    Seconds(3);
    EXPECT_EQ(eng->Scenes().GetActiveScene()->buildIndex, static_cast<int>(SceneID::TitleScene));
    EXPECT_NE(engine::GameObject::FindObjectOfType<TitleSceneController>(), nullptr);
}

// The record stores mutes while the icons show what is on, so the two run opposite: one press
// turns muteMusic true and the On icon off. The record, the sound manager and the icon must change
// together, and the change must leave a save pending.
TEST_F(TitleWindows, SettingsSwitchesFlipTheRecordTheSoundAndTheirIcons) {
    LoadTitle();
    Press("Bottom Bar/setting");
    Seconds(0.6f);
    engine::GameObject* musicOn = Windows().currentActiveWindow()->Find("Background/Music/music/On");
    ASSERT_NE(musicOn, nullptr);
    EXPECT_TRUE(musicOn->activeSelf());
    PressInWindow("Background/Music/music");
    EXPECT_TRUE(Record().muteMusic);
    EXPECT_TRUE(engine::SoundManager::Instance().IsMusicMuted());
    EXPECT_FALSE(musicOn->activeSelf());
    PressInWindow("Background/Sound/sound");
    EXPECT_TRUE(Record().muteSound);
    EXPECT_TRUE(engine::SoundManager::Instance().IsSoundMuted());
    EXPECT_TRUE(SaveManager::HasPendingSave());
}

// Walks both answers of the question. The second button returns to the settings with level 9
// intact; ok sets the level to 0 and nameChangeOffered to false but keeps NL.
TEST_F(TitleWindows, ResetFromTheSettingsAsksFirstAndThenLandsOnTheTitleWithANewGame) {
    WriteSave([](PlayerData& r) {
        r.nameChangeOffered = true;
        r.playerName = "Ida";
        r.currentLevelPlayed = 9;
        r.currentLanguage = LanguagesID::NL;
    });
    LoadTitle();
    Press("Bottom Bar/setting");
    Seconds(0.6f);
    PressInWindow("ActionButtons/reset");
    ASSERT_EQ(TopWindow(), "WInfo");
    Seconds(0.6f);
    auto* info = Windows().currentActiveWindow()->GetComponent<WInfo>();
    ASSERT_TRUE(info && info->negativeButton);
    EXPECT_TRUE(info->negativeButton->Press());
    Seconds(0.6f);
    ASSERT_EQ(TopWindow(), "WSettings");
    EXPECT_EQ(Record().currentLevelPlayed, 9) << "the second button leaves everything as it was";

    PressInWindow("ActionButtons/reset");
    Seconds(0.6f);
    PressInWindow("ActionButtons/ok");
    // Record() fetches the record anew on each call, so these checks read the current one even if
    // the reset has put another in its place.
    EXPECT_EQ(Record().currentLevelPlayed, 0);
    EXPECT_FALSE(Record().nameChangeOffered);
    EXPECT_EQ(Record().currentLanguage, LanguagesID::NL) << "the settings survive a reset";
    EXPECT_TRUE(SaveManager::HasPendingSave());
    // The record is reset at once, but the scene load that closes the windows needs a few frames.
    Frames(3);
    EXPECT_EQ(eng->Scenes().GetActiveScene()->buildIndex, static_cast<int>(SceneID::TitleScene));
    EXPECT_EQ(TopWindow(), "") << "a scene load closes the windows";
}

// An empty name selects the guest greeting, whose wording depends on the language, so the same
// label can prove the switch from EN to DE without a restart.
TEST_F(TitleWindows, TheLanguageWindowSwitchesTheShownTextsTheFlagAndThePreference) {
    WriteSave([](PlayerData& r) { r.playerName = ""; });
    LoadTitle();
    EXPECT_EQ(WelcomeText(), "Welcome, dear guest!");
    Press("Bottom Bar/language");
    Seconds(0.6f);
    ASSERT_EQ(TopWindow(), "WChangeLanguage");
    engine::SoundManager::Instance().ClearPlayed();

    // Cancel after choosing another flag keeps the language.
    PressInWindow("Background/flag_FR");
    PressInWindow("ActionButtons/cancel");
    Seconds(0.6f);
    EXPECT_EQ(Record().currentLanguage, LanguagesID::EN);
    EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "EN");

    Press("Bottom Bar/language");
    Seconds(0.6f);
    PressInWindow("Background/flag_DE");
    // Choosing a flag is only a proposal until select is pressed. From then on the record, the
    // stored preference and the localization must all say DE, or the next start could disagree
    // with the running game.
    PressInWindow("ActionButtons/select");
    Seconds(0.6f);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(Record().currentLanguage, LanguagesID::DE);
    EXPECT_EQ(engine::Preferences::GetString("language"), "DE");
    EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "DE");
    EXPECT_EQ(WelcomeText(), "Willkommen, lieber Gast!");
    auto* flag = Object("Bottom Bar/language/Image")->GetComponent<engine::Image>();
    EXPECT_EQ(flag->sprite.name, "flag-DE");
}

TEST_F(TitleWindows, TheLanguageWindowOpensWithTheGlowOnTheCurrentLanguage) {
    WriteSave([](PlayerData& r) { r.currentLanguage = LanguagesID::IT; });
    LoadTitle();
    Press("Bottom Bar/language");
    Seconds(0.6f);
    engine::GameObject* window = Windows().currentActiveWindow();
    engine::GameObject* glow = window->Find("Background/Flag Glow");
    engine::GameObject* italian = window->Find("Background/flag_IT");
    ASSERT_TRUE(glow && italian);
    // The glow and the flag button both sit under Background, but the picture is a child of the
    // button, so the two offsets are added to get the place the glow has to match.
    const engine::Vector2 flagAt =
        italian->rectTransform()->anchoredPosition + italian->Find("Image")->rectTransform()->anchoredPosition;
    EXPECT_NEAR(glow->rectTransform()->anchoredPosition.x, flagAt.x, 0.01f);
    EXPECT_NEAR(glow->rectTransform()->anchoredPosition.y, flagAt.y, 0.01f);
}

// The fresh record has no name and nameChangeOffered unset, so the first Play leads to the name
// window instead of the letter.
TEST_F(TitleWindows, ANewPlayerNamesThemselvesAndTheNameSurvivesARestart) {
    LoadTitle();
    Press("play");
    ASSERT_EQ(TopWindow(), "WChangeName");
    Seconds(0.6f);
    engine::GameObject* window = Windows().currentActiveWindow();
    auto* field = window->Find("Background/Name Field")->GetComponent<engine::InputField>();
    auto* ok = window->Find("ActionButtons/ok")->GetComponent<engine::Button>();
    EXPECT_FALSE(ok->interactable) << "nothing typed yet";
    Key("return");
    EXPECT_EQ(TopWindow(), "WChangeName") << "Return with an empty field does nothing";

    // Blanks and the tab around the name are cut on saving, so "  Mia\t " is stored as "Mia".
    field->SetText("  Mia\t ");
    EXPECT_TRUE(ok->interactable);
    Key("return");
    EXPECT_EQ(Record().playerName, "Mia");
    EXPECT_TRUE(Record().nameChangeOffered);
    EXPECT_EQ(WelcomeText(), "Welcome, Mia!");
    Seconds(0.6f);
    EXPECT_EQ(TopWindow(), "");

    // Named and no level played yet: play now opens the letter.
    Press("play");
    EXPECT_TRUE(Object("Envelope")->activeSelf());

    // The order matters: the flush writes the pending change, the reset drops what is held in
    // memory, and only then does LoadGame prove that the name came from the save.
    SaveManager::FlushPendingSave();
    SaveManager::ResetStateForTests();
    std::unique_ptr<PlayerData> reloaded = SaveManager::LoadGame();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->playerName, "Mia");
    EXPECT_TRUE(reloaded->nameChangeOffered);
}

// The record keeps the typed text unchanged; only the label has to keep it from acting as markup.
// The test looks at the label both stripped of tags and parsed into styled runs.
TEST_F(TitleWindows, ATypedTagShowsLiterallyInTheWelcome) {
    WriteSave([](PlayerData& r) { r.nameChangeOffered = true; });
    LoadTitle();
    Press("Bottom Bar/change_name");
    Seconds(0.6f);
    Windows().currentActiveWindow()->Find("Background/Name Field")->GetComponent<engine::InputField>()->SetText(
        "<color=red>Bo");
    PressInWindow("ActionButtons/ok");
    EXPECT_EQ(Record().playerName, "<color=red>Bo");
    const std::string shown = engine::StripRichText(WelcomeText());
    // The search starts after the "<", so it only asks that the rest of the tag is still readable
    // once real tags are stripped.
    EXPECT_NE(shown.find("color=red>Bo!"), std::string::npos) << shown;
    auto runs = engine::ParseRichText(WelcomeText(), {});
    for (const auto& run : runs) EXPECT_EQ(run.style.color, engine::Color::White()) << "no colour tag took effect";
}

TEST_F(TitleWindows, TheBackKeyAsksToQuitOnlyWhenNoWindowIsOpenAndTheInputIsFree) {
    LoadTitle();
    // The blocker stands for a moment when input is locked. It is lifted again before the same key
    // is tried a second time, so that the blocker is the only difference between the two presses.
    Singleton<Core>::Instance()->_blockInput = true;
    Key("escape");
    EXPECT_EQ(TopWindow(), "") << "the input blocker is up";
    Singleton<Core>::Instance()->_blockInput = false;

    Key("escape");
    ASSERT_EQ(TopWindow(), "WConfirmExit");
    Seconds(0.6f);
    PressInWindow("ActionButtons/no");
    Seconds(0.6f);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(app->quitCalls, 0);

    Key("escape");
    Seconds(0.6f);
    PressInWindow("ActionButtons/yes");
    EXPECT_EQ(app->quitCalls, 1);
}

// Level 12 makes Play ask before starting, where a named player at level 0 gets the letter.
// new_game then clears the progress but carries over the language, the name and the muted music.
TEST_F(TitleWindows, ANewGameKeepsTheLanguageTheNameAndTheSoundSettings) {
    WriteSave([](PlayerData& r) {
        r.nameChangeOffered = true;
        r.playerName = "Zoé";
        r.currentLevelPlayed = 12;
        r.totalCoins = 12345.9;
        r.currentLanguage = LanguagesID::FR;
        r.muteMusic = true;
    });
    // The preference is set to match the record before the title loads, so the game runs in French
    // from the start and a fall back to another language would show.
    engine::Preferences::SetString("language", "FR");
    LoadTitle();
    ASSERT_EQ(engine::Localization::Instance().GetLanguage(), "FR");
    Press("play");
    ASSERT_EQ(TopWindow(), "WStartConfirmation");
    Frames(1);
    engine::GameObject* window = Windows().currentActiveWindow();
    EXPECT_EQ(window->Find("Background/Levels/Value/Label")->GetComponent<engine::Text>()->text, "12");
    // The coins are cut, not rounded: 12345.9 shows as 12345, grouped in the French way.
    EXPECT_EQ(window->Find("Background/Coins/Value/Label")->GetComponent<engine::Text>()->text, Utilities::AddCommas(12345, LanguagesID::FR));
    auto analytics = std::make_shared<RecordingLevelAnalytics>();
    LevelAnalytics::Set(analytics);
    PressInWindow("ActionButtons/new_game");
    LevelAnalytics::Set(nullptr);

    EXPECT_EQ(Record().currentLevelPlayed, 0);
    EXPECT_EQ(Record().currentLanguage, LanguagesID::FR);
    EXPECT_EQ(engine::Preferences::GetString("language"), "FR");
    EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "FR");
    EXPECT_EQ(Record().playerName, "Zoé");
    EXPECT_TRUE(Record().nameChangeOffered);
    EXPECT_TRUE(Record().muteMusic);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"level_start(0)"}) << "level 0 of the new record";

    // Writes, forgets and loads again, so the language is checked in the save as well as in
    // memory.
    SaveManager::FlushPendingSave();
    SaveManager::ResetStateForTests();
    auto reloaded = SaveManager::LoadGame();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->currentLanguage, LanguagesID::FR);
}

}  // namespace
