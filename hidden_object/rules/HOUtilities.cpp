/*
 * Translates mode codes into the shared game and search mode, and works out a round's numbers from
 * them: items, time, pay and difficulty. SetGameMode has to run first, since the number methods
 * read the mode from HOGameplayManager instead of taking it as an argument. OneByOne is recognised
 * by its round switch, because its mode is rewritten to Classic when the switches are applied. The
 * rest builds translation keys, looks up scenes by name or index and saves the played count with
 * the listing position.
 */
#include "hidden_object/rules/HOUtilities.h"

#include <algorithm>
#include <cctype>

#include "content/generated/SceneInfo.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HORoundOptions.h"

const std::array<std::string, 16> HOUtilities::SCENE_NAME = {
    "Decor",  "Attic",    "Bedroom",      "Garage",     "Garden",      "Kitchen",   "Laundry", "Living_Room",
    "Basement", "Bathroom", "Alcove", "Conservatory", "Study_Room", "Front_Porch", "Fireplace", "TV_Room"};

void HOUtilities::SetGameMode(std::string_view gamemode) {
    if (gamemode.empty()) {
        HOGameplayManager::HOGameMode = HOGameMode::Classic;
        HOGameplayManager::HOSearchMode = HOSearchMode::Picture;
        return;
    }
    // A second letter from 'd' on belongs to a two-letter mode ("Mr", "Hi");
    // search letters are upper case or from the start of the alphabet.
    std::size_t modeLength = gamemode.size() >= 2 && static_cast<unsigned char>(gamemode[1]) >= 100 ? 2 : 1;
    // In "MW" the W (87) is below 100, so the mode is "M" and the search letter "W": Memory with
    // Word. In "Mr" the r (114) makes both letters the mode, which GetHOGameMode maps to Classic.
    std::string_view modePart = gamemode.substr(0, modeLength);
    HOGameplayManager::HOGameMode = GetHOGameMode(modePart);
    if (gamemode.size() == modeLength) {
        static constexpr std::string_view kSelfSearching[] = {"A", "Mr", "Hi", "My", "Ne"};
        bool selfSearching = std::find(std::begin(kSelfSearching), std::end(kSelfSearching), modePart) !=
                             std::end(kSelfSearching);
        // Of these codes only "A" gets a search mode of its own, Anagram; GetHOSearchMode answers
        // Picture for the two-letter ones.
        HOGameplayManager::HOSearchMode = GetHOSearchMode(selfSearching ? modePart : "P");
    } else {
        HOGameplayManager::HOSearchMode = GetHOSearchMode(gamemode.substr(modeLength, 1));
    }
}

// Codes without a line of their own, the two-letter ones among them, fall back to Classic.
HOGameMode HOUtilities::GetHOGameMode(std::string_view mode) {
    if (mode == "C" || mode == "A") return HOGameMode::Classic;
    if (mode == "M") return HOGameMode::Memory;
    if (mode == "B") return HOGameMode::OneByOne;
    if (mode == "S") return HOGameMode::ItemHunt;
    if (mode == "F") return HOGameMode::MemoryFlash;
    if (mode == "E") return HOGameMode::Express;
    return HOGameMode::Classic;
}

HOSearchMode HOUtilities::GetHOSearchMode(std::string_view mode) {
    if (mode == "S") return HOSearchMode::Silhouette;
    if (mode == "W") return HOSearchMode::Word;
    if (mode == "A") return HOSearchMode::Anagram;
    return HOSearchMode::Picture;
}

// Compares the whole code, case included, so a lone "M" finds nothing and gives "error".
std::string HOUtilities::GetModeTexture(std::string_view mode) {
    struct Key {
        std::string_view code, key;
    };
    static constexpr Key kKeys[] = {
        {"MP", "memory_picture"}, {"MW", "memory_word"},    {"Up", "picture_mode"},  {"Mo", "picture_mode"},
        {"CP", "picture_mode"},   {"My", "mystery_mode"},   {"Mr", "mirror_mode"},   {"Ne", "negative_mode"},
        {"Ni", "night_mode"},     {"Cl", "clue_search"},    {"CS", "silhoutte_mode"}, {"Hi", "half_info"},
        {"CW", "word_mode"},      {"E", "express_mode"},    {"D", "find_difference"}, {"F", "memory_flash"},
        {"A", "anagram_mode"},    {"B", "bonus_mode"},      {"L", "lens_mode"},      {"H", "item_hunt"}};
    for (const Key& k : kKeys)
        if (k.code == mode) return std::string(k.key);
    return "error";
}

int HOUtilities::GetTotalItems(int level) {
    switch (HOGameplayManager::HOGameMode) {
        case HOGameMode::Memory: return level < 35 ? 6 : level <= 64 ? 7 : 8;
        case HOGameMode::ItemHunt: return 20;
        case HOGameMode::MemoryFlash: return level < 35 ? 8 : level <= 64 ? 10 : 12;
        case HOGameMode::Express: return 15;
        default: break;
    }
    // Asked after the switch because such a round arrives here as Classic. Levels up to 9 list 8
    // items, later ones 15.
    if (HORoundOptions::oneByOneMode) return level <= 9 ? 8 : 15;
    // Levels 0 to 7 list 10 items, 8 to 14 list 12, 15 to 33 list 14, and from 34 on 15.
    if (level < 8) return 10;
    if (level < 15) return 12;
    if (level <= 33) return 14;
    return 15;
}

int HOUtilities::GetTotalItems() {
    const PlayerData* record = SaveManager::playerData();
    // Without a player record the count is that of level 0.
    return GetTotalItems(record ? record->currentLevelPlayed : 0);
}

float HOUtilities::GetMoneyModifier(float bonusTier) {
    float value = 0;
    switch (HOGameplayManager::HOGameMode) {
        case HOGameMode::Memory: value = 40; break;
        case HOGameMode::ItemHunt: value = 18; break;
        case HOGameMode::MemoryFlash: value = 5; break;
        case HOGameMode::Express: value = 6; break;
        default:
            if (HORoundOptions::oneByOneMode) {
                value = 6;
                break;
            }
            // Only rounds with no rate of their own are paid by search mode: Classic with Word and
            // a bonus tier of 0.25 gives 6.25.
            switch (HOGameplayManager::HOSearchMode) {
                case HOSearchMode::Picture: value = 4; break;
                case HOSearchMode::Silhouette: value = 5; break;
                case HOSearchMode::Word: value = 6; break;
                case HOSearchMode::Anagram: value = 7; break;
                case HOSearchMode::None: value = 0; break;
            }
    }
    return value + bonusTier;
}

float HOUtilities::GetMoneyBonusTier(int boughtDecorCount) {
    // Multiples of a quarter are exact in binary: nothing to round.
    return static_cast<float>(std::max(0, boughtDecorCount) / 5) * 0.25f;
}

int HOUtilities::GetExpressCustomerTime(int listedCount) {
    if (listedCount <= 0) return 100;
    // Integer division again: 15 listed items give 6, the same value GetTotalTime uses for
    // Express. Above 100 items the quotient is 0, and the max lifts it to 1.
    return std::max(1, 100 / listedCount);
}

// Decor text keeps its spelling, and item hunts ignore the text and use the scene index counted
// from 1. Otherwise only the text is changed: "Red Ball" in scene "Attic" with pack "1" gives
// "Attic_1_red_ball".
std::string HOUtilities::GetTranslatingKey(std::string_view text, std::string_view scene, std::string_view pack) {
    if (scene == "Decor") return std::string(scene) + "_" + std::string(text);
    if (HOGameplayManager::HOGameMode == HOGameMode::ItemHunt)
        return "ho_special_singular" + std::to_string(HOGameplayManager::HOSceneIdx + 1);
    std::string name(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can have.
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(scene) + "_" + std::string(pack) + "_" + name;
}

int HOUtilities::GetHOPlayedCount() {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->HOPlayedCount : 0;
}

// Call it after the scene was listed, since it stores the lastListedIndex that SetListedItems left
// behind. An index outside the record's list is logged, but the raised count is still saved.
void HOUtilities::IncreaseHOPlayedCount() {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
#ifdef DWELLORY_DEVELOPMENT
    engine::Log::Info("[HOUtilities] INCREASE HO PLAYED COUNT!");
#endif
    record->HOPlayedCount += 1;
    int idx = HOGameplayManager::HOSceneIdx;
    if (record->sceneLastListedIndex && idx >= 0 && idx < static_cast<int>(record->sceneLastListedIndex->size()))
        (*record->sceneLastListedIndex)[idx] = HOGameplayManager::lastListedIndex;
    else
        engine::Log::Error("[HOUtilities] no listing position kept for scene index " + std::to_string(idx));
    SaveManager::SaveGame(true, false, false);
}

float HOUtilities::GetTotalTime(int totalItem) {
    float base = totalItem <= 10 ? 100.0f : totalItem <= 15 ? 120.0f : 150.0f;
    // The search mode is asked before the game mode, so Anagram and Word add to the base time even
    // in Express or Memory. 15 items with Word give 130; Memory with 7 pictures gives 70.
    if (HOGameplayManager::HOSearchMode == HOSearchMode::Anagram) return base + 20;
    if (HOGameplayManager::HOSearchMode == HOSearchMode::Word) return base + 10;
    if (HOGameplayManager::HOGameMode == HOGameMode::Express) return 6;
    if (HOGameplayManager::HOGameMode == HOGameMode::Memory) return static_cast<float>(totalItem) * 10;
    return base;
}

int HOUtilities::GetDifficultyMultiplier() {
    int difficulty = static_cast<int>(HOGameplayManager::HODifficulty);
    if (HOGameplayManager::HOGameMode == HOGameMode::Survival) return 2;
    // Uses the difficulty's number in the enum, so reordering its values would change this result.
    if (HOGameplayManager::HOGameMode == HOGameMode::MemoryFlash) return difficulty + 1;
    switch (HOGameplayManager::HODifficulty) {
        case GameDifficulty::Casual: return 1;
        case GameDifficulty::Normal: return 2;
        case GameDifficulty::Challenge: return 4;
    }
    // Reached only when the stored difficulty is none of the named values.
    return 2;
}

// The index is the row in the scene table, with the first match winning. An empty name, "any" and
// unknown names all give -1, which GetHOSceneNameFromIdx turns into an empty name.
int HOUtilities::GetHOSceneIdxFromName(std::string_view sceneName) {
    if (sceneName.empty() || sceneName == "any") return -1;
    const auto& rows = SceneInfo::Instance().Rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Name_ == sceneName) return static_cast<int>(i);
    return -1;
}

std::string HOUtilities::GetHOSceneNameFromIdx(int sceneIdx) {
    const auto& rows = SceneInfo::Instance().Rows;
    if (sceneIdx < 0 || sceneIdx >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(sceneIdx)].Name_;
}
