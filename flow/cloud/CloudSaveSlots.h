#pragma once
// Which cloud saves the chooser offers: the newest save and one backup per
// age band (today, yesterday, up to a week, up to two weeks, older).
#include <array>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

struct CloudSaveSlots {
    static constexpr int Count = 6;
    static constexpr const char* LatestKey = "playerData_latest";
    enum Slot { Latest = 0, Today = 1, Yesterday = 2, ThisWeek = 3, LastWeek = 4, Older = 5 };

    // Empty text: the slot offers nothing.
    std::array<std::string, Count> keys;

    // A backup key is a prefix, "_" and the save's date in the general form;
    // anything that does not parse is never.
    static engine::DateTime TryParseKeyToDate(std::string_view key);

    // Slot 0 is the newest save when its date is known. The comma-separated
    // backups fill the other slots by their age at serverTime: the first of
    // today, one of yesterday, and the oldest of each longer band.
    static CloudSaveSlots Assign(const engine::DateTime& serverTime, bool newestDateKnown, std::string_view backupKeys);
};
