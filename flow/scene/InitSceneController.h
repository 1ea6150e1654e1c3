#pragma once
// The controller of the first scene: builds the side covers once per
// process, records that the consent step was passed and goes straight on to
// the title scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
}

class InitSceneController : public engine::ComponentOf<InitSceneController> {
public:
    static constexpr const char* kTypeName = "InitSceneController";
    static constexpr const char* kSideCoverCanvasPath = "InitScene/Side Cover Canvas";

    static inline bool LoadTitle = true;
    static inline bool alreadyInitSideCover = false;

    engine::Sprite sideCoverSpr{"side_cover"};
    engine::Handle<engine::Canvas> uiCanvas;

    InitSceneController() = default;
    InitSceneController(const InitSceneController&) = delete;

    void Awake() override;
    void Start() override;

    static void ResetStateForTests() {
        LoadTitle = true;
        alreadyInitSideCover = false;
    }

private:
    void BuildSideCovers();
};
