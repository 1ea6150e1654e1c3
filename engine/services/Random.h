#pragma once
// A seedable random source. Every random draw in the game goes through one,
// so a run with --seed N (and every test) is the same each time.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : generator(seed) {}

    void Seed(uint64_t seed) { generator.seed(seed); }
    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The shared source, seeded from --seed at start-up.
    static Random& Shared();

private:
    std::mt19937_64 generator;
};

}  // namespace engine
