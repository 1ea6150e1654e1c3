#pragma once
// The magnet hint's show: it comes down into the room, shakes with sparks
// while the magnet's finds fall, rises away and is gone after five seconds.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class MagnetController : public engine::ComponentOf<MagnetController> {
public:
    static constexpr const char* kTypeName = "MagnetController";
    static constexpr const char* kTemplate = "HiddenObjectScene/Magnet";

    // The sparks shown while it shakes.
    engine::Handle<engine::GameObject> magnetPS;

    void Start() override;

    static void RegisterTemplate();
};
