/*
 * Registers, for each reward type, the functions that grant, take back and count a reward. Coins,
 * gems and experience share one template because their managers offer the same Add, Subtract and
 * StoredValue; materials and storage slots go through StorageManager. Each function looks up Core
 * and its manager when it is called, so registration needs neither to exist yet. If one is missing
 * at that time, a grant returns false, a subtract does nothing and owned returns -1.
 */
#include "economy/counters/CounterStartup.h"

#include "core/utilities/RewardGrants.h"
#include "economy/CoinsManager.h"
#include "economy/ExperienceManager.h"
#include "economy/GemsManager.h"
#include "economy/StorageManager.h"
#include "engine/audio/SoundManager.h"
#include "flow/start/Core.h"

namespace {

Core* TheCore() { return Singleton<Core>::Instance(); }

// A counter's grant: animated grants fly icons and show their own floating
// text, so the reward list adds no line of its own for them.
template <class Counter>
RewardHandler CounterHandler(engine::Handle<Counter> Core::*field) {
    RewardHandler handler;
    // The member pointer is captured, not the manager, so each call reads whatever Core holds at
    // that moment.
    handler.grant = [field](const RegularData& reward, bool useAnim) {
        Core* core = TheCore();
        Counter* counter = core ? (core->*field).Get() : nullptr;
        if (!counter) return false;
        counter->Add(reward.amount, useAnim, engine::Vector2{});
        // False has two causes in this function: an animated grant, or no counter at all.
        return !useAnim;
    };
    handler.subtract = [field](const RegularData& reward) {
        Core* core = TheCore();
        if (Counter* counter = core ? (core->*field).Get() : nullptr) counter->Subtract(reward.amount, false);
    };
    handler.owned = [field](const RegularData&) -> int64_t {
        Core* core = TheCore();
        Counter* counter = core ? (core->*field).Get() : nullptr;
        // -1 tells a missing counter from one that holds 0. The cast drops a fraction, so 12.7
        // counts as 12.
        return counter ? static_cast<int64_t>(counter->StoredValue()) : -1;
    };
    return handler;
}

StorageManager* Storage() {
    Core* core = TheCore();
    return core ? core->storageManager.Get() : nullptr;
}

}  // namespace

void RegisterCounterRewardGrants() {
    RewardGrants::Register(RegularType::Money, CounterHandler(&Core::coinsManager));
    RewardGrants::Register(RegularType::Gem, CounterHandler(&Core::gemsManager));
    RewardGrants::Register(RegularType::Experience, CounterHandler(&Core::expManager));

    RewardHandler material;
    // Materials are told apart by reward.name. Unlike the counters, an animated grant returns true
    // here as well.
    material.grant = [](const RegularData& reward, bool useAnim) {
        StorageManager* storage = Storage();
        if (!storage) return false;
        storage->AddItem(StorageItemType::Material, reward.name, reward.amount, reward.idx, useAnim, {});
        return true;
    };
    material.subtract = [](const RegularData& reward) {
        if (StorageManager* storage = Storage()) storage->RemoveItem(StorageItemType::Material, reward.name, reward.amount);
    };
    material.owned = [](const RegularData& reward) -> int64_t {
        StorageManager* storage = Storage();
        return storage ? storage->GetItemCount(StorageItemType::Material, reward.name) : -1;
    };
    RewardGrants::Register(RegularType::Material, std::move(material));

    // The amount is the number of slots to add, and owned answers with the capacity. This type
    // sets no subtract.
    RewardHandler slots;
    slots.grant = [](const RegularData& reward, bool useAnim) {
        StorageManager* storage = Storage();
        if (!storage) return false;
        storage->ExpandStorage(reward.amount, false, useAnim);
        return true;
    };
    slots.owned = [](const RegularData&) -> int64_t {
        StorageManager* storage = Storage();
        return storage ? storage->GetCapacity() : -1;
    };
    RewardGrants::Register(RegularType::Storage, std::move(slots));
}

void ConnectCounters(Core&) {
    engine::SoundManager::Instance().RegisterGroup(CoinsManager::kSoundGroup,
                                                   {"coin_click_1", "coin_click_2", "coin_click_3"});
    RegisterCounterRewardGrants();
}
