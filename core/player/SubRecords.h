#pragma once
// The records the player record holds. Field order is the order of the JSON
// members in the save file.
#include <cstdint>

#include "core/player/RecordEnums.h"
#include "core/player/RecordTypes.h"
#include "engine/core/DateTime.h"

// One stack of the item storage.
struct StorageItem {
    StorageItemType type = StorageItemType::Booster;
    RecordText name;
    int32_t idx = 0;
    int32_t count = 0;
};

struct SpecialOfferSaveData {
    int32_t offerID = 0;
    engine::DateTime lastShown;
    engine::DateTime boughtDate;
    int32_t boughtCount = 0;
};

// A per-period purchase counter.
struct LimitedItem {
    LimitedItemID id = LimitedItemID::ExpressPass2;
    int32_t count = 0;
};

// Progress of a limited-time event.
struct EventData {
    RecordText id;
    int32_t completedTarget = 0;
    RecordList<bool> claimedPrize = std::vector<bool>{};
    int32_t totalEventEnergy = 0;
    engine::DateTime lastEnergyTimeUpdated;
    engine::DateTime lastResetDailyTarget;
    int32_t dailyTarget = 0;
    int32_t dailyProgressIdx = 0;
    RecordList<int32_t> claimedDailyPrize = std::vector<int32_t>{};
    int32_t playCount = 0;
    bool maxEnergyBooster = false;
    bool energyAcceleratorBooster = false;
};

struct MinigameBooster {
    MinigameBooster(BoosterID boosterID = BoosterID::ticket_accelerator,
                    BoosterType boosterType = BoosterType::OffWhenCountEmpty, float amount = 0.0f,
                    engine::DateTime endDate = {})
        : endDate(endDate), amount(amount), boosterID(boosterID), boosterType(boosterType) {}

    engine::DateTime endDate;
    float amount = 0.0f;
    BoosterID boosterID = BoosterID::ticket_accelerator;
    BoosterType boosterType = BoosterType::OffWhenCountEmpty;
};

struct DailyQuestData {
    int32_t id = 0;
    QuestTaskLabel taskID = QuestTaskLabel::PLAY_HO_MEMORY;
    int32_t status = 0;
    int32_t count = 0;
    bool isPresetQuest = false;
};

// A treasure chest, carried by the reward-text options.
struct ChestData {
    ChestID id = ChestID::Wood;
    int32_t level = 0;
    RecordText tag;
};
