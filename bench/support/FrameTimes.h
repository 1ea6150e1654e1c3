#pragma once
// Wall time of single frames inside a benchmark loop, reported as the median
// and the 99th percentile: a frame benchmark cares about the slow frames a
// player feels, which a mean hides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class FrameTimes {
public:
    template <class Frame>
    void Time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Adds median_ms, p99_ms and the last frame's draw_items to the counters.
    void Report(benchmark::State& state, size_t drawItems) {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["draw_items"] = double(drawItems);
    }

private:
    std::vector<double> ms;
};
