#pragma once
// What the counters tell the layers above them. The decor scene re-checks its
// purchase buttons whenever coins change; it fills the hook while it is open.
#include <functional>

struct CounterHooks {
    static inline std::function<void()> onCoinsChanged;
    static void CoinsChanged() {
        if (onCoinsChanged) onCoinsChanged();
    }
};
