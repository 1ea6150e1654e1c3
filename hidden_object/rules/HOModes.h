#pragma once
// The kinds of hidden-object round and the ways a wanted object is shown.
// Values are stored in level tables and analytics, so they never move.

enum class HOGameMode { Classic = 0, Memory = 1, OneByOne = 2, ItemHunt = 3, MemoryFlash = 4, Express = 5, None = 6, Survival = 7 };

enum class HOSearchMode { Picture = 0, Silhouette = 1, Word = 2, Anagram = 3, None = 4 };

// Also the level sequence's difficulty.
enum class GameDifficulty { Casual = 0, Normal = 1, Challenge = 2 };

const char* HOGameModeName(HOGameMode mode);
const char* HOSearchModeName(HOSearchMode mode);
