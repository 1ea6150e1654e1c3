#pragma once
// Walks the loaded scenes into a DrawList: world sprites, particles and
// skeletons sorted by layer, order and z through the main camera, then each
// root canvas back to front in hierarchy order.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class SceneCollector {
public:
    // The background is the main camera's colour (or a dark grey).
    static Color Background();
    static void Collect(DrawList& out);
    // The plain text (markup removed) of every text a frame would draw now
    // that lands on the screen and inside its clip, in drawing order.
    static std::vector<std::string> VisibleTexts();
};

}  // namespace engine
