/*
 * Gives the engine's layers 8, 9 and 10 the names the game uses for them.
 */
#include "flow/start/GameLayers.h"

#include "engine/core/Layers.h"

void RegisterGameLayers() {
    engine::Layers::SetName(HiddenObjectContainerLayer, "HiddenObjectContainer");
    engine::Layers::SetName(TouchBlockerLayer, "TouchBlocker");
    engine::Layers::SetName(UnblockableLayer, "Unblockable");
}
