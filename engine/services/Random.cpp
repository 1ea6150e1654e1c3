#include "engine/services/Random.h"

namespace engine {

namespace {

// Rejection keeps every value of the span equally likely.
template <class Generator>
uint64_t Draw(Generator& generator, uint64_t span) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do v = generator();
    while (v >= limit);
    return v % span;
}

// The same draw with the span known to the compiler: small spans (piece
// colours, directions) are most of the calls, and a division by a constant
// is a multiplication.
template <uint64_t Span, class Generator>
uint64_t DrawSmall(Generator& generator) {
    constexpr uint64_t limit = UINT64_MAX - UINT64_MAX % Span;
    uint64_t v;
    do v = generator();
    while (v >= limit);
    return v % Span;
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Drawn by hand rather than with a standard distribution, whose results
    // differ between library versions; replays must not.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t v = 0;
    switch (span) {
        case 2: v = DrawSmall<2>(generator); break;
        case 3: v = DrawSmall<3>(generator); break;
        case 4: v = DrawSmall<4>(generator); break;
        case 5: v = DrawSmall<5>(generator); break;
        case 6: v = DrawSmall<6>(generator); break;
        default: v = Draw(generator, span); break;
    }
    return static_cast<int>(min + static_cast<int64_t>(v));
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
