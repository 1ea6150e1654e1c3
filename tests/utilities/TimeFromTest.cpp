// Elapsed-time texts.
#include <gtest/gtest.h>

#include "core/utilities/Utilities.h"
#include "engine/core/WallClock.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Checks the wording of time differences and the starting points of two millisecond clocks. Each
// row gives an offset in ticks that is added to a fixed moment, so the results do not depend on
// when the tests run.
struct SpanCase {
    int64_t ticks;
    std::string text;
};

class TimeFrom : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeFrom, WritesTheLargestUnit) {
    const DateTime to(2024, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // The shifted moment is the first argument, so positive ticks make it the later one and give
    // "ago"; negative ticks give the bare text.
    EXPECT_EQ(Utilities::TimeFrom(to.AddTicks(GetParam().ticks), to), GetParam().text);
}

constexpr int64_t Ms = TimeSpan::TicksPerMillisecond, Sec = TimeSpan::TicksPerSecond,
                  Min = TimeSpan::TicksPerMinute, Hour = TimeSpan::TicksPerHour, Day = TimeSpan::TicksPerDay;

// Smaller units are cut off, not rounded: 59m 59s gives "59m". Only hours carry a second unit.
// Half a second is raised to "1s", yet half a millisecond gives empty text and exactly zero gives
// "current".
INSTANTIATE_TEST_SUITE_P(Spans, TimeFrom, ::testing::Values(
    SpanCase{0, "current"},
    SpanCase{90 * Min, "1h 30m ago"},
    SpanCase{25 * Hour, "1d ago"},
    SpanCase{3 * Day + 5 * Hour, "3d ago"},
    SpanCase{59 * Min + 59 * Sec, "59m ago"},
    SpanCase{42 * Sec, "42s ago"},
    SpanCase{500 * Ms, "1s ago"},
    SpanCase{-90 * Sec, "1m"},
    SpanCase{-(2 * Day + Hour), "2d"},
    SpanCase{-90 * Min, "1h 30m"},
    SpanCase{-5 * Sec, "5s"},
    SpanCase{-300 * Ms, "1s"},
    SpanCase{Ms / 2, ""},
    SpanCase{-Ms / 2, ""}));

TEST(MillisecondClocks, CountFromTheirEpochs) {
    engine::ManualWallClock clock(DateTime(1970, 1, 1, 0, 0, 2, engine::DateTimeKind::Utc));
    engine::ScopedWallClock scoped(clock);
    // 70 years of 365 days plus 17 leap days, in milliseconds, plus the 2 s.
    EXPECT_DOUBLE_EQ(Utilities::LocalTime(), (70.0 * 365 + 17) * 86'400'000.0 + 2000);
    // This count starts in 1970, not 1900: one day and 1500 ms lead to 2 January, 00:00:01.500.
    EXPECT_TRUE(Utilities::AS3DateToDateTime(86'400'000.0 + 1500).SameAs(
        DateTime(1970, 1, 2, 0, 0, 1, 500, engine::DateTimeKind::Unspecified)));
}

}  // namespace
