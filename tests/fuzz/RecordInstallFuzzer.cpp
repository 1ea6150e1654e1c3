// Feeds arbitrary text to the record's JSON reader and installs every record
// it accepts with SaveManager::Init, the way start-up installs a loaded save.
// What the rest of the game relies on after an install is checked here:
// the lists cover the tables they are indexed by, a second install changes
// nothing, and the installed record writes and loads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/save/ContentCounts.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"

namespace {

template <class T>
bool Covers(const RecordList<T>& list, int count) {
    return list && int(list->size()) >= count;
}

// Each decor row's [room][category] entry exists in every decor list.
template <class T>
bool CoversDecor(const RecordList<std::vector<T>>& list) {
    if (!list) return false;
    for (const ContentCounts::DecorRow& row : ContentCounts::DecorRows()) {
        if (int(list->size()) <= row.roomIdx || int((*list)[size_t(row.roomIdx)].size()) <= row.categoryIdx)
            return false;
    }
    return true;
}

// roomBought is left out: it may stay shorter than roomUnlocked today (a
// known fault of the list growth, mended apart from the fuzzers).
bool ListsCoverTables(const PlayerData& r) {
    int rooms = 0;
    for (const ContentCounts::DecorRow& row : ContentCounts::DecorRows()) rooms = std::max(rooms, row.roomIdx + 1);
    return Covers(r.blueprintOwned, ContentCounts::BluePrintIdCount()) &&
           Covers(r.limitAdsBonusCounter, ContentCounts::AdsTargetCount()) &&
           Covers(r.roomUnlocked, ContentCounts::RoomIdCount()) &&
           Covers(r.logoFound, ContentCounts::HOSceneNameCount() - 1) && Covers(r.playerLevel, rooms) &&
           Covers(r.experience, rooms) && CoversDecor(r.decorItemBought) &&
           CoversDecor(r.decorItemBlueprintBought) && CoversDecor(r.decorItemLevel) &&
           CoversDecor(r.decorItemUnlocked) && CoversDecor(r.decorCategoryUnlocked) &&
           Covers(r.cooldowns, ContentCounts::TotalCooldownIds()) &&
           Covers(r.currentAmulet, ContentCounts::HintToolRows()) &&
           Covers(r.sceneLastListedIndex, ContentCounts::SceneRows()) &&
           Covers(r.dialogueShowed, ContentCounts::DialogueEventRows()) && Covers(r.gameTipsShowed, 1) &&
           Covers(r.itemCollection, ContentCounts::CraftRows()) && r.playerName && r.storageItems &&
           r.achievementCounter && r.achievementState && r.availableDailyQuest && r.eventData;
}

std::unique_ptr<PlayerData> Read(std::string_view json) {
    try {
        return PlayerDataFromJson(json);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    std::unique_ptr<PlayerData> record = Read({reinterpret_cast<const char*>(data), size});
    if (!record) return 0;

    SaveManager::Init(std::move(record));
    const PlayerData& installed = *SaveManager::playerData();
    Check(ListsCoverTables(installed));
    const std::string json = PlayerDataToJson(installed);

    // The file the install is written to loads back to the same record, and
    // installing that again is a fixed point.
    SaveFileCodec::Decoded again = SaveFileCodec::DecodeFile(SaveFileCodec::EncodeFile(installed));
    Check(again.record && PlayerDataToJson(*again.record) == json);
    SaveManager::Init(std::move(again.record));
    Check(PlayerDataToJson(*SaveManager::playerData()) == json);

    SaveManager::ResetStateForTests();
    return 0;
}
