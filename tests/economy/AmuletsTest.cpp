/*
 * Checks the amulet counts kept in the player record and what the amulet table says about each
 * amulet. Counts go through add and decrease calls that clamp at both ends and lengthen a short
 * list. Using an amulet only reaches the hooks, which the test replaces with a list of opened
 * windows.
 */
#include <limits>

#include "economy/AmuletsManager.h"
#include "economy/CooldownManager.h"
#include "tests/economy/EconomyWorld.h"

namespace {

class AmuletsTest : public EconomyWorld {
protected:
    AmuletsManager amulets;
};

TEST_F(AmuletsTest, CountsNeverGoBelowZeroNorWrap) {
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnifier), 3);
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnet), 1);
    amulets.AddAmuletCount(AmuletID::Magnet, 1);
    // Magnet has 1 + 1 = 2 here, so taking 5 stops at 0.
    amulets.DecreaseAmuletCount(AmuletID::Magnet, 5);
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnet), 0);
    amulets.AddAmuletCount(AmuletID::Binoculars, std::numeric_limits<int>::max());
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Binoculars), std::numeric_limits<int>::max());
    // Negative amounts are ignored by both calls, so Magnifier keeps its 3.
    amulets.AddAmuletCount(AmuletID::Magnifier, -2);
    amulets.DecreaseAmuletCount(AmuletID::Magnifier, -2);
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnifier), 3);

    Record().currentAmulet = std::vector<int32_t>{4};  // short list from an old file
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Magnet), 0);
    amulets.AddAmuletCount(AmuletID::Magnet, 2);
    // Magnet has index 2, so the list grows from one entry to three: the old 4 stays, the gap is
    // filled with 0 and the 2 is added at the end.
    EXPECT_EQ(*Record().currentAmulet, (std::vector<int32_t>{4, 0, 2}));
}

TEST_F(AmuletsTest, TheShippedTableMakesEveryAmuletAHelperWithoutCooldown) {
    CooldownManager cooldowns;
    cooldowns.requestSave = [] {};
    amulets.cooldowns = &cooldowns;
    // Both hooks write to one list, with -1 marking an info window, so the comparison below also
    // proves that no info window was opened.
    std::vector<std::pair<std::string, int>> opened;
    amulets.hooks.showWindow = [&](const std::string& name, AmuletID id) { opened.push_back({name, int(id)}); };
    amulets.hooks.showInfo = [&](const std::string&, const std::string&) { opened.push_back({"info", -1}); };

    EXPECT_EQ(amulets.GetPrice(AmuletID::Binoculars), 200);
    EXPECT_EQ(amulets.GetName(AmuletID::Magnet), "Magnet");
    EXPECT_EQ(amulets.GetPriceType(AmuletID::Magnifier), "money");
    for (AmuletID id : {AmuletID::Magnifier, AmuletID::Binoculars, AmuletID::Magnet}) {
        EXPECT_TRUE(amulets.IsHelper(id));
        EXPECT_EQ(amulets.GetAmuletType(id), AmuletType::Helper);
        EXPECT_FALSE(amulets.HasCooldown(id));
        EXPECT_FALSE(amulets.IsAmuletActive(id));
        // The lookup goes by name and throws when no cooldown matches, so HasCooldown is the
        // question to ask first.
        EXPECT_THROW(amulets.GetCooldownID(id), std::invalid_argument) << "no cooldown has an amulet's name";
        amulets.TryUse(id);
    }
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{
                          {"LevelSelect/WUseBooster", 0}, {"LevelSelect/WUseBooster", 1}, {"LevelSelect/WUseBooster", 2}}));
    EXPECT_EQ(amulets.GetTotalActiveAmulets(), 0);
}

}  // namespace
