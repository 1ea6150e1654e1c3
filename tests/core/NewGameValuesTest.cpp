/*
 * Checks how a player record gets its values when a game is new, loaded, reset or converted from
 * the previous layout. JSON is first parsed into a record, which SaveManager::Init then installs
 * and completes; a null record starts a new game instead. The tests read the result through
 * SaveManager::playerData(), so they see the record after completion. The decor lists hold one
 * inner list per room, and the sizes 19, 18, 13 and 14 recur as the full shape.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/save/PlayerDataJson.h"

namespace {

class NewGameValuesTest : public SaveWorld {};

// Gives the length of each inner list, so one comparison checks the number of rooms and the
// categories in each. The optional list must be present, since it is dereferenced unchecked.
std::vector<size_t> InnerSizes(const RecordList<std::vector<int32_t>>& list) {
    std::vector<size_t> sizes;
    for (const auto& inner : *list) sizes.push_back(inner.size());
    return sizes;
}

TEST_F(NewGameValuesTest, NewGameStartsWithTheNewGameValues) {
    SaveManager::Init(nullptr);
    const PlayerData& r = *SaveManager::playerData();
    EXPECT_EQ(r.totalCoins, 50.0);
    EXPECT_EQ(r.totalGems, 0);
    EXPECT_EQ(r.playerName, "Guest");
    EXPECT_EQ(r.currentAmulet, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(r.storageCapacity, 30);
    EXPECT_EQ(r.consecutiveDailyLogin, 1);
    EXPECT_EQ(r.roomUnlocked, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(r.roomBought, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(r.playerLevel, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(r.experience, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(r.cooldowns->size(), 22u);
    EXPECT_EQ(InnerSizes(r.decorItemLevel), (std::vector<size_t>{19, 18, 13, 14}));
    EXPECT_EQ(r.firstDayPlayed.ToIsoString(), "2024-05-01T10:20:30Z");
    // These optional fields must be absent in a new game, not present with an empty value.
    EXPECT_FALSE(r.availableFirstDailyQuest || r.dailyQuestData || r.limitedItems || r.facebookID ||
                 r.facebookName || r.gameVersion);
    // The game count lives in the preferences and not in the record.
    EXPECT_EQ(engine::Preferences::GetInt("game_count"), 1);
}

TEST_F(NewGameValuesTest, LoadedRecordIsCompletedWithoutLosingItsValues) {
    // A record of a version with three rooms, one category fewer in the
    // living room and shorter enumeration lists.
    const std::string old = R"({"totalCoins":0,"storageCapacity":0,"totalTickets":-4,
        "firstDayPlayed":"2023-01-02T03:04:05Z","lastSetUsed":[true,true],
        "roomUnlocked":[true,true,false],"roomBought":[true,true,false],
        "playerLevel":[5,2,1],"experience":[10,20,0],
        "decorItemLevel":[[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[1],[]],
        "decorItemBought":[[4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[2],[]],
        "decorItemBlueprintBought":[[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[0],[]],
        "decorItemUnlocked":[[7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],[3],[]],
        "decorCategoryUnlocked":[[true,true,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false],[true],[]],
        "cooldowns":["2024-04-30T00:00:00Z"],"currentAmulet":[7],"dialogueShowed":[true],
        "achievementCounter":[1,2],"achievementState":[1],"logoFound":[true],
        "itemCollection":[9],"sceneLastListedIndex":[4],"gameTipsShowed":[]})";
    SaveManager::Init(PlayerDataFromJson(old));
    const PlayerData& r = *SaveManager::playerData();
    // A zero here counts as unset: coins and storage capacity both get their new-game values, 50
    // and 30.
    EXPECT_EQ(r.totalCoins, 50.0);
    EXPECT_EQ(r.storageCapacity, 30);
    // A negative ticket count is raised to 0. The ticket time, which the JSON lacks, gets the same
    // instant that a new game stores as its first day.
    EXPECT_EQ(r.totalTickets, 0);
    EXPECT_EQ(r.lastTicketsTimeUpdated.ToIsoString(), "2024-05-01T10:20:30Z");
    EXPECT_EQ(r.firstDayPlayed.ToIsoString(), "2023-01-02T03:04:05Z");
    // Unlike the lists around it, this one is reset and not extended: the two stored true values
    // are gone.
    EXPECT_EQ(r.lastSetUsed, std::vector<bool>(15, false));
    EXPECT_EQ(r.roomUnlocked, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(r.roomBought, (std::vector<bool>{true, true, false, false}));
    // The stored levels stay in front and the added fourth room starts at level 1 with no
    // experience.
    EXPECT_EQ(r.playerLevel, (std::vector<int32_t>{5, 2, 1, 1}));
    EXPECT_EQ(r.experience, (std::vector<int32_t>{10, 20, 0, 0}));
    for (const auto* list : {&r.decorItemLevel, &r.decorItemBought, &r.decorItemBlueprintBought, &r.decorItemUnlocked})
        EXPECT_EQ(InnerSizes(*list), (std::vector<size_t>{19, 18, 13, 14}));
    // Growing appends at the end, so stored entries keep their index and value.
    EXPECT_EQ((*r.decorItemLevel)[0][0], 2);
    EXPECT_EQ((*r.decorItemBought)[0][0], 4);
    EXPECT_EQ((*r.decorItemBought)[1][0], 2);
    EXPECT_EQ((*r.decorItemUnlocked)[0][0], 7);
    // Added categories open exactly when their first row has no requirements.
    EXPECT_EQ((*r.decorCategoryUnlocked)[0][18], false);
    // The first entry came from the record. The second and third were added already open, and the
    // other fifteen were added closed.
    EXPECT_EQ((*r.decorCategoryUnlocked)[1], (std::vector<bool>{true, true, true, false, false, false, false, false, false,
                                                                false, false, false, false, false, false, false, false, false}));
    EXPECT_EQ((*r.decorCategoryUnlocked)[3].size(), 14u);
    EXPECT_EQ(r.cooldowns->size(), 22u);
    EXPECT_EQ((*r.cooldowns)[0].ToIsoString(), "2024-04-30T00:00:00Z");
    // Added cooldowns hold the smallest date, while the stored one at index 0 is untouched.
    EXPECT_TRUE((*r.cooldowns)[21].IsMinValue());
    // Missing amulet counts are filled with 0, not with the new-game 3, 2, 1, so loading an old
    // record gives no free amulets.
    EXPECT_EQ(r.currentAmulet, (std::vector<int32_t>{7, 0, 0}));
    EXPECT_EQ(r.dialogueShowed->size(), 10u);
    EXPECT_TRUE((*r.dialogueShowed)[0]);
    EXPECT_EQ(r.achievementCounter, (std::vector<int32_t>{1, 2}));  // never grown
    EXPECT_EQ(r.achievementState, (std::vector<int32_t>{1}));
    EXPECT_EQ(r.logoFound->size(), 15u);
    EXPECT_EQ(r.itemCollection->size(), 81u);
    EXPECT_EQ((*r.itemCollection)[0], 9);
    EXPECT_EQ(r.sceneLastListedIndex->size(), 16u);
    // Even a list stored as empty is grown to its full length, here a single entry.
    EXPECT_EQ(r.gameTipsShowed, std::vector<bool>{false});
    // The record has neither of these two lists, so they are created at full length.
    EXPECT_EQ(r.limitAdsBonusCounter->size(), 17u);
    EXPECT_EQ(r.blueprintOwned->size(), 5u);
}

TEST_F(NewGameValuesTest, DecorListsOfDifferentLengthsAreEachGrown) {
    SaveManager::Init(PlayerDataFromJson(R"({"decorItemBought":[[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]],"decorItemLevel":[[0]]})"));
    // The bought list starts out longer than the level list. Measuring one and growing both by the
    // same amount would leave the level list short.
    EXPECT_EQ(InnerSizes(SaveManager::playerData()->decorItemLevel), (std::vector<size_t>{19, 18, 13, 14}));
}

TEST_F(NewGameValuesTest, RoomListsOfDifferentLengthsAreEachGrown) {
    struct Case {
        const char* json;
        std::vector<bool> unlocked, bought;
    };
    // Each case gives the stored JSON, then the expected unlocked and bought lists. Short lists
    // are filled with false, even at the first room, as the empty one shows. A list with five
    // rooms keeps its extra entry, so nothing is cut.
    const Case cases[] = {
        {R"({"roomUnlocked":[true,true,true,true],"roomBought":[true]})", {true, true, true, true},
         {true, false, false, false}},
        {R"({"roomUnlocked":[true],"roomBought":[true,true,false]})", {true, false, false, false},
         {true, true, false, false}},
        {R"({"roomUnlocked":[true,false,false,false,true],"roomBought":[]})", {true, false, false, false, true},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SaveManager::Init(PlayerDataFromJson(c.json));
        EXPECT_EQ(SaveManager::playerData()->roomUnlocked, c.unlocked);
        EXPECT_EQ(SaveManager::playerData()->roomBought, c.bought);
    }
}

// A name arrives from a save or a cloud record without passing the name
// window: every install cleans it the way the window does.
TEST_F(NewGameValuesTest, ANameFromARecordIsCleanedAtInstall) {
    struct Case {
        const char* what;
        std::string stored;
        std::string installed;
    };
    // Characters that are not printable are dropped and the rest keeps its stored order, so the
    // override case gives "nnA". Long names are cut to 16 characters. "Guest" replaces a name that
    // cleaning has emptied, but one stored as empty stays empty.
    const Case cases[] = {
        {"plain", "Ann", "Ann"},
        {"line breaks", "An\nn\r", "Ann"},
        {"bidi override", "\xE2\x80\xAEnnA", "nnA"},
        {"too long", std::string(80, 'x'), std::string(16, 'x')},
        {"nothing printable", "\n\t", "Guest"},
        {"empty stays empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_unique<PlayerData>();
        record->playerName = c.stored;
        SaveManager::Init(std::move(record));
        EXPECT_EQ(SaveManager::playerData()->playerName, c.installed);
        // Init fills two copies of the record, and the cleaned name must reach both.
        EXPECT_EQ(SaveManager::playerDataNotReversible->playerName, c.installed);
    }
}

TEST_F(NewGameValuesTest, GameCountIsCreatedOnlyWhenMissing) {
    engine::Preferences::SetInt("game_count", 12);
    PlayerData r;
    // The defaults are applied straight to a local record, without installing it. The existing
    // count of 12 must survive, while a missing one is created as 1.
    SaveManager::SetDefaultPlayerDataValue(r);
    EXPECT_EQ(engine::Preferences::GetInt("game_count"), 12);
}

TEST_F(NewGameValuesTest, ResetKeepsGemsCountersAndSettings) {
    SaveManager::Init(nullptr);
    // A reference to the installed record. The values set through it differ from the new-game
    // ones, so each check after the reset can tell a kept field from a restored one.
    PlayerData& r = *SaveManager::playerData();
    r.totalCoins = 900;
    r.totalGems = 33;
    r.HOPlayedCount = 12;
    r.muteSound = true;
    r.isWindowed = true;
    r.currentLanguage = LanguagesID::FR;
    r.currentLevelPlayed = 40;
    r.playerName = "Ann";
    r.nameChangeOffered = true;
    (*r.currentAmulet)[0] = 0;
    (*r.decorItemBought)[0][0] = 4;
    r.roomUnlocked = std::vector<bool>{true, true, true, true};
    r.storageItems->push_back({StorageItemType::Material, "nail", 1, 2});
    r.stampLogo = 3;
    r.consecutiveDailyLogin = 5;
    r.firstDayPlayed = engine::DateTime(2023, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);

    // The reset works in place on the record passed in, so the reference stays valid for the
    // checks.
    SaveManager::ResetGame(r);
    EXPECT_EQ(r.totalGems, 33);
    EXPECT_EQ(r.HOPlayedCount, 12);
    EXPECT_TRUE(r.muteSound);
    EXPECT_TRUE(r.isWindowed);
    EXPECT_EQ(r.currentLanguage, LanguagesID::FR);
    EXPECT_EQ(r.firstDayPlayed.Year(), 2023);
    // Nothing above sets this flag: the reset itself turns it on.
    EXPECT_TRUE(r.hasClaimedLogo);
    EXPECT_EQ(r.currentAmulet, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(r.totalCoins, 50.0);
    EXPECT_EQ(r.playerName, "Guest");
    // The name and its offer flag go back together, so the renamed player is a guest again with no
    // offer made.
    EXPECT_FALSE(r.nameChangeOffered);
    EXPECT_EQ(r.currentLevelPlayed, 0);
    EXPECT_EQ(r.stampLogo, 0);
    EXPECT_EQ(r.consecutiveDailyLogin, 1);
    EXPECT_EQ((*r.decorItemBought)[0][0], 0);
    // The decor lists are back to zeros and also have their full shape, without another Init.
    EXPECT_EQ(InnerSizes(r.decorItemBought), (std::vector<size_t>{19, 18, 13, 14}));
    EXPECT_EQ(r.roomUnlocked, (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(r.storageItems->empty());
    EXPECT_EQ(r.lastSetUsed, std::vector<bool>(15, false));
}

// The previous layout: the living room in two list sets, porch and fireplace
// in their own, tutorial flags rebuilt from the old progress.
std::string OldRecord(int livingFirstSet) {
    // Builds a JSON list of n flags in which the first alone can be true.
    auto flags = [](int n, bool first) {
        std::string s = "[";
        // The explicit std::string is needed, since two string literals cannot be joined with a
        // plus sign.
        for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + (i == 0 && first ? "true" : "false");
        return s + "]";
    };
    // The same for numbers: the given value first, then zeros.
    auto ints = [](int n, int first) {
        std::string s = "[";
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i == 0 ? first : 0);
        return s + "]";
    };
    // The two living-room sets together cover 19 categories, so a first set of 12 leaves 7 for the
    // second. The argument must lie between 0 and 19.
    const int second = 19 - livingFirstSet;
    return R"({"name":"Ann","scoreArcade":1234,"totalHint":8,"boughtFrontPorch":true,"boughtFirePlace":false,
        "clearWebEvent":true,"coinTut":true,"currentLevelArcade":3,"match3Level":2,"match3TutorStep":9,
        "completedFrontPorchEvent":true,"completedFireplaceEvent":false,"achievementCounter":[1,2,3],
        "logoFound":[true,false],"unusedField":[[1]],)"
           "\"decorItemUnlocked\":" + flags(livingFirstSet, true) + ",\"decorItemBought\":" +
           flags(livingFirstSet, true) + ",\"decorItemCurrentIdx\":" + ints(livingFirstSet, 3) +
           ",\"decorItemUnlocked2\":" + flags(second, true) + ",\"decorItemBought2\":" + flags(second, false) +
           ",\"decorItemCurrentIdx2\":" + ints(second, 2) + ",\"decorItemUnlocked3\":" + flags(18, true) +
           ",\"decorItemBought3\":" + flags(18, true) + ",\"decorItemCurrentIdx3\":" + ints(18, 1) +
           ",\"decorItemUnlocked4\":" + flags(13, false) + ",\"decorItemBought4\":" + flags(13, false) +
           ",\"decorItemCurrentIdx4\":" + ints(13, 0) + "}";
}

TEST_F(NewGameValuesTest, OldLayoutIsConverted) {
    std::unique_ptr<PlayerData> r = SaveManager::ReadFromOldPlayerData(OldRecord(12));
    EXPECT_EQ(r->playerName, "Ann");
    // The old arcade score becomes the coin total.
    EXPECT_EQ(r->totalCoins, 1234.0);
    EXPECT_TRUE(r->nameChangeOffered);
    // The first amulet count is the old hint total, 8.
    EXPECT_EQ(r->currentAmulet, (std::vector<int32_t>{8, 5, 3}));
    // The front porch was bought and the fireplace was not, which opens room 1 and leaves room 2
    // closed.
    EXPECT_EQ(r->roomUnlocked, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(r->achievementCounter, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(r->currentLevelPlayed, 3);
    EXPECT_EQ(r->currentM3LevelPlayed, 2);
    EXPECT_EQ(r->dialogueShowed, (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
    // The previous layout has no lists for the fourth room, so its inner list stays empty here and
    // gets its 14 entries from Init below.
    EXPECT_EQ(InnerSizes(r->decorItemBought), (std::vector<size_t>{19, 18, 13, 0}));
    // Living-room category 0 from the first set (bought, index 3 -> variant 2),
    // category 12 from the second set's entry 0 (unlocked, not bought).
    EXPECT_EQ((*r->decorItemBought)[0][0], 4);
    // The old index is one higher than the variant. Bought variants are stored as bits: variant 2
    // gives 1 << 2 = 4, and variant 0 in the porch below gives 1. An unlocked value of 7 has the
    // bits of variants 0 to 2 set.
    EXPECT_EQ((*r->decorItemLevel)[0][0], 2);
    EXPECT_EQ((*r->decorItemUnlocked)[0][0], 7);
    // The second set continues where the first ended, so its entry 0 lands at 12 + 0.
    EXPECT_EQ((*r->decorItemUnlocked)[0][12], 7);
    EXPECT_EQ((*r->decorItemBought)[0][12], 0);
    EXPECT_EQ((*r->decorItemLevel)[1][0], 0);  // index 1 -> variant 0
    EXPECT_EQ((*r->decorItemBought)[1][0], 1);
    EXPECT_FALSE((*r->decorCategoryUnlocked)[2][0]);

    // The move leaves the local pointer empty, so the last check reads the installed record.
    SaveManager::Init(std::move(r));  // completed like any loaded record
    EXPECT_EQ(InnerSizes(SaveManager::playerData()->decorItemBought), (std::vector<size_t>{19, 18, 13, 14}));
}

TEST_F(NewGameValuesTest, OldLayoutWithShortListsIsAFailureNotACrash) {
    std::string json = OldRecord(12);
    const std::string cut = "\"decorItemCurrentIdx3\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
    // The exact text of the 18-entry list is swapped for one with a single entry. If it were not
    // found, replace would throw and the test would fail instead of passing on an unchanged
    // record.
    json.replace(json.find(cut), cut.size(), "\"decorItemCurrentIdx3\":[1]");
    // The porch flags still have 18 entries while the index list has one. The mismatch must end in
    // an exception and not in a read past the end.
    EXPECT_THROW((void)SaveManager::ReadFromOldPlayerData(json), std::runtime_error);
    // An object with no fields at all fails in the same way and does not turn into a record of
    // defaults.
    EXPECT_THROW((void)SaveManager::ReadFromOldPlayerData("{}"), std::runtime_error);
}

}  // namespace
