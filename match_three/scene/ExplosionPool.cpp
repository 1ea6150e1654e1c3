/*
 * Lends explosion slots by time alone: each slot stores the moment it becomes free, so nothing is
 * handed back and callers must pass one forward-running clock.
 */
#include "match_three/scene/ExplosionPool.h"

#include <cstddef>

namespace match_three {

int ExplosionPool::Take(double now) {
    for (int i = 0; i < kSize; ++i)
        if (busyUntil[static_cast<std::size_t>(i)] <= now) {
            busyUntil[static_cast<std::size_t>(i)] = now + kShowSeconds;
            return i;
        }
    return -1;
}

int ExplosionPool::ShowingCount(double now) const {
    int n = 0;
    for (double until : busyUntil) n += until > now ? 1 : 0;
    return n;
}

}  // namespace match_three
