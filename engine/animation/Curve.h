#pragma once
// Keyframed values, sampled with linear interpolation and held flat before
// the first and after the last key.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

inline float SampleCurve(const std::vector<Keyframe>& keys, float t, float fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1;
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

}  // namespace engine
