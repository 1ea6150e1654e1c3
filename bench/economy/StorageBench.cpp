// The storage's bookkeeping on a record as a long game leaves it: 80 item
// collections of five full stacks each fill all 400 slots, so each call
// walks every good. What a reward of goods costs when it must wait, a
// removal that lets a waiting good in, and a check for room.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/save/SaveManager.h"
#include "economy/ItemStorage.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"

namespace {

ItemStorage& FullStorage() {
    static ItemStorage* storage = [] {
        engine::Log::SetEcho(false);
        const auto folder = std::filesystem::temp_directory_path() / "dwellory-economy-bench";
        std::filesystem::create_directories(folder);
        engine::Preferences::SetDataFolder(folder);
        SaveManager::SetSaveFolder(folder);
        SaveManager::Init(nullptr);
        auto* s = new ItemStorage();
        s->hooks.requestSave = [] {};
        SaveManager::playerData()->storageCapacity = ItemStorage::MAX_CAPACITY_CAP;
        for (int i = 0; i < 80; ++i) s->AddItem(kItemCollectionIDNames[size_t(i)].value, 5 * ItemStorage::MAX_STACK_COUNT);
        return s;
    }();
    return *storage;
}

void BM_AddToAFullStorage(benchmark::State& state) {
    ItemStorage& storage = FullStorage();
    for (auto _ : state) benchmark::DoNotOptimize(storage.AddItem(ItemCollectionID::ValentineSweetsPack, 1));
    storage.ClearPendingItems();
}
BENCHMARK(BM_AddToAFullStorage);

void BM_RemoveAndRefill(benchmark::State& state) {
    ItemStorage& storage = FullStorage();
    for (auto _ : state) {
        storage.AddItem(ItemCollectionID::ValentineSweetsPack, 99);  // waits: the storage is full
        storage.RemoveItem(ItemCollectionID::AmericanBreakfast, 99);  // a slot frees and it moves in
        storage.RemoveItem(ItemCollectionID::ValentineSweetsPack, 99);
        storage.AddItem(ItemCollectionID::AmericanBreakfast, 99);
    }
}
BENCHMARK(BM_RemoveAndRefill);

void BM_EmptySlots(benchmark::State& state) {
    ItemStorage& storage = FullStorage();
    for (auto _ : state) benchmark::DoNotOptimize(storage.EmptySlots());
}
BENCHMARK(BM_EmptySlots);

}  // namespace
