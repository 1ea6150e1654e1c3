#pragma once
// Sorting layers of the world sprites, back to front. "Default" always
// exists; the game registers its own order once at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the order; "Default" is added at the front when missing.
    static void Set(std::vector<std::string> backToFront);
    static const std::vector<std::string>& All();
    // Position in the order; unknown names sort as "Default".
    static int IndexOf(std::string_view name);
};

// The place of a world drawable in the draw order: layer, then order in
// layer, then z (nearer the camera, i.e. smaller z, is in front).
struct SortKey {
    int layer = 0;
    int order = 0;
    float z = 0;
    // True when this draws after (on top of) `o`.
    bool InFrontOf(const SortKey& o) const {
        if (layer != o.layer) return layer > o.layer;
        if (order != o.order) return order > o.order;
        return z < o.z;
    }
};

}  // namespace engine
