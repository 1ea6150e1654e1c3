#pragma once
// The per-room entries of the player record (experience, level): a list that
// may be missing or shorter than the room index.
#include <cstdint>

#include "core/player/PlayerData.h"

inline int32_t* RoomEntry(RecordList<int32_t>& list, int room) {
    if (!list || room < 0 || room >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[room];
}

inline int32_t RoomValue(const RecordList<int32_t>& list, int room) {
    if (!list || room < 0 || room >= static_cast<int>(list->size())) return 0;
    return (*list)[room];
}
