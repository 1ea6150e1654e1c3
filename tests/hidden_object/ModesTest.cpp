/*
 * Pins the rules that turn a short mode code into the settings of a hidden object round, and the
 * counts, pay, names and saved progress that follow from them. SetGameMode writes a game mode and
 * a search mode into static fields of HOGameplayManager; SetOptionsByMode takes such a pair and
 * fills the static HORoundOptions; GetTotalItems and GetMoneyModifier then answer from those
 * statics. A round is therefore set up in the order code, ResetOptions, SetOptionsByMode, and only
 * then asked for numbers. Because the state outlives a single call, the table tests write every
 * input again for each row.
 */
#include <memory>

#include "core/save/SaveManager.h"
#include "hidden_object/rules/HOUtilities.h"
#include "tests/hidden_object/HORulesFixture.h"

namespace {

using Modes = HORulesTest;

// The first letter of a code picks the game mode and a capital at the end the search mode, but
// neither rule holds alone. "Mr" starts like "MP" and still gives Classic, "Ca" does not give the
// Anagram that "CA" gives, and "XW" and "MrW" keep Word behind a prefix that selects no special
// mode. An empty code falls back to Classic with Picture.
TEST_F(Modes, SetGameModeParsesEveryCode) {
    struct Case {
        const char* code;
        HOGameMode mode;
        HOSearchMode search;
    };
    const Case cases[] = {
        {"CP", HOGameMode::Classic, HOSearchMode::Picture},     {"CS", HOGameMode::Classic, HOSearchMode::Silhouette},
        {"CW", HOGameMode::Classic, HOSearchMode::Word},        {"CA", HOGameMode::Classic, HOSearchMode::Anagram},
        {"MP", HOGameMode::Memory, HOSearchMode::Picture},      {"MW", HOGameMode::Memory, HOSearchMode::Word},
        {"SP", HOGameMode::ItemHunt, HOSearchMode::Picture},    {"BP", HOGameMode::OneByOne, HOSearchMode::Picture},
        {"EP", HOGameMode::Express, HOSearchMode::Picture},     {"E", HOGameMode::Express, HOSearchMode::Picture},
        {"F", HOGameMode::MemoryFlash, HOSearchMode::Picture},  {"A", HOGameMode::Classic, HOSearchMode::Anagram},
        {"Mr", HOGameMode::Classic, HOSearchMode::Picture},     {"Hi", HOGameMode::Classic, HOSearchMode::Picture},
        {"My", HOGameMode::Classic, HOSearchMode::Picture},     {"Ne", HOGameMode::Classic, HOSearchMode::Picture},
        {"Ca", HOGameMode::Classic, HOSearchMode::Picture},     {"H", HOGameMode::Classic, HOSearchMode::Picture},
        {"XW", HOGameMode::Classic, HOSearchMode::Word},        {"MrW", HOGameMode::Classic, HOSearchMode::Word},
        {"", HOGameMode::Classic, HOSearchMode::Picture},
    };
    for (const Case& c : cases) {
        // Start from values no code gives, so a code that sets nothing shows.
        HOGameplayManager::HOGameMode = HOGameMode::Survival;
        HOGameplayManager::HOSearchMode = HOSearchMode::None;
        HOUtilities::SetGameMode(c.code);
        // BP still reads as OneByOne at this point. SetOptionsByMode is what later turns it into
        // Classic plus a flag, which OptionsPerMode checks.
        EXPECT_EQ(HOGameplayManager::HOGameMode, c.mode) << '"' << c.code << '"';
        EXPECT_EQ(HOGameplayManager::HOSearchMode, c.search) << '"' << c.code << '"';
    }
}

// This lookup has its own list of codes, apart from the one in SetGameMode: "H" has the item hunt
// picture here but parses as Classic there, while "SP" parses as ItemHunt there and gets "error"
// here.
TEST_F(Modes, ModeTextureKeys) {
    EXPECT_EQ(HOUtilities::GetModeTexture("CP"), "picture_mode");
    EXPECT_EQ(HOUtilities::GetModeTexture("CS"), "silhoutte_mode");
    EXPECT_EQ(HOUtilities::GetModeTexture("H"), "item_hunt");
    EXPECT_EQ(HOUtilities::GetModeTexture("SP"), "error");
}

// Levels come in pairs on either side of a step, so a limit moved by one level fails. Memory goes
// from 6 to 7 names between levels 34 and 35, and Classic from 12 to 14 between 14 and 15. The
// one-by-one flag has its own steps and wins over the Classic ones: level 9 lists 8 names with it,
// although plain Classic already lists 12 at level 8.
TEST_F(Modes, ListedCountsByModeAndLevel) {
    struct Case {
        HOGameMode mode;
        bool oneByOne;
        int level;
        int listed;
    };
    const Case cases[] = {
        {HOGameMode::Memory, false, 34, 6},       {HOGameMode::Memory, false, 35, 7},
        {HOGameMode::Memory, false, 64, 7},       {HOGameMode::Memory, false, 65, 8},
        {HOGameMode::ItemHunt, false, 9, 20},     {HOGameMode::MemoryFlash, false, 0, 8},
        {HOGameMode::MemoryFlash, false, 40, 10}, {HOGameMode::MemoryFlash, false, 99, 12},
        {HOGameMode::Express, false, 25, 15},     {HOGameMode::Classic, true, 9, 8},
        {HOGameMode::Classic, true, 10, 15},      {HOGameMode::Classic, false, 7, 10},
        {HOGameMode::Classic, false, 8, 12},      {HOGameMode::Classic, false, 14, 12},
        {HOGameMode::Classic, false, 15, 14},     {HOGameMode::Classic, false, 33, 14},
        {HOGameMode::Classic, false, 34, 15},
    };
    for (const Case& c : cases) {
        HOGameplayManager::HOGameMode = c.mode;
        HORoundOptions::oneByOneMode = c.oneByOne;
        EXPECT_EQ(HOUtilities::GetTotalItems(c.level), c.listed)
            << HOGameModeName(c.mode) << " oneByOne " << c.oneByOne << " level " << c.level;
    }
}

// The one-by-one flag is looked at before the search mode: Classic with Anagram pays 7, but 6 once
// the flag is set. The OneByOne mode without the flag pays 4, like Classic with Picture.
TEST_F(Modes, CoinBasesAndDecorTier) {
    struct Case {
        HOGameMode mode;
        HOSearchMode search;
        bool oneByOne;
        float base;
    };
    const Case cases[] = {
        {HOGameMode::Memory, HOSearchMode::Word, false, 40},      {HOGameMode::ItemHunt, HOSearchMode::Picture, false, 18},
        {HOGameMode::MemoryFlash, HOSearchMode::Picture, false, 5}, {HOGameMode::Express, HOSearchMode::Picture, false, 6},
        {HOGameMode::Classic, HOSearchMode::Anagram, true, 6},    {HOGameMode::OneByOne, HOSearchMode::Picture, false, 4},
        {HOGameMode::Classic, HOSearchMode::Picture, false, 4},   {HOGameMode::Classic, HOSearchMode::Silhouette, false, 5},
        {HOGameMode::Classic, HOSearchMode::Word, false, 6},      {HOGameMode::Classic, HOSearchMode::Anagram, false, 7},
        {HOGameMode::Classic, HOSearchMode::None, false, 0},
    };
    for (const Case& c : cases) {
        HOGameplayManager::HOGameMode = c.mode;
        HOGameplayManager::HOSearchMode = c.search;
        HORoundOptions::oneByOneMode = c.oneByOne;
        // The decor bonus is added to the base, not multiplied by it: Classic with Word gives 6 +
        // 0.25 = 6.25. With search mode None the base is 0, so the bonus alone comes back.
        EXPECT_FLOAT_EQ(HOUtilities::GetMoneyModifier(0.25f), c.base + 0.25f) << HOGameModeName(c.mode);
    }
    // The results fit a rise of 0.25 for each full five: 4 gives nothing, 5 and 9 give one step,
    // and 12 gives two, which is 0.5.
    EXPECT_FLOAT_EQ(HOUtilities::GetMoneyBonusTier(4), 0.0f);
    EXPECT_FLOAT_EQ(HOUtilities::GetMoneyBonusTier(5), 0.25f);
    EXPECT_FLOAT_EQ(HOUtilities::GetMoneyBonusTier(9), 0.25f);
    EXPECT_FLOAT_EQ(HOUtilities::GetMoneyBonusTier(12), 0.5f);
}

TEST_F(Modes, ExpressTimeIsNeverBelowOneSecond) {
    // 100 divided by the argument, rounded down: 100 / 15 = 6.67 gives 6. For 150 the quotient
    // would round to 0 and is lifted to 1, and 0 gives the same 100 as 1 instead of dividing by
    // zero.
    EXPECT_EQ(HOUtilities::GetExpressCustomerTime(15), 6);
    EXPECT_EQ(HOUtilities::GetExpressCustomerTime(1), 100);
    EXPECT_EQ(HOUtilities::GetExpressCustomerTime(150), 1);
    EXPECT_EQ(HOUtilities::GetExpressCustomerTime(0), 100);
}

TEST_F(Modes, OptionsPerMode) {
    engine::Random random(3);
    // The first value marks a story round, the second is the level counted from 0.
    HORoundContext story{true, 12};

    HOUtilities::SetGameMode("BP");
    // The options are static, so without this reset the flags of the previous mode could remain
    // and satisfy the checks below.
    HORoundOptions::ResetOptions();
    HORoundOptions::SetOptionsByMode(HOGameplayManager::HOGameMode, HOGameplayManager::HOSearchMode, story, random);
    EXPECT_EQ(HOGameplayManager::HOGameMode, HOGameMode::Classic);
    EXPECT_TRUE(HORoundOptions::oneByOneMode);
    EXPECT_EQ(HORoundOptions::customerCount, 1);
    // Both numbers depend on the flag just set: plain Classic would not list 8 names here, and its
    // Picture base would be 4, not 6.
    EXPECT_EQ(HOUtilities::GetTotalItems(9), 8);
    EXPECT_FLOAT_EQ(HOUtilities::GetMoneyModifier(0), 6);

    for (const char* code : {"MP", "MW"}) {
        HOUtilities::SetGameMode(code);
        HORoundOptions::ResetOptions();
        HORoundOptions::SetOptionsByMode(HOGameplayManager::HOGameMode, HOGameplayManager::HOSearchMode, story, random);
        // The code is wrapped in std::string because comparing two char pointers would compare
        // addresses, not letters. Only the picture variant earns the chest; both variants share
        // the two flags below.
        EXPECT_EQ(HORoundOptions::rewardChest, std::string(code) == "MP") << code;
        EXPECT_TRUE(HORoundOptions::allItemsTo1Customer && HORoundOptions::useText) << code;
    }

    HORoundOptions::ResetOptions();
    // The modes are passed in directly here, so the result has to follow from the arguments and
    // not from a parsed code.
    HORoundOptions::SetOptionsByMode(HOGameMode::MemoryFlash, HOSearchMode::Picture, story, random);
    EXPECT_EQ(HORoundOptions::numberOfCoinsShowed, 0);
    EXPECT_FALSE(HORoundOptions::showLogos || HORoundOptions::tweenItemToCustomer);
    EXPECT_TRUE(HORoundOptions::hideAllNormalItems && HORoundOptions::rewardChest);

    // No loose-coin pay on the first level, whatever the mode.
    for (HOGameMode mode : {HOGameMode::Classic, HOGameMode::ItemHunt}) {
        HORoundOptions::ResetOptions();
        HORoundOptions::SetOptionsByMode(mode, HOSearchMode::Picture, {true, 0}, random);
        EXPECT_FALSE(HORoundOptions::showCoins);
    }

    // Story rounds show one or two loose coins; others none.
    bool sawOne = false, sawTwo = false;
    // A single round cannot show that both amounts occur. Each round must give 1 or 2, and over
    // the fifty rounds both must turn up, so a rule that keeps answering 1 fails after the loop.
    for (int i = 0; i < 50; ++i) {
        HORoundOptions::ResetOptions();
        HORoundOptions::SetOptionsByMode(HOGameMode::Classic, HOSearchMode::Word, story, random);
        ASSERT_TRUE(HORoundOptions::numberOfCoinsShowed == 1 || HORoundOptions::numberOfCoinsShowed == 2);
        sawOne |= HORoundOptions::numberOfCoinsShowed == 1;
        sawTwo |= HORoundOptions::numberOfCoinsShowed == 2;
        EXPECT_TRUE(HORoundOptions::useText && HORoundOptions::showCoins && HORoundOptions::showLogos);
    }
    EXPECT_TRUE(sawOne && sawTwo);
    HORoundOptions::ResetOptions();
    HORoundOptions::SetOptionsByMode(HOGameMode::Classic, HOSearchMode::Picture, {false, 12}, random);
    EXPECT_EQ(HORoundOptions::numberOfCoinsShowed, 0);
    EXPECT_FALSE(HORoundOptions::showLogos);
}

TEST_F(Modes, TranslationKeys) {
    // The name is lowered and its spaces become underscores, then scene and letter go in front.
    // Decor names leave the letter out.
    EXPECT_EQ(HOUtilities::GetTranslatingKey("Light Bulb", "HO3", "A"), "HO3_A_light_bulb");
    EXPECT_EQ(HOUtilities::GetTranslatingKey("cobweb", "Decor", "A"), "Decor_cobweb");
    // In an item hunt the object's name and the letter drop out of the key. Its 7 agrees with both
    // "HO7" and the zero-based scene index 6. The mode is shared, so the ordinary lookups run
    // before it is changed.
    HOGameplayManager::HOGameMode = HOGameMode::ItemHunt;
    HOGameplayManager::HOSceneIdx = 6;
    EXPECT_EQ(HOUtilities::GetTranslatingKey("key", "HO7", "C"), "ho_special_singular7");
}

TEST_F(Modes, PlayedRoundKeepsTheListingPosition) {
    SaveManager::ResetStateForTests();
    // Init takes ownership of the new PlayerData, so the test reaches the record through
    // SaveManager afterwards.
    SaveManager::Init(std::make_unique<PlayerData>());
    PlayerData& record = *SaveManager::playerData();
    // Guards the access to entry 4 below: the list must exist and be long enough, or the test
    // stops here.
    ASSERT_TRUE(record.sceneLastListedIndex && record.sceneLastListedIndex->size() >= 15);
    HOGameplayManager::HOSceneIdx = 4;
    HOGameplayManager::lastListedIndex = 11;
    int before = record.HOPlayedCount;
    // Takes no arguments: it reads the scene index and the last listed position from the statics
    // set above, writes 11 into entry 4, raises the count and leaves a save pending.
    HOUtilities::IncreaseHOPlayedCount();
    EXPECT_EQ(record.HOPlayedCount, before + 1);
    EXPECT_EQ((*record.sceneLastListedIndex)[4], 11);
    EXPECT_TRUE(SaveManager::HasPendingSave());

    HOGameplayManager manager;
    int seen = 0;
    manager.GamePlayed.push_back([&](HOGameplayManager&, const HOGameplayData& data) { seen = data.coinCollected; });
    // AssignPlayResult calls the GamePlayed listeners before it returns, which is why the local
    // variable can be read on the next line. Fields of the result not named here keep their
    // defaults.
    manager.AssignPlayResult(HOGameplayData{.coinCollected = 3});
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(manager.sessionPlayCount, 1);
    // The save state is static as well, so it is cleared again for the tests that follow. The
    // record reference must not be used after this.
    SaveManager::ResetStateForTests();
}

}  // namespace
