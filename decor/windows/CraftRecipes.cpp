/*
 * Turns the rows of the craft table into plain recipes: names become translation keys, and
 * "name:amount" pieces are split into a key and a number. Stray spaces around names are trimmed,
 * so they don't end up in the keys.
 */
#include "decor/windows/CraftRecipes.h"

#include <cctype>

#include "content/generated/Craft.h"

namespace {

// "Glass:35" gives ("Glass", 35); a piece without an amount counts 0.
std::pair<std::string, int> NameAndAmount(const std::string& piece) {
    const std::size_t colon = piece.rfind(':');
    if (colon == std::string::npos) return {piece, 0};
    int amount = 0;
    // Characters other than digits are skipped, so "1,200" reads as 1200. The cast keeps bytes
    // above 127 from reaching isdigit as negative values, which is undefined.
    for (char c : piece.substr(colon + 1))
        if (std::isdigit(static_cast<unsigned char>(c))) amount = amount * 10 + (c - '0');
    return {piece.substr(0, colon), amount};
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string CraftKey(const std::string& prefix, const std::string& name) {
    std::string key = prefix;
    for (char c : Trimmed(name)) key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::vector<CraftRecipe> CraftRecipesOfRoom(int room) {
    std::vector<CraftRecipe> recipes;
    for (const CraftRow& row : Craft::Instance().Rows) {
        if (row.RoomIdx_ != room) continue;
        CraftRecipe recipe;
        const std::string category = Trimmed(row.Category_);
        recipe.categoryKey = CraftKey("craft_cat_", category);
        const std::string name = Trimmed(row.Name_);
        // The number is what follows the category: "Wall Lamp 1" in "Wall Lamp" leaves "1". A name
        // equal to its category, or not starting with it, leaves the number empty.
        if (name.size() > category.size() && name.compare(0, category.size(), category) == 0)
            recipe.number = Trimmed(name.substr(category.size()));
        for (const std::string& piece : row.Material_) {
            auto [material, amount] = NameAndAmount(piece);
            recipe.materials.push_back({CraftKey("craft_mat_", material), amount});
        }
        auto [reward, amount] = NameAndAmount(row.Reward_);
        recipe.rewardIcon = CraftKey("", reward);
        recipe.rewardAmount = amount;
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}
