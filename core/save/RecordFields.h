/*
 * Maps each saved type to its JSON members through one VisitFields overload per type, picked by
 * the RecordOf constraint. A visitor handles each field by its C++ type, so a field that is itself
 * a record, or a list of records, leads back into VisitFields for the inner type. IsRecordType is
 * the switch that lets the generic reader and writer treat a type as a JSON object, and a type
 * needs both the switch and an overload. The strings are the file format: the reader matches by
 * name and the writer emits them in the order listed.
 */
#pragma once
// The field lists of the player record and its sub-records, in declaration
// order: the one place that names the JSON members. VisitFields(record, v)
// calls v(name, field) for every field; the JSON writer and reader are
// visitors.
#include <concepts>
#include <type_traits>

#include "core/player/PlayerData.h"

// Stripping const lets one template serve both the writer, which passes a const record, and the
// reader, which passes a mutable one. The match is otherwise exact, so a conversion cannot select
// another type's list.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The record comes in by reference because the reader's visitor assigns to the fields; with a
// copy, everything read would be lost.
template <class R, class V> requires RecordOf<R, StorageItem>
void VisitFields(R& r, V&& v) {
    v("type", r.type);
    v("name", r.name);
    v("idx", r.idx);
    v("count", r.count);
}

// Renaming a string here cuts existing files off from the field: the old member is ignored as
// unknown and the field keeps its construction value. Renaming only the C++ field leaves the
// format unchanged.
template <class R, class V> requires RecordOf<R, SpecialOfferSaveData>
void VisitFields(R& r, V&& v) {
    v("offerID", r.offerID);
    v("lastShown", r.lastShown);
    v("boughtDate", r.boughtDate);
    v("boughtCount", r.boughtCount);
}

// The names id and count occur in other records too. They only have to be unique within one
// object, because the reader searches just the object at hand.
template <class R, class V> requires RecordOf<R, LimitedItem>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("count", r.count);
}

// Names in one list must differ by more than ASCII case, since the reader falls back to a match
// that ignores case. It compares whole names, so dailyTarget does not pick up
// lastResetDailyTarget.
template <class R, class V> requires RecordOf<R, EventData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("completedTarget", r.completedTarget);
    v("claimedPrize", r.claimedPrize);
    v("totalEventEnergy", r.totalEventEnergy);
    v("lastEnergyTimeUpdated", r.lastEnergyTimeUpdated);
    v("lastResetDailyTarget", r.lastResetDailyTarget);
    v("dailyTarget", r.dailyTarget);
    v("dailyProgressIdx", r.dailyProgressIdx);
    v("claimedDailyPrize", r.claimedDailyPrize);
    v("playCount", r.playCount);
    v("maxEnergyBooster", r.maxEnergyBooster);
    v("energyAcceleratorBooster", r.energyAcceleratorBooster);
}

// The reader builds a booster through its constructor from these members;
// reading them into a default-constructed one does the same.
template <class R, class V> requires RecordOf<R, MinigameBooster>
void VisitFields(R& r, V&& v) {
    v("endDate", r.endDate);
    v("amount", r.amount);
    v("boosterID", r.boosterID);
    v("boosterType", r.boosterType);
}

// A field left out of the list is neither written nor read, and nothing reports it: after a load
// it simply has its construction value.
template <class R, class V> requires RecordOf<R, DailyQuestData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("taskID", r.taskID);
    v("status", r.status);
    v("count", r.count);
    v("isPresetQuest", r.isPresetQuest);
}

// The order shapes only the written text. The reader looks up each name separately, so an object
// with level before id loads the same.
template <class R, class V> requires RecordOf<R, ChestData>
void VisitFields(R& r, V&& v) {
    v("id", r.id);
    v("level", r.level);
    v("tag", r.tag);
}

// A new field needs a line here to be saved. Files written before that lack the member, so the
// field's construction value has to be a usable start for existing players.
template <class R, class V> requires RecordOf<R, PlayerData>
void VisitFields(R& r, V&& v) {
    v("version", r.version);
    v("alreadyReceivedConnectFBGift", r.alreadyReceivedConnectFBGift);
    v("lastSetUsed", r.lastSetUsed);
    v("relaxMode", r.relaxMode);
    v("itemCollection", r.itemCollection);
    v("minigameBoosters", r.minigameBoosters);
    v("alreadyShowReviewAppWindow", r.alreadyShowReviewAppWindow);
    v("currentDailyLoginIdx", r.currentDailyLoginIdx);
    v("claimedDailyLogin", r.claimedDailyLogin);
    v("eventData", r.eventData);
    v("adsViewed", r.adsViewed);
    v("adsFreeCampaign", r.adsFreeCampaign);
    v("totalTickets", r.totalTickets);
    v("lastTicketsTimeUpdated", r.lastTicketsTimeUpdated);
    v("limitAdsBonusCounter", r.limitAdsBonusCounter);
    v("gameVersion", r.gameVersion);
    v("storageCapacity", r.storageCapacity);
    v("storageCapacityLevel", r.storageCapacityLevel);
    v("totalCoins", r.totalCoins);
    v("totalGems", r.totalGems);
    v("HOPlayedCount", r.HOPlayedCount);
    v("playerName", r.playerName);
    v("vipLevel", r.vipLevel);
    v("totalLogoCollected", r.totalLogoCollected);
    // Nested by room, then by category. The old-save conversion stores a zero-based variant here
    // and a bit mask in decorItemBought: old index 3 gives level 2 and mask 1 << 2 = 4.
    v("decorItemLevel", r.decorItemLevel);
    v("decorItemBought", r.decorItemBought);
    v("decorItemBlueprintBought", r.decorItemBlueprintBought);
    v("blueprintOwned", r.blueprintOwned);
    // The conversion sets a bit for every option of an unlocked category and 0 for a locked one;
    // decorCategoryUnlocked carries the plain flag beside it.
    v("decorItemUnlocked", r.decorItemUnlocked);
    v("decorCategoryUnlocked", r.decorCategoryUnlocked);
    v("experience", r.experience);
    v("playerLevel", r.playerLevel);
    v("currentRoom", r.currentRoom);
    v("roomUnlocked", r.roomUnlocked);
    v("roomBought", r.roomBought);
    v("currentDailyQuestTime", r.currentDailyQuestTime);
    v("freePackageCheckPointTime", r.freePackageCheckPointTime);
    v("freePackageAvailableCount", r.freePackageAvailableCount);
    v("lastClosedApp", r.lastClosedApp);
    v("freeGiftClaimed", r.freeGiftClaimed);
    v("availableFirstDailyQuest", r.availableFirstDailyQuest);
    v("availableDailyQuest", r.availableDailyQuest);
    v("dailyQuestData", r.dailyQuestData);
    v("dailyQuestPrizeClaimed", r.dailyQuestPrizeClaimed);
    v("dailyQuestBonusClaimed", r.dailyQuestBonusClaimed);
    v("firstDayPlayed", r.firstDayPlayed);
    v("totalActiveDaysPlayed", r.totalActiveDaysPlayed);
    v("freeGift3DaysPlayed", r.freeGift3DaysPlayed);
    // Indexed by DialogueID, so an entry's position is its meaning. Renumbering that enumeration
    // would move the flags of existing files to other dialogues.
    v("dialogueShowed", r.dialogueShowed);
    v("sceneLastListedIndex", r.sceneLastListedIndex);
    v("energy", r.energy);
    v("currentAmulet", r.currentAmulet);
    v("cooldowns", r.cooldowns);
    v("facebookID", r.facebookID);
    v("facebookName", r.facebookName);
    v("storageItems", r.storageItems);
    v("achievementCounter", r.achievementCounter);
    v("achievementState", r.achievementState);
    v("onetLevel", r.onetLevel);
    v("lastTimePlayed", r.lastTimePlayed);
    v("limitedItems", r.limitedItems);
    v("skipMinigameCount", r.skipMinigameCount);
    v("muteSound", r.muteSound);
    v("muteMusic", r.muteMusic);
    v("isWindowed", r.isWindowed);
    v("disableCustomCursor", r.disableCustomCursor);
    v("nameChangeOffered", r.nameChangeOffered);
    v("currentLevelPlayed", r.currentLevelPlayed);
    v("currentMinigameLevelPlayed", r.currentMinigameLevelPlayed);
    v("currentM3LevelPlayed", r.currentM3LevelPlayed);
    v("currentSquarePuzzlePlayed", r.currentSquarePuzzlePlayed);
    v("difficultyLevel", r.difficultyLevel);
    v("gameTipsShowed", r.gameTipsShowed);
    v("dailyBetaNoticeShowed", r.dailyBetaNoticeShowed);
    v("betaRewardReceived", r.betaRewardReceived);
    v("specialOffers", r.specialOffers);
    v("specialOfferShowed", r.specialOfferShowed);
    v("packageOpenCount", r.packageOpenCount);
    v("bonusPackageLastCooldown", r.bonusPackageLastCooldown);
    v("bonusPackageCounter", r.bonusPackageCounter);
    v("lastAnnouncementShowed", r.lastAnnouncementShowed);
    v("dailyAnnouncementShowed", r.dailyAnnouncementShowed);
    v("dailyCountdownShowed", r.dailyCountdownShowed);
    v("dailyBonusShowed", r.dailyBonusShowed);
    v("dailyBonusClaimed", r.dailyBonusClaimed);
    v("consecutiveDailyLogin", r.consecutiveDailyLogin);
    v("notificationPermissionAsked", r.notificationPermissionAsked);
    v("currentLanguage", r.currentLanguage);
    v("logoFound", r.logoFound);
    v("spinWheelturned", r.spinWheelturned);
    v("hasClaimedLogo", r.hasClaimedLogo);
    v("stampLogo", r.stampLogo);
    v("pendingStorageItems", r.pendingStorageItems);
}

// The record types: written and read as JSON objects through VisitFields.
// Another record (an old layout) joins by specialising IsRecordType.
template <class T>
struct IsRecordType : std::false_type {};
// A specialisation has to be visible before its type is first tested, because the primary template
// answers false. Without one, a field of that type fits no reader or writer overload and does not
// compile.
template <> struct IsRecordType<PlayerData> : std::true_type {};
template <> struct IsRecordType<StorageItem> : std::true_type {};
template <> struct IsRecordType<SpecialOfferSaveData> : std::true_type {};
template <> struct IsRecordType<LimitedItem> : std::true_type {};
template <> struct IsRecordType<EventData> : std::true_type {};
template <> struct IsRecordType<MinigameBooster> : std::true_type {};
template <> struct IsRecordType<DailyQuestData> : std::true_type {};
template <> struct IsRecordType<ChestData> : std::true_type {};

// Selects the object overloads of Read and Value. The list reader also uses it to turn a null
// element into a default-constructed record.
template <class T>
concept RecordType = IsRecordType<T>::value;
