/*
 * Checks that a wall clock driven by frames starts at its given UTC instant and moves on with
 * simulated time, across midnight.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/WallClock.h"

using namespace engine;

TEST_F(EngineTest, AFrameWallClockStartsAtItsInstantAndRunsWithTheFrames) {
    FrameWallClock clock(DateTime(2026, 3, 10, 23, 59, 55, DateTimeKind::Utc));
    ScopedWallClock installed(clock);
    EXPECT_TRUE(DateTime::UtcNow().SameAs(DateTime(2026, 3, 10, 23, 59, 55, DateTimeKind::Utc)));
    // 360 frames of 1/60 s take 23:59:55 to 00:00:01 the next day; the tolerance below absorbs
    // rounding.
    Frames(6 * 60);  // six seconds of fixed steps
    DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(now.Day(), 11) << "past midnight";
    EXPECT_NEAR((now - DateTime(2026, 3, 11, 0, 0, 1, DateTimeKind::Utc)).TotalSeconds(), 0, 1e-3);
}
