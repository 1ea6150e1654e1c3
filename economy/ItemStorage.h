#pragma once
// The bookkeeping of the item storage: goods by kind and name in stacks of
// 99, a slot capacity of up to 400, expansion prices and the goods that did
// not fit. StorageManager (the component on the central object) is this plus
// the counter base; tests drive this class alone.
//
// Goods that do not fit are kept in the record (PlayerData::
// pendingStorageItems), not dropped: they move in as soon as room appears
// (an expansion, a removal, the check after an addition), and a call shows,
// reports and returns only what it actually stored.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/SubRecords.h"
#include "economy/ItemCollectionID.h"
#include "economy/ItemID.h"
#include "economy/StorageNames.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"

// What the storage asks of the screen and the save file.
struct StorageHooks {
    // A floating text ("+ 5 <icon>") at a position; (0, 0) stacks near the
    // screen centre.
    std::function<void(const std::string& text, engine::Vector2 position, engine::Color color, int fontSize,
                       float duration)>
        showFloatingText;
    // The message window with a title key and a message key.
    std::function<void(const std::string& titleKey, const std::string& messageKey)> showInfo;
    std::function<void(const std::string& windowName)> openWindow;
    // Runs `check` after `delaySeconds` of real time, replacing an earlier
    // one still waiting.
    std::function<void(float delaySeconds, std::function<void()> check)> schedulePendingCheck;
    std::function<void()> requestSave;
};

class ItemStorage {
public:
    static constexpr int MAX_CAPACITY_CAP = 400;
    static constexpr int MAX_STACK_COUNT = 99;
    static constexpr float PendingCheckDelaySeconds = 0.5f;

    // Debounced save through SaveManager; nothing on screen.
    ItemStorage();

    StorageHooks hooks;

    engine::EventChannel<> StorageOpened{"StorageManager.StorageOpened"};
    engine::EventChannel<int> StorageExpanded{"StorageManager.StorageExpanded"};
    // (kind, spaced name, amount changed, the good's count after the change)
    engine::EventChannel<StorageItemType, std::string, int, int> StorageItemCountChanged{
        "StorageManager.StorageItemCountChanged"};

    // Stores what fits of `count` and keeps the rest pending; returns the
    // good's count in the storage after the call. Throws
    // std::invalid_argument for a name its kind does not know, before
    // anything changes. A negative count is refused.
    int AddItem(StorageItemType type, std::string_view name, int count, int itemIdx = 0, bool useAnimation = false,
                engine::Vector2 fromPosition = {});
    int AddItem(ItemID id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});
    int AddItem(ItemCollectionID id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});
    int AddItem(EventItemID id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});
    int AddItem(MaterialType id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});

    // Takes `count` away (all of it when fewer are held); a good not held is
    // left alone.
    void RemoveItem(StorageItemType type, std::string_view name, int count, bool useAnimation = false,
                    engine::Vector2 fromPosition = {});
    void RemoveItem(ItemID id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});
    void RemoveItem(ItemCollectionID id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});
    void RemoveItem(EventItemID id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});
    void RemoveItem(MaterialType id, int count, bool useAnimation = false, engine::Vector2 fromPosition = {});

    int GetItemCount(StorageItemType type, std::string_view name) const;
    int GetItemCount(ItemID id) const;
    int GetItemCount(ItemCollectionID id) const;
    int GetItemCount(EventItemID id) const;
    int GetItemCount(MaterialType id) const;
    bool HaveEnoughItemFor(StorageItemType type, std::string_view name, int count) const;

    // The record of this kind and name (name spaced, case ignored), or null.
    StorageItem* GetExistingItem(StorageItemType type, std::string_view name) const;
    bool HaveEnoughSlotsFor(StorageItemType type, std::string_view name, int count, StorageItem*& existingItem,
                            int& emptySlots) const;
    bool HaveEnoughSlotsFor(StorageItemType type, std::string_view name, int count, bool showWindowIfFull) const;

    int GetCapacity() const;
    static int SlotsUsedForThisAmount(int64_t amount);
    int SlotsUsed() const;
    int EmptySlots() const;

    // Raises the capacity, never beyond 400 (then "storage_maxed" shows).
    void ExpandStorage(int slotsExpanded, bool increaseCapacityLevel, bool useAnim);
    bool IsStorageMaxed(bool showWindowIfMaxed) const;
    void GetExpandPrice(int slotsNeeded, int& price, CurrencyID& type) const;

    static std::string GetStorageItemTextureName(const StorageItem& item);
    // The member value of the name in its kind's enumeration (the pet
    // outfit's position for pet items); throws std::invalid_argument for a
    // name the kind does not know; -1 for an unknown kind.
    static int CalculateItemIdx(StorageItemType type, std::string_view name);

    void OpenWindow();
    void TriggerStorageOpened() { StorageOpened.Raise(); }

    // Moves pending goods into the storage as far as they fit.
    void CheckForPendingItems();
    void ClearPendingItems();
    // The goods waiting for room, in the order they arrived.
    std::vector<StorageItem> PendingItems() const;
    int GetPendingCount(StorageItemType type, std::string_view name) const;

private:
    // How many more of this good fit: the free room of its last stack plus
    // the empty slots.
    int64_t RoomFor(const StorageItem* existing) const;
    // Stores up to `count`; returns the amount stored. Changes nothing else.
    int StoreWhatFits(StorageItemType type, const std::string& name, int idx, int count);
    void AddPending(StorageItemType type, const std::string& name, int idx, int count);
    void FloatingText(const std::string& sign, int count, const std::string& icon, engine::Vector2 position,
                      engine::Color color) const;
    void RequestSave() const;
};
