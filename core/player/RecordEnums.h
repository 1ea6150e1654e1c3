/*
 * Names the integer codes that the sub-records use for storage stacks, purchase counters,
 * boosters, quests and chests. The sub-records initialise these fields to the member with value 0,
 * so a default record reads as a real kind, such as Booster or Wood, and not as unset.
 */
#pragma once
// Enumerations that only the player record's sub-records carry. Values are
// part of the save file (written as integers), so members are never reordered.

enum class StorageItemType : int {
    Booster = 0, Hint = 1, WishlistItem = 2, ItemCollection = 3, EventItem = 4, Material = 5, PetItem = 6
};

enum class LimitedItemID : int { ExpressPass2 = 0, RegularPass = 1, MonthlyIAP1 = 2, MonthlyIAP2 = 3, MonthlyIAP3 = 4 };

enum class BoosterID : int { ticket_accelerator = 0, increase_max_ticket = 1 };

enum class BoosterType : int { OffWhenCountEmpty = 0, OffWhenTimeEnd = 1, OffWhenTimeEndOrCountEmpty = 2 };

// Saved as DailyQuestData::taskID. A new task takes the next unused number, 32; reusing or
// shifting a number would turn quests in existing saves into different tasks.
enum class QuestTaskLabel : int {
    PLAY_HO_MEMORY = 0, PLAY_HO_ANAGRAM = 1, PLAY_HO_MEMORYFLASH = 2, PLAY_HO_CLUESEARCH = 3, PLAY_HO = 4,
    PLAY_HO_SINGLE_SESSION = 5, FIND_LOOSE_COIN = 6, COMPLETE_HO_NOHINT = 7, EARN_MONEY = 8, USE_HINT = 9,
    USE_MAGNIFIER = 10, USE_BINOCULARS = 11, USE_MAGNET = 12, FIND_LOGO = 13, SPEND_MONEY = 14,
    SELL_ITEMS = 15, PLAY_PAIRS = 16, PLAY_WORDSEARCH = 17, PLAY_JIGSAW = 18, PLAY_SQUAREPUZZLE = 19,
    PLAY_ONET = 20, PLAY_M3 = 21, FINISH_PAIRS_WITH_TIMEREMAIN = 22, FINISH_WORDSEARCH_WITH_TIMEREMAIN = 23,
    FINISH_JIGSAW_WITH_TIMEREMAIN = 24, FINISH_SQUAREPUZZLE_WITH_TIMEREMAIN = 25,
    FINISH_ONET_WITH_TIMEREMAIN = 26, FINISH_M3_WITH_TIMEREMAIN = 27, M3_MATCH = 28, M3_COLLECT = 29,
    M3_DROP = 30, PLAY_MINIGAME = 31
};

enum class ChestID : int {
    Wood = 0, Silver = 1, Gold = 2, Platinum = 3, Halloween = 4, Thanksgiving = 5, Christmas = 6, Valentine = 7
};
