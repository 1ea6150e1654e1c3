#pragma once
// The level sequence: what the player plays next. The position is the
// record's count of finished levels; the LevelingData row at that position
// gives the kind of game, the scene and the round's mode. Used as a static
// service: all operations and state are static.
#include <string>

#include "economy/LevelRound.h"
#include "engine/core/Component.h"

class LevelDifficultyRow;

class LevelingManager : public engine::ComponentOf<LevelingManager> {
public:
    static constexpr const char* kTypeName = "LevelingManager";

    enum class LevelMode { Debug = 0, Story = 1, Event = 2, Minigame = 3, Extras = 4 };
    // The values of the round's GameDifficulty.
    enum class GameDifficulty { Casual = 0, Normal = 1, Challenge = 2 };

    static constexpr const char* HOG = "HOG";
    static constexpr const char* M3 = "M3";
    static constexpr const char* SQUARE_PUZZLE = "Square Puzzle";
    static constexpr const char* JIGSAW_PUZZLE = "Jigsaw Puzzle";
    static constexpr const char* PAIRS = "Pairs";
    static constexpr const char* ONET = "Onet";
    static constexpr const char* WORDSEARCH = "Word Search";
    static constexpr const char* M3_COLLECT = "Collect";
    static constexpr const char* M3_DROP = "Drop Mode";

    struct LevelCompleteMetric {
        int seconds_played = 0;
        int hint_used = 0;
        LevelCompleteMetric(int secondsPlayed, int hintUsed) : seconds_played(secondsPlayed), hint_used(hintUsed) {}
    };

    bool arcadeMode = false;  // never read

    static inline LevelMode levelMode = LevelMode::Story;
    static inline GameDifficulty gameDifficulty = GameDifficulty::Casual;
    static inline LevelingHooks hooks;

    // Starts the level at the record's position: sets the round, fills the
    // loading curtain and loads the hidden-object or match-three scene.
    static void PlayNextLevel();
    // Counts the level just finished (a round's end, a skip).
    static void IncreaseLevelPlayed();
    static void LoadM3Level() {}

    // Levels finished; a negative stored count reads as 0.
    static int LevelPlayed();
    static int LevelToPlay();
    static std::string GetGameName();
    static std::string GetGameMode();
    static std::string GetGameScene();
    // Seconds a hidden-object round may take.
    static int GetLevelTime();

    // Pure forms of the sequence rules, for a table of rowCount rows.
    static int SlotFor(int levelPlayed, int rowCount);
    static std::string SceneCodeFor(const std::string& slotScene, int levelPlayed, int rowCount);
    static int LevelTimeFor(LevelRoundKind kind, bool pictureSearch, GameDifficulty difficulty, bool arcade);

    // Level data without a caller in the game yet.
    static bool PassedNormalLeveling();
    static int GetCurrentDifficulty();
    static const LevelDifficultyRow* GetDifficultyRow();
    static std::string GetLevelTarget();
    static std::string GetGoalItem();
    static std::string GetLevelBackground();
    static std::string GetGameModeIcon();

    // The mini-game sequence; nothing starts it yet.
    static void PlayNextMinigame();
    static int MinigameLevelToPlay();
    static bool PassedNormalMinigameLeveling();
    static std::string GetMiniGameMode();
    static std::string GetMiniGameName();
    static int GetCurrentMinigameDifficulty();
    static const LevelDifficultyRow* GetMinigameDifficultyRow();
    static std::string GetMinigameLevelTarget();
    static std::string GetMinigameGoalItem() { return "blueprint"; }
    static void IncreaseMinigameLevelPlayed() {}
};

const char* LevelModeName(LevelingManager::LevelMode mode);
