// New-game values and the growth of the record's lists at every install.
// Lists are only ever grown, never shortened, and existing entries keep their
// values; the one exception is lastSetUsed, recreated every time.
#include <string>
#include <vector>

#include "core/AppVersion.h"
#include "core/player/PlayerName.h"
#include "core/save/ContentCounts.h"
#include "core/save/ResetHooks.h"
#include "core/save/SaveManager.h"
#include "engine/services/Preferences.h"

namespace {

constexpr int HOSceneCount = 15;  // entries of lastSetUsed

template <class T>
std::vector<T>& Ensure(RecordList<T>& list) {
    if (!list) list.emplace();
    return *list;
}

template <class T>
void EnsureEmpty(RecordList<T>& list) {
    if (!list) list.emplace();
}

// Creates an absent list, then appends value until count entries exist. Three entries with count 5
// gain two; with count 2 the list stays as it is.
template <class T>
void Grow(RecordList<T>& list, int count, const T& value) {
    std::vector<T>& v = Ensure(list);
    while (int(v.size()) < count) v.push_back(value);
}

template <class T>
std::vector<T> Filled(int count, const T& value) {
    // A negative count is taken as 0, because converting it to size_t would ask for an enormous
    // list.
    return std::vector<T>(size_t(count < 0 ? 0 : count), value);
}

std::vector<int32_t> NewAmulets() { return {3, 2, 1}; }

// The lists that start empty and grow along the tables.
void NewGrowingLists(PlayerData& r) {
    // Calling emplace() on a present list destroys it and leaves an empty one, so unlike
    // EnsureEmpty this discards the old entries.
    r.decorItemLevel.emplace();
    r.decorItemBought.emplace();
    r.decorItemBlueprintBought.emplace();
    r.decorItemUnlocked.emplace();
    r.decorCategoryUnlocked.emplace();
    r.experience.emplace();
    r.playerLevel.emplace();
    r.limitAdsBonusCounter.emplace();
    r.packageOpenCount.emplace();
    r.specialOffers.emplace();
    r.blueprintOwned.emplace();
    r.minigameBoosters.emplace();
    r.logoFound.emplace();
    r.eventData.emplace();
    // The first room must be set here, because Grow appends false: with four rooms this becomes
    // true, false, false, false.
    r.roomUnlocked = std::vector<bool>{true};
    r.roomBought = std::vector<bool>{true};
}

// Grows the [room][category] entry of one decor list; a record whose decor
// lists disagree in length is grown list by list, so no later lookup runs
// past the end of a shorter one.
template <class T>
void GrowDecor(RecordList<std::vector<T>>& list, int room, int category, const T& value) {
    std::vector<std::vector<T>>& rooms = Ensure(list);
    while (int(rooms.size()) < room + 1) rooms.emplace_back();
    std::vector<T>& categories = rooms[size_t(room)];
    // Adds at most one entry per call, so the list reaches category + 1 only if the rows introduce
    // a room's categories in the order 0, 1, 2. Rows 0, 0, 1 leave sizes 1, 1, 2.
    if (int(categories.size()) < category + 1) categories.push_back(value);
}

}  // namespace

// Fills gaps only, so values already in the record survive. The lists that follow the tables may
// still be empty afterwards; ModifyLoadedVariables has to run next to bring them to full length.
void SaveManager::SetDefaultPlayerDataValue(PlayerData& r) {
    // Kept in the preferences and not in the record; an existing count is left alone.
    if (!engine::Preferences::HasKey("game_count")) engine::Preferences::SetInt("game_count", 1);
    // Numbers have no absent state, so 0 stands for unset here and for storageCapacity below.
    if (r.totalCoins == 0) r.totalCoins = 50;
    if (!r.playerName) r.playerName = "Guest";
    if (!r.sceneLastListedIndex) r.sceneLastListedIndex = Filled<int32_t>(ContentCounts::SceneRows(), 0);
    if (!r.cooldowns) r.cooldowns = Filled(ContentCounts::TotalCooldownIds(), engine::DateTime::MinValue());
    if (!r.currentAmulet) r.currentAmulet = NewAmulets();
    if (r.storageCapacity == 0) r.storageCapacity = 30;
    EnsureEmpty(r.storageItems);
    EnsureEmpty(r.pendingStorageItems);
    if (!r.achievementCounter) r.achievementCounter = Filled<int32_t>(ContentCounts::AchievementRows(), 0);
    if (!r.achievementState) r.achievementState = Filled<int32_t>(ContentCounts::AchievementRows(), 0);
    if (!r.dialogueShowed) r.dialogueShowed = Filled(ContentCounts::DialogueEventRows(), false);
    EnsureEmpty(r.availableDailyQuest);
    EnsureEmpty(r.gameTipsShowed);
    if (!r.itemCollection) {
        r.itemCollection.emplace();
        // Reserves capacity only and leaves the size at 0; the entries themselves are appended by
        // ModifyLoadedVariables.
        r.itemCollection->reserve(size_t(ContentCounts::ItemRows()));
    }
    if (r.currentRoom < 0) r.currentRoom = 0;
    if (r.consecutiveDailyLogin <= 0) r.consecutiveDailyLogin = 1;

    EnsureEmpty(r.decorItemLevel);
    EnsureEmpty(r.decorItemBought);
    EnsureEmpty(r.decorItemBlueprintBought);
    EnsureEmpty(r.decorItemUnlocked);
    EnsureEmpty(r.decorCategoryUnlocked);
    EnsureEmpty(r.experience);
    EnsureEmpty(r.playerLevel);
    EnsureEmpty(r.limitAdsBonusCounter);
    EnsureEmpty(r.packageOpenCount);
    EnsureEmpty(r.specialOffers);
    EnsureEmpty(r.blueprintOwned);
    EnsureEmpty(r.minigameBoosters);
    EnsureEmpty(r.logoFound);
    // The new event record already holds present, empty prize lists, as EventData initialises them
    // itself.
    if (!r.eventData) r.eventData.emplace();
    if (!r.roomUnlocked) r.roomUnlocked = std::vector<bool>{true};
    if (!r.roomBought) r.roomBought = std::vector<bool>{true};

    r.lastSetUsed = Filled(HOSceneCount, false);
}

// Brings a record up to the current tables. It can be repeated: lists that are long enough and a
// first day already set are left as they are.
void SaveManager::ModifyLoadedVariables(PlayerData& r) {
    // Replaces the version the record came with, so code that needs the stored one must read it
    // before this call.
    r.version = ApplicationVersion();
    Grow<int32_t>(r.blueprintOwned, ContentCounts::BluePrintIdCount(), 0);
    Grow<int32_t>(r.limitAdsBonusCounter, ContentCounts::AdsTargetCount(), 0);
    // Each list grows on its own: a save may carry them at different lengths.
    Grow(r.roomUnlocked, ContentCounts::RoomIdCount(), false);
    Grow(r.roomBought, ContentCounts::RoomIdCount(), false);
    // A name from a save or a cloud record was never checked by the name
    // window; it is cleaned like a typed one. Nothing printable left gives the
    // new-game name.
    if (r.playerName) {
        std::string name = SanitizePlayerName(*r.playerName);
        // A name of blanks only is cleaned to nothing and becomes "Guest", while a name that was
        // empty from the start stays empty.
        r.playerName = name.empty() && !r.playerName->empty() ? std::string("Guest") : std::move(name);
    }
    // One fewer than the scene names: 16 - 1 = 15 flags, indexed by scene number - 1.
    Grow(r.logoFound, ContentCounts::HOSceneNameCount() - 1, false);

    // Several rows can name the same room and category, one per variant, so each step tests the
    // size first and a repeated row adds nothing.
    for (const ContentCounts::DecorRow& row : ContentCounts::DecorRows()) {
        const int room = row.roomIdx, category = row.categoryIdx;
        // Levels start at 1 and experience at 0. One entry is added per row, which relies on the
        // rows introducing the rooms in ascending order.
        if (int(Ensure(r.playerLevel).size()) < room + 1) r.playerLevel->push_back(1);
        if (int(Ensure(r.experience).size()) < room + 1) r.experience->push_back(0);
        GrowDecor<int32_t>(r.decorItemBought, room, category, 0);
        GrowDecor<int32_t>(r.decorItemBlueprintBought, room, category, 0);
        GrowDecor<int32_t>(r.decorItemLevel, room, category, 0);
        GrowDecor<int32_t>(r.decorItemUnlocked, room, category, 0);
        // The first priced row of a category decides whether it starts unlocked. Later rows find
        // the entry present, and a flag loaded from a save is not worked out again.
        GrowDecor(r.decorCategoryUnlocked, room, category, !row.hasRequirements);
    }

    Grow(r.cooldowns, ContentCounts::TotalCooldownIds(), engine::DateTime::MinValue());
    // New amulets start as 3, 2, 1, and further hint tools get 0: a table of five rows would give
    // 3, 2, 1, 0, 0.
    Grow<int32_t>(r.currentAmulet, ContentCounts::HintToolRows(), 0);
    Grow<int32_t>(r.sceneLastListedIndex, ContentCounts::SceneRows(), 0);
    Grow(r.dialogueShowed, ContentCounts::DialogueEventRows(), false);
    Grow(r.gameTipsShowed, 1, false);
    Grow<int32_t>(r.itemCollection, ContentCounts::CraftRows(), 0);
    // MinValue means never, so the date is stamped once and kept by later installs.
    if (r.firstDayPlayed.IsMinValue()) r.firstDayPlayed = engine::DateTime::UtcNow();
    // Only a negative count is repaired, together with its timestamp; 0 is a valid count and
    // leaves the time untouched.
    if (r.totalTickets < 0) {
        r.totalTickets = 0;
        r.lastTicketsTimeUpdated = engine::DateTime::UtcNow();
    }
}

// Overwrites values where SetDefaultPlayerDataValue would only fill gaps. Fields not assigned
// here, such as totalGems, keep what r already holds.
void SaveManager::ResetGame(PlayerData& r) {
    r.totalCoins = 50;
    r.nameChangeOffered = false;
    r.playerName = "Guest";
    r.sceneLastListedIndex = Filled<int32_t>(ContentCounts::SceneRows(), 0);
    r.cooldowns = Filled(ContentCounts::TotalCooldownIds(), engine::DateTime::MinValue());
    r.currentAmulet = NewAmulets();
    r.achievementCounter = Filled<int32_t>(ContentCounts::AchievementRows(), 0);
    r.achievementState = Filled<int32_t>(ContentCounts::AchievementRows(), 0);
    r.dialogueShowed = Filled(ContentCounts::DialogueEventRows(), false);
    r.storageCapacity = 30;
    r.storageItems.emplace();
    r.pendingStorageItems.emplace();
    r.availableDailyQuest.emplace();
    r.gameTipsShowed.emplace();
    r.itemCollection.emplace();
    r.currentRoom = 0;
    NewGrowingLists(r);
    r.currentLevelPlayed = 0;
    r.currentM3LevelPlayed = 0;
    r.dailyBonusShowed = false;
    r.dailyBonusClaimed = false;
    r.spinWheelturned = false;
    r.hasClaimedLogo = true;
    r.lastSetUsed = Filled(HOSceneCount, false);
    r.consecutiveDailyLogin = 1;
    r.stampLogo = 0;
    ResetLevelProgressBonus();
    SetDefaultPlayerDataValue(r);
    // Must come after the lists were emptied: it appends the entries that the tables call for, so
    // lookups by room or category find them.
    ModifyLoadedVariables(r);
}
