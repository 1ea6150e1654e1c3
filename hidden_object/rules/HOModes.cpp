/*
 * Gives each round mode and search mode its fixed text name, as a string literal the caller must
 * not free.
 */
#include "hidden_object/rules/HOModes.h"

const char* HOGameModeName(HOGameMode mode) {
    switch (mode) {
        case HOGameMode::Classic: return "Classic";
        case HOGameMode::Memory: return "Memory";
        case HOGameMode::OneByOne: return "OneByOne";
        case HOGameMode::ItemHunt: return "ItemHunt";
        case HOGameMode::MemoryFlash: return "MemoryFlash";
        case HOGameMode::Express: return "Express";
        case HOGameMode::None: return "None";
        case HOGameMode::Survival: return "Survival";
    }
    // Reached only by a value outside the enumerators, such as a number cast from stored data,
    // which then reads as "None".
    return "None";
}

const char* HOSearchModeName(HOSearchMode mode) {
    switch (mode) {
        case HOSearchMode::Picture: return "Picture";
        case HOSearchMode::Silhouette: return "Silhouette";
        case HOSearchMode::Word: return "Word";
        case HOSearchMode::Anagram: return "Anagram";
        case HOSearchMode::None: return "None";
    }
    // Same fallback for a search mode number outside the enumerators.
    return "None";
}
