#pragma once
// Walks the loaded scenes into a DrawList: world sprites, particles and
// skeletons sorted by layer, order and z through the main camera, then each
// root canvas back to front in hierarchy order.
#include "engine/render/DrawList.h"

namespace engine {

class SceneCollector {
public:
    // The background is the main camera's colour (or a dark grey).
    static Color Background();
    static void Collect(DrawList& out);
};

}  // namespace engine
