/*
 * Checks the engine's date type: its ISO and general text forms, calendar arithmetic and the
 * reading of the current time. A value is a count of 100-nanosecond ticks plus a kind, and both
 * must survive the trip through ISO text. Tests that depend on the zone or the current time
 * install a manual clock for their own scope, so the machine's settings do not matter. Bad text
 * gives an empty result, while arithmetic or constructor arguments out of range throw.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// One text with the ticks and kind it must parse to. The same text must also come back when the
// value is written out.
struct IsoCase {
    const char* text;
    int64_t ticks;
    DateTimeKind kind;
};

// Ticks are independent figures (Unix time + 621355968000000000); local
// values are read with a fixed +02:00 zone and hold the local wall time.
const IsoCase isoCases[] = {
    {"0001-01-01T00:00:00", 0, DateTimeKind::Unspecified},
    {"2024-05-01T10:20:30.1234567Z", 638501556301234567, DateTimeKind::Utc},
    {"2024-05-01T10:20:30.5Z", 638501556305000000, DateTimeKind::Utc},
    {"2024-05-01T10:20:30.0000001", 638501556300000001, DateTimeKind::Unspecified},
    {"2024-05-01T12:20:30+02:00", 638501628300000000, DateTimeKind::Local},
    {"2000-02-29T23:59:59Z", 630874655990000000, DateTimeKind::Utc},
    {"9999-12-31T23:59:59.9999999", DateTime::MaxTicks, DateTimeKind::Unspecified},
};

// The ending decides the kind: Z is UTC, an offset is local, nothing is unspecified. The fraction
// is written without trailing zeros, so .5 is 5,000,000 ticks and prints as .5 again. The +02:00
// case returns unchanged because it matches the clock's zone.
TEST(DateTimeTest, IsoFormRoundTripsWithKind) {
    // The clock is declared before the scope that installs it, so it is destroyed after the scope
    // has ended.
    engine::ManualWallClock clock(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
    engine::ScopedWallClock scope(clock);
    for (const IsoCase& c : isoCases) {
        SCOPED_TRACE(c.text);
        std::optional<DateTime> parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), c.ticks);
        EXPECT_EQ(parsed->Kind(), c.kind);
        EXPECT_EQ(parsed->ToIsoString(), c.text);
    }
}

TEST(DateTimeTest, OffsetFormsBecomeLocalTime) {
    engine::ManualWallClock clock(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
    engine::ScopedWallClock scope(clock);
    // 10:20:30 at -05:00 is 15:20:30 UTC, 17:20:30 local.
    std::optional<DateTime> t = DateTime::ParseIso("2024-05-01T10:20:30-05:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Kind(), DateTimeKind::Local);
    // The offset in the text is not kept. The value is written with the clock's own zone, so
    // -05:00 comes back as +02:00 for the same instant.
    EXPECT_EQ(t->ToIsoString(), "2024-05-01T17:20:30+02:00");
    EXPECT_EQ(t->ToUniversalTime().ToIsoString(), "2024-05-01T15:20:30Z");
}

TEST(DateTimeTest, RejectsWhatIsNotTheForm) {
    // Near misses, such as a missing time, month 13, hour 24, a point without digits, eight
    // fraction digits or a one-digit offset hour. Year 1 at +01:00 fails because its UTC instant
    // lies an hour before the smallest value.
    for (const char* bad : {"", "2024-05-01", "2024-05-01 10:20:30", "2024-13-01T00:00:00", "2023-02-29T00:00:00",
                            "2024-05-01T24:00:00", "2024-05-01T10:20:30.", "2024-05-01T10:20:30.12345678",
                            "2024-05-01T10:20:30Zjunk", "2024-05-01T10:20:30+2:00", "0000-01-01T00:00:00",
                            "0001-01-01T00:00:00+01:00", "2024-05-01T10:20:60Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::ParseIso(bad));
    }
}

TEST(DateTimeTest, CalendarArithmetic) {
    DateTime t(2024, 1, 31, 23, 59, 59, DateTimeKind::Utc);
    EXPECT_EQ(t.AddSeconds(1).ToIsoString(), "2024-02-01T00:00:00Z");
    // A day the target month lacks is pulled back to its last day: 31 January plus a month is 29
    // February in 2024 and 28 February in 2025.
    EXPECT_EQ(t.AddMonths(1).ToIsoString(), "2024-02-29T23:59:59Z");
    EXPECT_EQ(t.AddYears(1).AddMonths(1).ToIsoString(), "2025-02-28T23:59:59Z");
    EXPECT_EQ(t.AddDays(-31).ToIsoString(), "2023-12-31T23:59:59Z");
    EXPECT_EQ(t.Date().ToIsoString(), "2024-01-31T00:00:00Z");
    // Weekdays count from Sunday as 0.
    EXPECT_EQ(t.DayOfWeek(), 3);  // a Wednesday
    EXPECT_EQ(t.DayOfYear(), 31);
    // Yesterday 15:00 to today 00:00 is 0.375 days, 0 whole days.
    DateTime yesterday(2024, 5, 1, 15, 0, 0, DateTimeKind::Utc);
    TimeSpan span = DateTime(2024, 5, 2).operator-(yesterday);
    EXPECT_EQ(span.Days(), 0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 0.375);
    EXPECT_EQ((DateTime(2024, 5, 1) - DateTime(2024, 5, 4)).Days(), -3);
    EXPECT_LT(DateTime::MinValue(), yesterday);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), std::out_of_range);
    // The constructor throws for the same date that ParseIso turns down with an empty result.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, NowComesFromTheInstalledClock) {
    engine::ManualWallClock clock(DateTime(2024, 5, 1, 23, 30, 0, DateTimeKind::Utc), TimeSpan::FromHours(1));
    engine::ScopedWallClock scope(clock);
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2024-05-01T23:30:00Z");
    // One hour ahead of UTC moves 23:30 past midnight, so the local date is already 2 May.
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2024-05-02T00:30:00+01:00");
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2024-05-01T23:31:30Z");
}

TEST(DateTimeTest, GeneralFormRoundTrips) {
    DateTime t(2024, 5, 1, 9, 5, 7);
    // The month comes first, so 05/01 is 1 May. The form has no fraction; this time has whole
    // seconds, so the tick comparison below is exact.
    EXPECT_EQ(t.ToGeneralString(), "05/01/2024 09:05:07");
    ASSERT_TRUE(DateTime::ParseGeneral("05/01/2024 09:05:07"));
    EXPECT_EQ(DateTime::ParseGeneral("05/01/2024 09:05:07")->Ticks(), t.Ticks());
    EXPECT_FALSE(DateTime::ParseGeneral("2024-05-01T09:05:07"));
}

}  // namespace
