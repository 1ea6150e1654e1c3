#pragma once
// Which of a scene's searchable names a round lists, and which pack of the
// scene it plays.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/RecordTypes.h"
#include "engine/services/Random.h"
#include "hidden_object/rules/HOModes.h"

struct HOListingWalk {
    std::vector<int> taken;   // positions in the scene's searchable names, in walk order
    int lastListedIndex = 0;  // where the scene's next listing starts
    bool shortOfNames = false;
};

class HOListing {
public:
    HOListing() = delete;

    // Names with one instance are always eligible; names with several only in
    // item hunts and in Classic with Word search.
    static bool IsEligible(int instanceCount, HOGameMode mode, HOSearchMode searchMode);

    // Walks from `start` over the eligible positions until `listedCount` are
    // taken. The start is shared by every pack of a scene, so it is taken
    // modulo the count; the walk goes at most one lap and takes each position
    // once, so a list with too few eligible names gives fewer (logged as a
    // content error) instead of repeating a name or never ending.
    static HOListingWalk Walk(const std::vector<bool>& eligible, int start, int listedCount);

    // The tutorial round (level 1) lists fixed positions of its scene.
    static const std::vector<int>& LevelOneFixedPositions();
    static bool UsesLevelOneFixedPositions(int level, int normalNameCount, int listedCount);

    // Pack "A" or "B" alternating per scene (the record's toggle is flipped on
    // every numbered scene's start), "C" in item hunts, "A" on level 0.
    static std::string PickPack(int level, std::string_view sceneName, HOGameMode mode, RecordList<bool>& lastSetUsed);
    // The developer's scene test plays the panel's pack, or without a choice
    // A, B and C for levels 0-14, 15-29 and 30-44 (and round again).
    static std::string TestScenePack(int level, std::string_view chosen);
    // "HO/HO3_data_A", or "HO/Decor_data" on level 0 outside developer starts.
    static std::string ItemListPath(std::string_view sceneName, std::string_view pack, int level, bool debugMode);
    // "HiddenObjectScene/HO Item/3_A", or the scene name itself on level 0.
    static std::string SpriteFolder(std::string_view sceneName, std::string_view pack, int level, bool debugMode);
    // The number after "HO" minus one; nullopt when the name carries none.
    static std::optional<int> SceneIndexFromName(std::string_view sceneName);
};
