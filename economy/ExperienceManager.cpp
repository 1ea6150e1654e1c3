/*
 * Reads the current room's experience and level from the player record and turns them into a goal
 * and a top-level test through ExperienceLevels. Nothing is cached, so an answer reflects the
 * record at the time of the call. With no record, the value, level and room are all taken as 0.
 */
#include "economy/ExperienceManager.h"

#include "core/save/SaveManager.h"
#include "economy/counters/ExperienceLevels.h"
#include "economy/counters/RoomEntry.h"

namespace {
int Room() {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->currentRoom : 0;
}
}  // namespace

int ExperienceManager::GetValue() const {
    const PlayerData* record = SaveManager::playerData();
    return record ? RoomValue(record->experience, record->currentRoom) : 0;
}

int ExperienceManager::GetLevel() const {
    const PlayerData* record = SaveManager::playerData();
    return record ? RoomValue(record->playerLevel, record->currentRoom) : 0;
}

int ExperienceManager::GetExpNeeded() const { return ExperienceLevels::GoalFor(Room(), GetLevel()); }

int ExperienceManager::MaxLevelCap(int roomIdx) const { return ExperienceLevels::MaxLevelCap(roomIdx); }

bool ExperienceManager::IsMaxLevel() const { return ExperienceLevels::IsMaxLevel(Room(), GetLevel()); }
