/*
 * Checks how the number of levels played picks the next level's row, scene, mode and time, and
 * what starting or finishing a level changes. The record's currentLevelPlayed drives it: the tests
 * write it directly and then call the static LevelingManager functions. Hooks and a recording
 * analytics object catch what goes out, as short texts that can be compared in order.
 */
#include <memory>
#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "economy/LevelingManager.h"
#include "flow/ads/WrapperClass.h"
#include "flow/start/Settings.h"
#include "platform/AnalyticsLevelEvents.h"

namespace {

class Leveling : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        LevelAnalytics::Set(analytics);
        LevelingManager::hooks = {};
        // A round is noted as mode@index, with the scene index counted from zero: HO3 in mode CP
        // becomes CP@2.
        LevelingManager::hooks.setHiddenObjectRound = [this](const std::string& mode, int sceneIdx) {
            rounds.push_back(mode + "@" + std::to_string(sceneIdx));
        };
        LevelingManager::levelMode = LevelingManager::LevelMode::Story;
    }
    void TearDown() override {
        LevelAnalytics::Set(nullptr);
        LevelingManager::hooks = {};
        LevelingManager::levelMode = LevelingManager::LevelMode::Story;
        // The developer switches are static too, and left on they would turn later story starts
        // into test rounds.
        Settings::testHOMode = Settings::testHOScene = false;
        EconomyWorld::TearDown();
    }
    std::shared_ptr<RecordingLevelAnalytics> analytics = std::make_shared<RecordingLevelAnalytics>();
    std::vector<std::string> rounds;
};

// Rows and scenes move at different intervals. After row 0 the rows repeat every 300 levels, so
// 301 and 601 are both row 1. The scene number goes up by one for each full 301 levels played: 601
// / 301 is 1 and turns HO1 into HO2, while 602 / 301 is 2 and turns HO2 of row 2 into HO4. A
// negative count plays as level 0.
TEST_F(Leveling, TheSequencePlaysRowZeroOnceThenRepeatsRowsOneTo300WithTheSceneMovingOnEachPass) {
    struct Case {
        int levelPlayed, slot;
        const char *game, *scene, *mode;
    };
    // Rows 1, 4 and 300 of the shipped table are "HO1 CP", "M3" and "HO7 MP".
    const Case cases[] = {
        {0, 0, "HOG", "Decor", "SP"}, {1, 1, "HOG", "HO1", "CP"}, {4, 4, "M3", "", ""},
        {14, 14, "M3", "", ""},       {294, 294, "M3", "", ""},   {300, 300, "HOG", "HO7", "MP"},
        {301, 1, "HOG", "HO2", "CP"}, {304, 4, "M3", "", ""},     {600, 300, "HOG", "HO8", "MP"},
        {601, 1, "HOG", "HO2", "CP"}, {602, 2, "HOG", "HO4", "CP"}, {-5, 0, "HOG", "Decor", "SP"},
    };
    for (const Case& c : cases) {
        Record().currentLevelPlayed = c.levelPlayed;
        SCOPED_TRACE("level " + std::to_string(c.levelPlayed));
        EXPECT_EQ(LevelingManager::LevelToPlay(), c.slot);
        EXPECT_EQ(LevelingManager::GetGameName(), c.game);
        EXPECT_EQ(LevelingManager::GetGameScene(), c.scene);
        EXPECT_EQ(LevelingManager::GetGameMode(), c.mode);
    }
}

TEST_F(Leveling, SceneNumbersWrapAtFifteenAndOnlyMatchThreeRowsHaveNoScene) {
    struct Case {
        const char* slotScene;
        int levelPlayed;
        const char* code;
    };
    // The step is the level divided by 301, added to the scene number and wrapped within 1 to 15:
    // HO15 stays at level 300 and becomes HO1 at 301, and 15 steps lead back to HO1. Decor and an
    // empty scene carry no number and stay as they are.
    const Case cases[] = {{"HO15", 300, "HO15"}, {"HO15", 301, "HO1"}, {"HO14", 301, "HO15"},
                          {"HO1", 301 * 15, "HO1"}, {"Decor", 900, "Decor"}, {"", 42, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelingManager::SceneCodeFor(c.slotScene, c.levelPlayed, 301), c.code)
            << c.slotScene << " at level " << c.levelPlayed;
    // Up to 300 the level equals its row, so this walks the table once: rows 4, 14 and so on to
    // 294 are match three.
    for (int row = 0; row < 301; ++row) {
        Record().currentLevelPlayed = row;
        EXPECT_EQ(LevelingManager::GetGameName() == "M3", row % 10 == 4) << "row " << row;
    }
}

TEST_F(Leveling, RoundTimesFollowTheModeThenTheDifficulty) {
    using K = LevelRoundKind;
    using D = LevelingManager::GameDifficulty;
    struct Case {
        K kind;
        bool picture;
        D difficulty;
        bool arcade;
        int seconds;
    };
    // MemoryFlash, Express and Survival have times of their own. In the others a picture round
    // takes 120 seconds at Casual and 60 above it; without pictures at Normal, OneByOne takes 90
    // and Other 180. The same OneByOne round goes from 60 to 120 when arcade is false.
    const Case cases[] = {
        {K::MemoryFlash, true, D::Casual, true, 180}, {K::Express, true, D::Casual, true, 6},
        {K::Survival, false, D::Challenge, true, 300}, {K::Other, true, D::Casual, true, 120},
        {K::OneByOne, true, D::Casual, true, 120},    {K::Other, true, D::Challenge, true, 60},
        {K::OneByOne, true, D::Normal, true, 60},     {K::OneByOne, false, D::Normal, true, 90},
        {K::OneByOne, true, D::Normal, false, 120},   {K::Other, false, D::Normal, true, 180},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelingManager::LevelTimeFor(c.kind, c.picture, c.difficulty, c.arcade), c.seconds)
            << static_cast<int>(c.kind) << " " << c.picture << " " << static_cast<int>(c.difficulty);

    // The game's own difficulty stays Casual: the round's mode decides.
    LevelingManager::hooks.roundKind = [] { return LevelRoundKind::Express; };
    EXPECT_EQ(LevelingManager::GetLevelTime(), 6);
    LevelingManager::hooks.roundKind = [] { return LevelRoundKind::Memory; };
    EXPECT_EQ(LevelingManager::GetLevelTime(), 120);
}

TEST_F(Leveling, PlayNextLevelSetsTheRoundResetsTheAdCountAndReportsTheStart) {
    // The count and the mode start at values the call has to change, or the checks below would
    // prove nothing.
    WrapperClass::rewardedCountInCurrentLevel = 2;
    LevelingManager::levelMode = LevelingManager::LevelMode::Minigame;
    LevelingManager::PlayNextLevel();
    Record().currentLevelPlayed = 302;  // row 2, "HO2" one pass on: "HO3"
    LevelingManager::PlayNextLevel();
    Record().currentLevelPlayed = 4;    // match three: no round to set
    LevelingManager::PlayNextLevel();

    // Three starts but two rounds, since the match-three level sets none.
    EXPECT_EQ(rounds, (std::vector<std::string>{"SP@-1", "CP@2"})) << "the opening scene has no index";
    EXPECT_EQ(LevelingManager::levelMode, LevelingManager::LevelMode::Story);
    EXPECT_EQ(WrapperClass::rewardedCountInCurrentLevel, 0);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"level_start(0)", "level_start(302)", "level_start(4)"}));
}

TEST_F(Leveling, ADeveloperTestStartPlaysAHiddenObjectRoundOfThePanelsChoice) {
    // Row 4 is match three, so a hidden object round can come only from the test switches.
    Record().currentLevelPlayed = 4;
    Settings::testHOMode = Settings::testHOScene = true;
    LevelingManager::PlayNextLevel();
    // The panel's choice comes through these hooks; HO9 is index 8.
    LevelingManager::hooks.testScene = [] { return std::string("HO9"); };
    LevelingManager::hooks.testMode = [] { return std::string("EP"); };
    LevelingManager::PlayNextLevel();
    EXPECT_EQ(rounds, (std::vector<std::string>{"CP@4", "EP@8"})) << "no choice: CP in scene HO(4 mod 15 + 1)";
    // Debug mode also keeps the test round out of the saves and reports when it is finished.
    EXPECT_EQ(LevelingManager::levelMode, LevelingManager::LevelMode::Debug);
}

TEST_F(Leveling, AFinishedStoryLevelCountsSavesAndReportsTheOpeningGivesTheFirstHintTools) {
    // Emptied first, so that the gift shows as exactly 3, 2 and 1.
    Record().currentAmulet = std::vector<int32_t>{0, 0, 0};
    LevelingManager::IncreaseLevelPlayed();
    EXPECT_EQ(Record().currentLevelPlayed, 1);
    EXPECT_EQ(*Record().currentAmulet, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_TRUE(SaveManager::HasPendingSave());
    EXPECT_EQ(engine::Preferences::GetInt("game_count"), 2);

    Record().currentAmulet = std::vector<int32_t>{0, 0, 0};
    LevelingManager::IncreaseLevelPlayed();
    EXPECT_EQ(Record().currentLevelPlayed, 2);
    EXPECT_EQ(*Record().currentAmulet, (std::vector<int32_t>{0, 0, 0})) << "only the opening level gives them";
    // The report names the level just finished, not the new count: the first call reports 0 and
    // leaves the count at 1.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"level_complete(0)", "level_complete(1)"}));
}

TEST_F(Leveling, DebugLevelsOnlyCountOtherModesCountNothingANegativeCountReadsAsZero) {
    // A debug level moves the count on but asks for no save and sends no report.
    LevelingManager::levelMode = LevelingManager::LevelMode::Debug;
    Record().currentLevelPlayed = 7;
    LevelingManager::IncreaseLevelPlayed();
    EXPECT_EQ(Record().currentLevelPlayed, 8);
    EXPECT_FALSE(SaveManager::HasPendingSave());
    EXPECT_TRUE(analytics->events.empty());

    LevelingManager::levelMode = LevelingManager::LevelMode::Event;
    LevelingManager::IncreaseLevelPlayed();
    EXPECT_EQ(Record().currentLevelPlayed, 8);

    LevelingManager::levelMode = LevelingManager::LevelMode::Story;
    // The negative count is taken as zero before adding, so finishing gives 1 and not -2, and the
    // report says level 0.
    Record().currentLevelPlayed = -3;
    EXPECT_EQ(LevelingManager::LevelPlayed(), 0);
    LevelingManager::IncreaseLevelPlayed();
    EXPECT_EQ(Record().currentLevelPlayed, 1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"level_complete(0)"});
}

}  // namespace
