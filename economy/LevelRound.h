#pragma once
// What the level sequence needs of the layers above it. The hidden-object
// round keeps its settings as statics of hidden-object play, and the test
// choices sit in the developer panel; both are above the economy, so the
// game assembly connects these hooks at start-up (game/start/EconomyHooks.cpp)
// and tests fill them with their own. An empty hook reads as "nothing": no
// round to set, a plain round, no test choice.
#include <functional>
#include <string>
#include <string_view>

// The kinds of hidden-object round the time rule and the pause tips tell
// apart; every other kind is Other.
enum class LevelRoundKind { Other, Memory, OneByOne, MemoryFlash, Express, Survival };

struct LevelingHooks {
    // Sets the round's mode and search mode from the level's mode code, and
    // the scene index when the scene code has a number (-1: keep it).
    std::function<void(const std::string& modeCode, int sceneIdx)> setHiddenObjectRound;
    std::function<LevelRoundKind()> roundKind;
    // The wanted objects are shown as pictures (the round's search mode).
    std::function<bool()> pictureSearch;
    // The display name of scene k: 0 the first level's, 1 to 15 the numbered scenes.
    std::function<std::string(int k)> sceneName;
    // The name key of a mode code ("error" for none).
    std::function<std::string(std::string_view mode)> modeTexture;
    // A round was started outside the level sequence in this run.
    std::function<bool()> roundDebugMode;
    // The developer panel's chosen test scene, pack and mode; empty when none.
    std::function<std::string()> testScene;
    std::function<std::string()> testMode;
    std::function<std::string()> testScenePack;
};
