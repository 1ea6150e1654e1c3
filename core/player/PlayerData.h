#pragma once
// The whole player record. Its fields are the JSON members of the save file:
// names, order and types are part of the file format, so a field is never
// renamed, moved or retyped. A constructed record has every number 0, every
// flag false, every text and list absent and every date-time at "never"
// (DateTime::MinValue()); SaveManager fills in the new-game values.
//
// Code takes the record from SaveManager::playerData() at each use and keeps
// no pointer to it or its lists: a reset installs a different record.
#include <cstdint>
#include <vector>

#include "core/LanguagesID.h"
#include "core/player/RecordTypes.h"
#include "core/player/SubRecords.h"
#include "engine/core/DateTime.h"

struct PlayerData {
    RecordText version;
    bool alreadyReceivedConnectFBGift = false;
    RecordList<bool> lastSetUsed;  // 15 entries, per hidden-object scene number - 1
    bool relaxMode = false;
    RecordList<int32_t> itemCollection;
    RecordList<MinigameBooster> minigameBoosters;
    bool alreadyShowReviewAppWindow = false;
    int32_t currentDailyLoginIdx = 0;
    int32_t claimedDailyLogin = 0;
    std::optional<EventData> eventData;
    int32_t adsViewed = 0;
    int32_t adsFreeCampaign = 0;
    int32_t totalTickets = 0;
    engine::DateTime lastTicketsTimeUpdated;
    RecordList<int32_t> limitAdsBonusCounter;
    RecordText gameVersion;
    int32_t storageCapacity = 0;
    int32_t storageCapacityLevel = 0;
    double totalCoins = 0.0;
    int32_t totalGems = 0;
    int32_t HOPlayedCount = 0;
    RecordText playerName;
    int32_t vipLevel = 0;
    int32_t totalLogoCollected = 0;
    RecordList<std::vector<int32_t>> decorItemLevel;  // [room][category] variant in use
    RecordList<std::vector<int32_t>> decorItemBought;  // [room][category] bit set of variants
    RecordList<std::vector<int32_t>> decorItemBlueprintBought;
    RecordList<int32_t> blueprintOwned;
    RecordList<std::vector<int32_t>> decorItemUnlocked;  // [room][category] bit set of variants
    RecordList<std::vector<bool>> decorCategoryUnlocked;
    RecordList<int32_t> experience;   // per room
    RecordList<int32_t> playerLevel;  // per room
    int32_t currentRoom = 0;          // RoomID value
    RecordList<bool> roomUnlocked;
    RecordList<bool> roomBought;
    engine::DateTime currentDailyQuestTime;
    engine::DateTime freePackageCheckPointTime;
    int32_t freePackageAvailableCount = 0;
    engine::DateTime lastClosedApp;
    bool freeGiftClaimed = false;
    RecordList<int32_t> availableFirstDailyQuest;
    RecordList<int32_t> availableDailyQuest;
    RecordList<DailyQuestData> dailyQuestData;
    bool dailyQuestPrizeClaimed = false;
    bool dailyQuestBonusClaimed = false;
    engine::DateTime firstDayPlayed;
    int32_t totalActiveDaysPlayed = 0;
    bool freeGift3DaysPlayed = false;
    RecordList<bool> dialogueShowed;
    RecordList<int32_t> sceneLastListedIndex;
    int32_t energy = 0;
    RecordList<int32_t> currentAmulet;  // per AmuletID
    RecordList<engine::DateTime> cooldowns;  // start time per CooldownID; never = not running
    RecordText facebookID;
    RecordText facebookName;
    RecordList<StorageItem> storageItems;
    RecordList<int32_t> achievementCounter;
    RecordList<int32_t> achievementState;
    int32_t onetLevel = 0;
    engine::DateTime lastTimePlayed;
    RecordList<LimitedItem> limitedItems;
    int32_t skipMinigameCount = 0;
    bool muteSound = false;
    bool muteMusic = false;
    bool isWindowed = false;
    bool disableCustomCursor = false;
    bool nameChangeOffered = false;
    int32_t currentLevelPlayed = 0;
    int32_t currentMinigameLevelPlayed = 0;
    int32_t currentM3LevelPlayed = 0;
    int32_t currentSquarePuzzlePlayed = 0;
    int32_t difficultyLevel = 0;
    RecordList<bool> gameTipsShowed;
    bool dailyBetaNoticeShowed = false;
    bool betaRewardReceived = false;
    RecordList<SpecialOfferSaveData> specialOffers;
    bool specialOfferShowed = false;
    RecordList<int32_t> packageOpenCount;
    engine::DateTime bonusPackageLastCooldown;
    int32_t bonusPackageCounter = 0;
    int32_t lastAnnouncementShowed = 0;
    bool dailyAnnouncementShowed = false;
    bool dailyCountdownShowed = false;
    bool dailyBonusShowed = false;
    bool dailyBonusClaimed = false;
    int32_t consecutiveDailyLogin = 0;
    bool notificationPermissionAsked = false;
    LanguagesID currentLanguage = LanguagesID::EN;
    RecordList<bool> logoFound;  // per hidden-object scene number - 1
    bool spinWheelturned = false;
    bool hasClaimedLogo = false;
    int32_t stampLogo = 0;
    // Goods that did not fit into the storage, waiting for room. Last, so
    // files written before it existed still load (they read as absent).
    RecordList<StorageItem> pendingStorageItems;
};
