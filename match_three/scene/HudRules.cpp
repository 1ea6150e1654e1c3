/*
 * Turns level numbers into display values with plain functions that keep no state between calls.
 */
#include "match_three/scene/HudRules.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace match_three {

namespace {
std::string TwoDigits(int v) {
    char buf[16];
    if (v < 0)
        std::snprintf(buf, sizeof buf, "-%02d", -v);
    else
        std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
}  // namespace

LimitDisplay EnergyLimitDisplay(int limit, LIMIT type, bool playing) {
    LimitDisplay d;
    if (type == LIMIT::TIME) {
        // Floor keeps the seconds within 0..59 for negative limits too; 125 gives 2 and 5, shown
        // as "02:05".
        const int minutes = static_cast<int>(std::floor(limit / 60.0));
        const int seconds = limit - 60 * minutes;
        d.text = TwoDigits(minutes) + ":" + TwoDigits(seconds);
        d.scale = 0.68f;
        d.red = playing && limit <= 30;
        return d;
    }
    d.text = std::to_string(limit);
    d.red = limit <= 5;
    return d;
}

std::string IntroCharacter(int n, int choice) {
    static constexpr std::array<std::array<int, 2>, 6> kTable{{{5, 10}, {3, 4}, {1, 7}, {6, 8}, {9, 11}, {2, 12}}};
    if (n < 1 || n > 6) n = 1;
    return "char_" + std::to_string(kTable[static_cast<size_t>(n - 1)][choice ? 1 : 0]);
}

float StarMarkX(float width, int star, int star3) {
    // Integer division drops the fraction: star 1 of 3 gives 33, so on a gauge 200 wide the mark
    // sits at 66 - 100 = -34.
    const int share = star3 == 0 ? 0 : star * 100 / star3;
    return width * static_cast<float>(share) / 100.0f - width / 2.0f;
}

}  // namespace match_three
