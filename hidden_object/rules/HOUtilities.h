#pragma once
// The rule functions of a hidden-object round: mode codes, how many objects
// a round lists, what a find pays, display-name keys and the round count.
// Values the rules need from the player record or the decor catalogue are
// passed in, so tests drive them without a record; the forms without those
// arguments read the installed record.
#include <array>
#include <string>
#include <string_view>

#include "hidden_object/rules/HOModes.h"

class HOUtilities {
public:
    HOUtilities() = delete;

    // Index 0 is the first level's scene, 1 to 15 the numbered scenes HO1..HO15.
    static const std::array<std::string, 16> SCENE_NAME;

    // Parses a level's mode code into HOGameplayManager::HOGameMode and
    // HOSearchMode. An empty code reads as Classic with Picture.
    static void SetGameMode(std::string_view gamemode);
    static HOGameMode GetHOGameMode(std::string_view mode);
    static HOSearchMode GetHOSearchMode(std::string_view mode);
    // The mode code's name key, "error" for an unknown code.
    static std::string GetModeTexture(std::string_view mode);

    // Objects to list this round for the level count and the current mode.
    static int GetTotalItems(int currentLevelPlayed);
    static int GetTotalItems();
    // Coin base of a find: the mode's value plus the decor bonus tier.
    static float GetMoneyModifier(float bonusTier);
    // 0.25 for every 5 decor categories bought in the current room.
    static float GetMoneyBonusTier(int boughtDecorCount);

    // Seconds an express customer waits: 100 shared out over the listed
    // objects, never less than one second (a list of 0 or more than 100).
    static int GetExpressCustomerTime(int listedCount);

    // The localisation key of a scene object's display name; the scene looks
    // it up in the table.
    static std::string GetTranslatingKey(std::string_view text, std::string_view scene, std::string_view pack);

    static int GetHOPlayedCount();
    // Counts a finished round, keeps the scene's listing position and asks
    // for a save. Does nothing without an installed record.
    static void IncreaseHOPlayedCount();

    static float GetTotalTime(int totalItem);
    static int GetDifficultyMultiplier();

    // -1 for an empty name, "any" or a name the scene table does not have.
    static int GetHOSceneIdxFromName(std::string_view sceneName);
    // "" for an index outside the scene table.
    static std::string GetHOSceneNameFromIdx(int sceneIdx);
    static void TriggerHOQuests() {}
};
