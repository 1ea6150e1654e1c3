#pragma once
// The full-screen touch blocker. Its world half is the 2D collider in front of
// the whole frame (scene code that hit-tests the world meets it first); its UI
// half is a transparent graphic on a canvas between the overlay canvas and the
// top-layer canvas, so windows, counters and scene UI are stopped too while
// the top layer (curtain, tooltips, developer tools) stays usable.
//
// Released objects get through: a UI object carries an UnblockableRaycaster,
// a world object sits on the layer "Unblockable"; where a touch lands on
// either, the blocker's graphic lets it pass to them.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

class Core;

// Between OverlayCanvasSortingOrder and TopLayerCanvasSortingOrder.
inline constexpr int TouchBlockerCanvasSortingOrder = 50;

class TouchBlockerGraphic : public engine::ComponentOf<TouchBlockerGraphic, engine::Graphic> {
public:
    static constexpr const char* kTypeName = "TouchBlockerGraphic";
    engine::Handle<Core> core;

    bool Raycast(engine::Vector2 canvasPoint) const override;

private:
    bool OnReleasedObject(engine::Vector2 screenPoint) const;
};

// What a released UI object carries: its own way past the blocker.
class UnblockableRaycaster : public engine::ComponentOf<UnblockableRaycaster> {
public:
    static constexpr const char* kTypeName = "UnblockableRaycaster";
};

// "Touch Blocker": persistent and inactive, on the layer "TouchBlocker".
engine::GameObject* BuildTouchBlocker(Core& core);
