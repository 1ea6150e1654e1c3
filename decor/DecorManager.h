#pragma once
// The decor catalogue (rooms, categories, variants from the decor table) and
// every question about the player's decor: which variant of a category is
// bought, which are unlocked, which one the room shows. The state lives in
// the player record's decor lists; this object gives them their meaning.
// Core holds the one instance; Init runs before the record is installed.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/generated/DecorData.h"
#include "core/RoomID.h"
#include "core/save/DecorCatalogue.h"
#include "core/utilities/PairInt.h"
#include "engine/core/Events.h"

struct PlayerData;

// What the manager asks of the game around it; tests hand in their own.
struct DecorManagerHooks {
    // A category got its first bought variant (the room-unlock achievement).
    std::function<void()> countFirstPurchase;
    // The debounced save.
    std::function<void()> requestSave;
    // The developer switch that unlocks everything.
    std::function<bool()> unlockAll;
};

class DecorManager {
public:
    DecorManager();

    // room -> category names ("floor", "table_lamp"); position = category index.
    static inline std::map<int, std::vector<std::string>> DECOR_NAMES;
    // room -> category -> the variant numbers of its rows, in table order.
    std::map<int, std::map<int, std::vector<int>>> DECOR_OPTIONS_COUNT;

    DecorManagerHooks hooks;

    engine::EventChannel<DecorManager*> AchievementViewed{"DecorManager"};
    engine::EventChannel<DecorManager*> DailyBonusClaimed{"DecorManager"};
    engine::EventChannel<DecorManager*> ObserverUsed{"DecorManager"};
    engine::EventChannel<DecorManager*, int, int, bool> DecorItemOwned{"DecorManager"};
    engine::EventChannel<> DecorBlueprintChanged{"DecorManager"};

    void Init();
    // The same from other rows (tests).
    void Init(const std::vector<DecorDataRow>& rows);

    static int GetTotalDecorCount(int room);   // categories of the room
    int GetTotalDecorCount() const;            // variants of the current room
    int GetTotalDecorCountOfRoom(int roomID) const;

    bool IsOwned(int category, int variant) const;
    bool IsOwned(int category, int variant, int roomID) const;
    bool IsUnlocked(int roomIdx, int category, int variant);
    void UnlockDecor(int roomIdx, int category, int variant);
    bool IsCategoryUnlocked(int roomIdx, int category);
    bool HasMetRequirement(int category, int variant) const;

    int GetBoughtDecorCount(int category) const;
    int GetBoughtDecorCount(int category, int roomID) const;
    int GetBoughtDecorCount() const;
    int GetBoughtDecorCountOfRoom(int roomID) const;
    int GetOwnedDecorCount(int category) const { return GetBoughtDecorCount(category); }
    int GetOwnedDecorCount() const { return GetBoughtDecorCount(); }

    // Store the variant in use / record a purchase. Both refuse (log, false,
    // nothing changed) a room, category or variant the catalogue lacks.
    bool Use(int category, int variant);
    int GetVariantInUse(int category) const;
    bool Build(int roomIdx, int category, int variant);
    bool Buy(int roomIdx, int category, int variant) { return Build(roomIdx, category, variant); }

    // One entry per category of the current room: the variant to draw, -1 for
    // none (level 0 with variant 0 not bought).
    std::vector<int> GetVariants() const;

    const std::vector<std::string>* GetMaterialNeeded(int category, int variant) const;
    bool HasEnoughMaterialsFor(int category, int variant) const;
    float GetPrice(int category, int variant) const;
    int GetDecorCategoryIdxFromName(std::string_view name) const;
    int GetTotalCraftDecor(int roomID) const;
    int GetTotalCraftDecorCompleted(int roomID) const;
    // Rows of that currency (any room) whose variant is bought in the current room.
    int CountOwnedWithCurrency(std::string_view currency) const;

    // The variant's table row in a room; null when there is none.
    const DecorDataRow* FindRow(int roomIdx, int category, int variant) const;
    // The variants of a category (empty for none).
    const std::vector<int>& Variants(int roomIdx, int category) const;
    bool IsValidVariant(int roomIdx, int category, int variant) const;

    // A saved room beyond the rooms falls back to the living room, a variant
    // in use that the category lacks to -1 (nothing bought in use). Logs
    // each repair; returns whether anything changed.
    bool RepairRecord(PlayerData& record) const;

    static bool IsDecorHasDefault(int) { return false; }
    static bool IsRequireMaterial(int, int) { return false; }
    // Crafting from materials is not part of this build: these keep the
    // places where it would plug in (DecorCrafting.cpp).
    std::vector<PairInt> GetRequiredMaterials(int category, int variant) const;
    std::vector<PairInt> GetMissingRequiredMaterials(int category, int variant) const;
    void DecreaseMaterialsFor(int category, int variant) const;
    void ShowBuyItemCongratulatory(int category, int variant) const;
    void TriggerAchievementViewed() { AchievementViewed.Raise(this); }
    void TriggerObserverUsed() { ObserverUsed.Raise(this); }

private:
    std::vector<DecorDataRow> rows;  // priced rows, table order
    DecorCatalogue catalogue;
    int CurrentRoom() const;
};
