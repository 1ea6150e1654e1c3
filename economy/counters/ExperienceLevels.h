#pragma once
// The experience goals per room and the level arithmetic built on them,
// plain rules over the PlayerLevel table. A room without rows in the table
// counts as finished: it is at its last level and takes no experience.
#include <cstdint>

struct ExperienceLevels {
    // _GoalPrestige of the room's row for that level; 0 when there is none
    // (the last level, or a room without rows).
    static int GoalFor(int room, int level);
    // _Level of the room's last row; 0 for a room without rows.
    static int MaxLevelCap(int room);
    static bool IsMaxLevel(int room, int level) { return level >= MaxLevelCap(room); }

    // How much of a grant the record takes at (room, level) with `have`
    // experience: stops at the last goal on the level before the last, and
    // takes nothing at the last level.
    static int64_t CappedGain(int room, int level, int64_t have, int64_t gain);

    // Turns stored experience into levels: a surplus over the goal moves up a
    // level; on the level before the last, reaching the goal is enough (the
    // grant stops exactly there). Returns the number of levels gained.
    static int ApplyLevelUps(int room, int32_t& level, int32_t& experience);
};
