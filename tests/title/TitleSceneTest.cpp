/*
 * Plays the title scene through its own buttons: the letter that leads into the first level, the
 * hidden cheat taps, the rolling credits, the licence list and the outgoing link. A test writes
 * its record, if it needs one, before LoadTitle, then presses objects by path and lets frames pass
 * before it looks again, since the windows and the letter take time to open or close. The cheat
 * state is static, so the fixture clears it around each test.
 */
#include "TitleFixture.h"
#include "flow/start/Settings.h"
#include "platform/AnalyticsLevelEvents.h"
#include "game/title/ThirdPartyNotices.h"
#include "game/title/WCredits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

namespace {

class TitleScene : public TitleWorld {
protected:
    void SetUp() override {
        TitleWorld::SetUp();
        // Both are statics and outlive the world, so without this a test that ends with cheats on
        // would hand them to the next one.
        WCredits::cheatCount = 0;
        Settings::cheatActivate = false;
    }
    void TearDown() override {
        WCredits::cheatCount = 0;
        Settings::cheatActivate = false;
        TitleWorld::TearDown();
    }
};

// With nameChangeOffered set and a name present, Play opens no name window. dialogueShowed[0]
// starts as true so that the later check can see the letter clear it.
TEST_F(TitleScene, PlayLeadsANamedNewPlayerToTheLetterAndTheLetterToTheFirstLevel) {
    WriteSave([](PlayerData& r) {
        r.nameChangeOffered = true;
        r.playerName = "Ada";
        (*r.dialogueShowed)[0] = true;
    });
    LoadTitle();
    EXPECT_EQ(WelcomeText(), "Welcome, Ada!");
    Press("play");
    EXPECT_EQ(TopWindow(), "") << "no window: the letter";
    engine::GameObject* letter = engine::GameObject::Find("Envelope/Letter", true);
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(Object("Envelope")->activeSelf());
    Seconds(1);
    EXPECT_TRUE(letter->activeSelf()) << "the opening brought the letter out";
    EXPECT_EQ(letter->GetComponent<engine::Canvas>()->sortingOrder, 3);
    auto analytics = std::make_shared<RecordingLevelAnalytics>();
    LevelAnalytics::Set(analytics);
    Press("Envelope/Letter/Paper/letter_play");
    // The recorder is taken out right after the press, so its list holds the events of this one
    // press.
    LevelAnalytics::Set(nullptr);
    EXPECT_FALSE((*Record().dialogueShowed)[0]) << "the first tutorial event plays again";
    EXPECT_EQ(analytics->events, std::vector<std::string>{"level_start(0)"}) << "the first level started";
    EXPECT_EQ(Played("paper_turn"), 1);

    // This title has no hidden-object scene to go to: the letter closes and
    // the title answers again.
    engine::GameObject* envelope = engine::GameObject::Find("Envelope", true);
    ASSERT_NE(envelope, nullptr);
    EXPECT_FALSE(envelope->activeSelf());
    EXPECT_FALSE(letter->activeSelf());
    Press("play");
    EXPECT_TRUE(envelope->activeSelf()) << "Play opens the letter again";
    Seconds(1);
    EXPECT_TRUE(letter->activeSelf());
}

// Taps on the title leave the count at 0 until three taps in the credits have brought it to 3;
// after that the title counts on to 4, 5 and 6. Cheats switch on at 6 and the count stays there.
TEST_F(TitleScene, CheatTapsOnTheTitleCountOnlyAfterThreeTapsInTheCredits) {
    LoadTitle();
    for (int i = 0; i < 3; ++i) Press("Game Title/cheat");
    EXPECT_EQ(WCredits::cheatCount, 0);
    EXPECT_FALSE(Settings::cheatActivate);
    EXPECT_TRUE(log.Contains("WCredits.cheat: 0"));

    Press("Bottom Bar/credit");
    Seconds(0.6f);
    ASSERT_EQ(TopWindow(), "WCredits");
    // Forgets the sounds made on the way here, so the zero at the end speaks for the hidden taps
    // alone.
    engine::SoundManager::Instance().ClearPlayed();
    PressInWindow("cheat");
    PressInWindow("cheat");
    EXPECT_EQ(TopWindow(), "WCredits");
    PressInWindow("cheat");
    EXPECT_EQ(WCredits::cheatCount, 3);
    Seconds(0.6f);
    EXPECT_EQ(TopWindow(), "") << "the third tap closes the credits";

    Press("Game Title/cheat");
    Press("Game Title/cheat");
    EXPECT_FALSE(Settings::cheatActivate);
    Press("Game Title/cheat");
    EXPECT_TRUE(Settings::cheatActivate);
    EXPECT_EQ(WCredits::cheatCount, 6);
    Press("Game Title/cheat");
    EXPECT_EQ(WCredits::cheatCount, 6) << "later taps change nothing";
    EXPECT_EQ(Played("button_click"), 0) << "the hidden buttons make no sound";
}

TEST_F(TitleScene, TheCreditsScrollByThemselvesPauseUnderAFingerAndStopAtTheBottom) {
    LoadTitle();
    Press("Bottom Bar/credit");
    Seconds(0.6f);
    auto* credits = Windows().currentActiveWindow()->GetComponent<WCredits>();
    ASSERT_NE(credits, nullptr);
    engine::ScrollRect* scroll = credits->scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    scroll->content->sizeDelta = {0, 2000};  // longer than the view
    // 1 is the top and 0 the bottom. Frames have already passed since the window opened, so the
    // measurement is given a known start.
    scroll->SetVerticalNormalizedPosition(1);
    Seconds(1);
    const float afterOne = scroll->verticalNormalizedPosition();
    EXPECT_NEAR(afterOne, 0.9f, 0.02f);
    credits->isTouching = true;
    Seconds(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), afterOne);
    credits->isTouching = false;
    // About 0.1 goes by per second, so the remaining 0.9 takes some 9 seconds; 12 leave time to
    // see it stay at 0.
    Seconds(12);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "stops at the bottom, no wrap";
}

TEST_F(TitleScene, TheLicencesListEveryLibraryAndFontWithItsLicence) {
    LoadTitle();
    Press("Bottom Bar/credit");
    Seconds(0.6f);
    PressInWindow("ActionButtons/licenses");
    ASSERT_EQ(TopWindow(), "WLicenses");
    auto* text = Windows().currentActiveWindow()->Find("Background/Scroll View/Viewport/Content")->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const std::pair<const char*, const char*> expected[] = {
        {"SDL2", "zlib"},           {"SDL2_ttf", "zlib"},      {"SDL2_image", "zlib"},
        {"SDL2_mixer", "zlib"},     {"LZ4", "BSD-2-Clause"},   {"OpenSSL", "Apache-2.0"},
        {"nlohmann-json", "MIT"},   {"pugixml", "MIT"},        {"Comfortaa", "OFL-1.1"},
        {"DejaVu", "Bitstream Vera"}, {"Noto Color Emoji", "OFL-1.1"},
    };
    // Names match by substring and the search goes on after a hit, so "SDL2" also covers a notice
    // named SDL2_ttf, and each hit must carry the licence.
    for (const auto& [name, licence] : expected) {
        bool found = false;
        for (const ThirdPartyNotice& notice : ThirdPartyNotices())
            if (std::string(notice.name).find(name) != std::string::npos) {
                found = true;
                EXPECT_NE(std::string(notice.licence).find(licence), std::string::npos) << name;
            }
        EXPECT_TRUE(found) << name;
        EXPECT_NE(text->text.find(name), std::string::npos) << name;
    }
}

TEST_F(TitleScene, TheOtherButtonsOpenTheirWindowsAndLinks) {
    LoadTitle();
    Press("Bottom Bar/facebook");
    ASSERT_EQ(app->openedUrls.size(), 1u);
    EXPECT_EQ(app->openedUrls[0].rfind("https://", 0), 0u);
    Press("Bottom Bar/change_name");
    EXPECT_EQ(TopWindow(), "WChangeName");
    EXPECT_GE(Played("button_click"), 2);
}

}  // namespace
