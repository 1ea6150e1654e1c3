/*
 * Answers goal and level questions by scanning the PlayerLevel rows of a room, and applies the
 * answers to grants and stored experience.
 */
#include "economy/counters/ExperienceLevels.h"

#include "content/generated/PlayerLevel.h"

int ExperienceLevels::GoalFor(int room, int level) {
    for (const PlayerLevelRow& row : PlayerLevel::Instance().Rows)
        if (row.RoomIdx_ == room && row.Level_ == level) return row.GoalPrestige_;
    return 0;
}

// The last matching row wins, not the highest level, so a room's rows must be in ascending order.
int ExperienceLevels::MaxLevelCap(int room) {
    int cap = 0;
    for (const PlayerLevelRow& row : PlayerLevel::Instance().Rows)
        if (row.RoomIdx_ == room) cap = row.Level_;
    return cap;
}

int64_t ExperienceLevels::CappedGain(int room, int level, int64_t have, int64_t gain) {
    const int64_t need = GoalFor(room, level);
    // With a goal of 100 and 80 held, a gain of 50 is cut to 20.
    if (level == MaxLevelCap(room) - 1 && have + gain > need) return need - have;
    if (IsMaxLevel(room, level)) return 0;
    return gain;
}

int ExperienceLevels::ApplyLevelUps(int room, int32_t& level, int32_t& experience) {
    int gained = 0;
    for (;;) {
        if (IsMaxLevel(room, level)) break;
        const int need = GoalFor(room, level);
        // A level without a goal below the cap would loop forever.
        if (need <= 0) break;
        const bool lastStep = level == MaxLevelCap(room) - 1;
        // With a goal of 100, 100 stays on an ordinary level, while 101 moves up and keeps 1.
        if (experience > need || (lastStep && experience >= need)) {
            experience -= need;
            ++level;
            ++gained;
        } else {
            break;
        }
    }
    return gained;
}
