// The craft window's reading of the craft table.
#include <gtest/gtest.h>

#include <set>

#include "decor/windows/CraftRecipes.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

TEST(CraftRecipes, ARoomsRecipesComeInTableOrderWithMaterialsAndReward) {
    const std::vector<CraftRecipe> living = CraftRecipesOfRoom(0);
    ASSERT_EQ(living.size(), 51u);
    const CraftRecipe& first = living.front();
    EXPECT_EQ(first.categoryKey, "craft_cat_wall_lamp");
    EXPECT_EQ(first.number, "1");
    ASSERT_EQ(first.materials.size(), 4u);
    EXPECT_EQ(first.materials[1].key, "craft_mat_nut_and_bolt");
    EXPECT_EQ(first.materials[1].amount, 30);
    EXPECT_EQ(first.rewardIcon, "money");
    EXPECT_EQ(first.rewardAmount, 100);
    EXPECT_EQ(living[2].rewardIcon, "gem");

    // The bedroom's table names carry stray blanks ("Backdrop "): the key
    // is the same as without them.
    const std::vector<CraftRecipe> bedroom = CraftRecipesOfRoom(1);
    ASSERT_EQ(bedroom.size(), 30u);
    for (const CraftRecipe& recipe : bedroom) {
        EXPECT_EQ(recipe.categoryKey.find(' '), std::string::npos);
        EXPECT_EQ(recipe.categoryKey.back() == '_', false) << recipe.categoryKey;
        EXPECT_FALSE(recipe.number.empty());
    }
    EXPECT_TRUE(CraftRecipesOfRoom(2).empty());
    EXPECT_TRUE(CraftRecipesOfRoom(-1).empty());
}

// The keys are made from table names, so no other check sees them: a
// recipe whose category or material lacks a translation would show a raw
// key. (The other languages are held to the English keys elsewhere.)
TEST(CraftRecipes, EveryNameTheWindowShowsHasATranslation) {
    engine::Log::SetEcho(false);
    engine::Localization& loc = engine::Localization::Instance();
    loc.LoadFromResources();
    std::set<std::string> keys{"craft_title", "craft_info", "craft_head_item", "craft_head_materials",
                               "craft_head_reward", "craft_none"};
    for (int room = 0; room < 4; ++room)
        for (const CraftRecipe& recipe : CraftRecipesOfRoom(room)) {
            keys.insert(recipe.categoryKey);
            for (const CraftMaterial& material : recipe.materials) keys.insert(material.key);
        }
    loc.SetLanguage("EN");
    for (const std::string& key : keys) EXPECT_TRUE(loc.HasKey(key)) << key;
    engine::Log::SetEcho(true);
}
