#pragma once
// On the persistent canvas "InitScene/Side Cover Canvas": lays the two cover
// images over the bands a screen of another shape leaves beside the frame
// (left and right of a wider screen, above and below a taller one), and
// fits them again after every scene change.
#include "flow/screen/CanvasMatchScreen.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class SideCoverController : public engine::ComponentOf<SideCoverController> {
public:
    static constexpr const char* kTypeName = "SideCoverController";

    SideCoverController() = default;
    SideCoverController(const SideCoverController&) = delete;

    float sideCoverImgWidth = 150;  // the cover sprite's depth, canvas units
    engine::Handle<engine::GameObject> sideCover;
    engine::Handle<engine::GameObject> sideCover2;
    engine::Handle<CanvasMatchScreen> canvasMatchScreen;

    void UpdateSideCover();
    void OnSceneChanged();

    void Awake() override;
};

// The template of the side-cover canvas: a canvas above everything else that
// takes no touches, matching the width on wide screens (invert set).
engine::GameObject* BuildSideCoverCanvas(engine::GameObject* parent);
