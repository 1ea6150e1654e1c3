#pragma once
// The pool of explosion effects a destroyed piece borrows: twenty at most
// show at once, each for a second. When all are busy a piece goes without
// one; the piece's own fade always ends its destruction, so nothing waits
// on an explosion that never came.
#include <array>

namespace match_three {

class ExplosionPool {
public:
    static constexpr int kSize = 20;
    static constexpr double kShowSeconds = 1.0;

    // A free slot, now busy until now + 1 s; -1 when all are showing.
    int Take(double now);
    bool Showing(int slot, double now) const { return slot >= 0 && slot < kSize && busyUntil[slot] > now; }
    int ShowingCount(double now) const;

private:
    std::array<double, kSize> busyUntil{};
};

}  // namespace match_three
