/*
 * Checks how a comma-separated list of backup keys is sorted into a fixed row of slots by age,
 * measured against the server's time. One test covers reading the date out of a key, the other
 * runs Assign on lists chosen around the edges of the age bands and compares the entire row.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "flow/cloud/CloudSaveSlots.h"

namespace {
// Noon matters: 48 hours back is 12/22 at 12:00, so keys at 13:00 and 11:00 on that day fall on
// different sides of the limit.
const engine::DateTime Server(2026, 12, 24, 12, 0, 0);

std::string Key(const char* date) {
    return std::string("playerData_") + date;
}
}  // namespace

// The key is split at underscores and the second piece is read as the date. In "a__12/24/2026
// 08:00:00" that piece is empty, so the good date behind it does not count. Failure is reported as
// the minimum date, not by an exception.
TEST(CloudSaveSlots, KeysCarryTheirDateAndAnythingElseIsNever) {
    EXPECT_EQ(CloudSaveSlots::TryParseKeyToDate(Key("12/24/2026 08:30:05")), engine::DateTime(2026, 12, 24, 8, 30, 5));
    for (const char* key :
         {"playerData_latest", "playerData", "", "playerData_13/40/2026 00:00:00", "a__12/24/2026 08:00:00"})
        EXPECT_TRUE(CloudSaveSlots::TryParseKeyToDate(key).IsMinValue()) << key;
    // The date is the second piece, whatever follows it.
    EXPECT_EQ(CloudSaveSlots::TryParseKeyToDate("p_12/24/2026 08:00:00_extra"),
              engine::DateTime(2026, 12, 24, 8, 0, 0));
}

// The slots run from newest to oldest: latest save, today, yesterday, week, eight to fourteen
// days, older. In the today and yesterday slots the first key listed stays; in the later three the
// oldest key wins, whatever its place in the list.
TEST(CloudSaveSlots, BackupsFillOneSlotPerAgeBand) {
    using Slots = std::array<std::string, CloudSaveSlots::Count>;
    struct Case {
        const char* what;
        bool newestKnown;
        std::string keys;
        Slots expected;
    };
    const std::string today = Key("12/24/2026 08:00:00"), today2 = Key("12/24/2026 01:00:00");
    // The 20:00 key is only 16 hours old but belongs to yesterday, so the calendar day separates
    // it from today, not a 24-hour span.
    const std::string lateYesterday = Key("12/23/2026 20:00:00"), earlyYesterday = Key("12/23/2026 01:00:00");
    // Two calendar days back but under 48 hours old: still "yesterday".
    const std::string under48h = Key("12/22/2026 13:00:00"), over48h = Key("12/22/2026 11:00:00");
    // Age counts in whole days here: 12/17 at 11:00 is 7 days and 1 hour old and still belongs to
    // the week.
    const std::string week = Key("12/17/2026 12:00:00"), weekOlder = Key("12/17/2026 11:00:00");
    const std::string eightDays = Key("12/16/2026 11:00:00"), fourteenDays = Key("12/10/2026 12:00:00");
    // Exactly 15 days old, the first age past the fourteen-day band.
    const std::string fifteenDays = Key("12/09/2026 12:00:00"), year = Key("12/24/2025 12:00:00");
    const Case cases[] = {
        {"nothing at all", false, "", {}},
        {"stray commas name nothing", false, ",,", {}},
        {"only the newest save", true, "", {"playerData_latest", "", "", "", "", ""}},
        {"first of today wins", false, today + "," + today2, {"", today, "", "", "", ""}},
        {"first of yesterday wins", false, lateYesterday + "," + earlyYesterday, {"", "", lateYesterday, "", "", ""}},
        {"48 hours splits yesterday from the week",
         false,
         under48h + "," + over48h,
         {"", "", under48h, over48h, "", ""}},
        {"the week keeps its oldest", false, over48h + "," + weekOlder + "," + week, {"", "", "", weekOlder, "", ""}},
        {"eight to fourteen days", false, fourteenDays + "," + eightDays, {"", "", "", "", fourteenDays, ""}},
        {"fifteen days and older", false, fifteenDays + "," + year, {"", "", "", "", "", year}},
        {"an undated key counts as oldest",
         false,
         year + ",playerData_garbage",
         {"", "", "", "", "", "playerData_garbage"}},
        {"all bands at once",
         true,
         year + "," + today + "," + eightDays + "," + lateYesterday + "," + week,
         {"playerData_latest", today, lateYesterday, week, eightDays, year}},
    };
    for (const Case& c : cases) {
        CloudSaveSlots slots = CloudSaveSlots::Assign(Server, c.newestKnown, c.keys);
        // Compares all slots at once, so a key that also lands in a second slot fails the case.
        EXPECT_EQ(slots.keys, c.expected) << c.what;
    }
}
