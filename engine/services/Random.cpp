#include "engine/services/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Drawn by hand rather than with a standard distribution, whose results
    // differ between library versions; replays must not.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do v = generator();
    while (v >= limit);
    return static_cast<int>(min + static_cast<int64_t>(v % span));
}

float Random::Range(float min, float max) {
    double unit = static_cast<double>(generator() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
