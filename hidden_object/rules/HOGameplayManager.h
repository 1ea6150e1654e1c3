#pragma once
// The settings of the current hidden-object round (statics that outlive the
// scene; the next round overwrites them) and the small per-run object Core
// keeps, which counts the rounds handed to the results.
#include <functional>
#include <string>
#include <vector>

#include "hidden_object/rules/HOModes.h"

// What the results window reports of a finished round.
struct HOGameplayData {
    int sceneIdx = 0;
    std::string gameMode;
    int achievedExperience = 0;
    int customerServedCount = 0;
    int itemSoldCount = 0;
    float achievedMoney = 0;
    std::vector<std::string> usedHint;
    float averageSaticfaction = 0;
    float accuration = 0;
    std::vector<std::string> itemDropped;
    int coinCollected = 0;
    bool zoomUsed = false;
    int oriLogoCount = 0;
};

class HOGameplayManager {
public:
    // Round settings. The three flags and the difficulty are never set by any
    // mode; they stay at their start values and are kept for the readers.
    static inline bool storyMode = false;
    static inline bool extrasMode = false;
    static inline bool hoIsQuest = false;
    static inline GameDifficulty HODifficulty = GameDifficulty::Casual;
    static inline ::HOGameMode HOGameMode = ::HOGameMode::Classic;
    static inline ::HOSearchMode HOSearchMode = ::HOSearchMode::Picture;
    static inline int HOSceneIdx = 0;
    static inline int energyCost = 0;
    static inline int lastListedIndex = 0;

    using MasteryStarHandler = std::function<void(HOGameplayManager& sender, int sceneIdx, int masteryStar, int prevMasteryStar)>;
    using GlobalMasteryStarHandler = std::function<void(HOGameplayManager& sender, int masteryStar, int prevMasteryStar)>;
    using GamePlayedHandler = std::function<void(HOGameplayManager& sender, const HOGameplayData& data)>;

    std::vector<MasteryStarHandler> MasteryStarAchieved;
    std::vector<GlobalMasteryStarHandler> GlobalMasteryStarAchieved;
    std::vector<GamePlayedHandler> GamePlayed;

    // Rounds handed to the results in this run; not stored.
    int sessionPlayCount = 0;

    HOGameplayManager() = default;

    int GetHOPlayedCount() const;
    void TriggerSceneMasteryStarChangedEvent(int sceneIdx, int masteryStar, int prevMasteryStar);
    void TriggerGlobalMasteryStarChangedEvent(int masteryStar, int prevMasteryStar);
    // Hands each subscriber its own copy of the record, then counts the round.
    void AssignPlayResult(const HOGameplayData& data);
};
