/*
 * Decides which searchable names a round lists and builds the resource paths of its scene and
 * pack. IsEligible judges one name by its instance count, and Walk takes a row of such verdicts
 * and collects positions. PickPack relies on SceneIndexFromName to find the scene's toggle, and
 * the pack it returns is the kind of value ItemListPath and SpriteFolder expect.
 */
#include "hidden_object/rules/HOListing.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

bool HOListing::IsEligible(int instanceCount, HOGameMode mode, HOSearchMode searchMode) {
    if (instanceCount == 1) return true;
    if (instanceCount < 1) return false;
    return mode == HOGameMode::ItemHunt || (mode == HOGameMode::Classic && searchMode == HOSearchMode::Word);
}

HOListingWalk HOListing::Walk(const std::vector<bool>& eligible, int start, int listedCount) {
    HOListingWalk walk;
    int count = static_cast<int>(eligible.size());
    if (count == 0) {
        walk.shortOfNames = listedCount > 0;
        if (walk.shortOfNames) engine::Log::Error("[HOListing] content error: the scene has no searchable names");
        return walk;
    }
    // The second modulo brings a negative start into range: -1 with 5 names becomes 4.
    int a = ((start % count) + count) % count;
    walk.lastListedIndex = a;
    for (int step = 0; step < count && static_cast<int>(walk.taken.size()) < listedCount; ++step) {
        if (eligible[static_cast<std::size_t>(a)]) walk.taken.push_back(a);
        a = (a + 1) % count;
        // Ends one past the last position looked at, so the next listing goes on from there. With
        // 5 names, all eligible but position 2, a start of 1 and 2 wanted, the walk takes 1 and 3
        // and leaves 4.
        walk.lastListedIndex = a;
    }
    if (static_cast<int>(walk.taken.size()) < listedCount) {
        walk.shortOfNames = true;
        engine::Log::Error("[HOListing] content error: " + std::to_string(listedCount) + " names wanted, " +
                           std::to_string(walk.taken.size()) + " eligible");
    }
    return walk;
}

const std::vector<int>& HOListing::LevelOneFixedPositions() {
    static const std::vector<int> positions = {7, 1, 16, 5, 9, 11, 2, 6, 12, 4};
    return positions;
}

bool HOListing::UsesLevelOneFixedPositions(int level, int normalNameCount, int listedCount) {
    // The largest fixed position is 16, so at least 17 names are needed, and the ten positions
    // only suit a listing of exactly ten.
    return level == 1 && normalNameCount >= 17 && listedCount == 10;
}

std::optional<int> HOListing::SceneIndexFromName(std::string_view sceneName) {
    std::size_t first = 0;
    while (first < sceneName.size() && !std::isdigit(static_cast<unsigned char>(sceneName[first]))) ++first;
    if (first == sceneName.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = first; i < sceneName.size() && std::isdigit(static_cast<unsigned char>(sceneName[i])); ++i) {
        value = value * 10 + (sceneName[i] - '0');
        // Stopping above 1000 keeps a long run of digits from overflowing the int.
        if (value > 1000) return std::nullopt;
    }
    // A name numbered 0 gives -1, so callers must check the sign before indexing, as PickPack
    // does.
    return value - 1;
}

std::string HOListing::PickPack(int level, std::string_view sceneName, HOGameMode mode, RecordList<bool>& lastSetUsed) {
    if (level == 0) return "A";
    std::string pack = "A";
    // The first two characters are skipped, so "HO3" is searched from "3" and gives index 2.
    std::optional<int> idx = sceneName.size() > 2 ? SceneIndexFromName(sceneName.substr(2)) : std::nullopt;
    if (idx && *idx >= 0 && lastSetUsed && *idx < static_cast<int>(lastSetUsed->size())) {
        bool entry = (*lastSetUsed)[static_cast<std::size_t>(*idx)];
        pack = entry ? "B" : "A";
        (*lastSetUsed)[static_cast<std::size_t>(*idx)] = !entry;
    } else {
        engine::Log::Error("[HOListing] no pack toggle for scene \"" + std::string(sceneName) + "\"");
    }
    // Tested after the toggle was flipped, so an item hunt also moves the scene's A and B
    // alternation on.
    if (mode == HOGameMode::ItemHunt) return "C";
    return pack;
}

std::string HOListing::TestScenePack(int level, std::string_view chosen) {
    if (chosen == "A" || chosen == "B" || chosen == "C") return std::string(chosen);
    static constexpr const char* packs[] = {"A", "B", "C"};
    // Level 20 gives 20 / 15 = 1, pack "B"; negative levels count as 0.
    return packs[(std::max(0, level) / 15) % 3];
}

std::string HOListing::ItemListPath(std::string_view sceneName, std::string_view pack, int level, bool debugMode) {
    if (level != 0 || debugMode) return "HO/" + std::string(sceneName) + "_data_" + std::string(pack);
    return "HO/Decor_data";
}

std::string HOListing::SpriteFolder(std::string_view sceneName, std::string_view pack, int level, bool debugMode) {
    std::string folder = level != 0 || debugMode
                             ? std::string(sceneName.size() > 2 ? sceneName.substr(2) : sceneName) + "_" + std::string(pack)
                             : std::string(sceneName);
    return "HiddenObjectScene/HO Item/" + folder;
}
