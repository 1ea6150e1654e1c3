#pragma once
// The craft recipes of a room as the craft window lists them: read from the
// craft table, each with its name, the materials it takes and what crafting
// it pays. Plain data, so tests read it without a window.
#include <string>
#include <vector>

struct CraftMaterial {
    std::string key;  // translation key of the material's name
    int amount = 0;
};

struct CraftRecipe {
    std::string categoryKey;  // translation key of the category ("Wall Lamp")
    std::string number;       // the variant's number in its name ("1" of "Wall Lamp 1"); may be empty
    std::vector<CraftMaterial> materials;
    std::string rewardIcon;   // "money" or "gem", as the reward texts name them
    int rewardAmount = 0;
};

// A table name turned into the key of its translation: "craft_mat_" and
// "Nut and Bolt" give "craft_mat_nut_and_bolt".
std::string CraftKey(const std::string& prefix, const std::string& name);

// The recipes of `room` in table order; a room without any gives none.
std::vector<CraftRecipe> CraftRecipesOfRoom(int room);
