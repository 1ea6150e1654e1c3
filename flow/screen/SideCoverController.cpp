/*
 * Refits two cover objects after a scene load: the event hooked in Awake leads to UpdateSideCover,
 * which refreshes the canvas match, has ScreenFit compute a layout from the screen size and cover
 * width, and hands one placement to each cover. BuildSideCoverCanvas puts the matcher and the
 * controller on one canvas object and links them. It leaves the cover handles unset, and a null
 * cover is skipped throughout.
 */
#include "flow/screen/SideCoverController.h"

#include "flow/screen/GameScreen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace {
// Above every game canvas: the covers hide what lies outside the frame.
constexpr int kSideCoverSortingOrder = 1000;

void Apply(engine::GameObject* cover, const ScreenFit::CoverPlacement& placement) {
    if (!cover) return;
    engine::Transform* t = cover->transform();
    t->localRotation = placement.localRotation;
    t->localScale = placement.localScale;
    // With both anchors at the parent's centre, anchoredPosition is an offset from that centre, so
    // {0, 0} is the middle whatever the parent's size. An object without a rect transform takes
    // the same placement as its local position, depth included.
    if (auto* rect = cover->rectTransform()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = placement.localPosition.XY();
    } else {
        t->localPosition = placement.localPosition;
    }
}
}  // namespace

void SideCoverController::Awake() {
    // The handler lives as long as the scene manager; once this controller is
    // gone the handle reads null and the handler does nothing.
    engine::Handle<SideCoverController> self = this;
    engine::Engine::Current().Scenes().sceneLoaded.push_back([self](engine::Scene&) {
        if (SideCoverController* controller = self.Get()) controller->OnSceneChanged();
    });
}

void SideCoverController::OnSceneChanged() { UpdateSideCover(); }

void SideCoverController::UpdateSideCover() {
    if (CanvasMatchScreen* match = canvasMatchScreen.Get()) match->UpdateSize();
    for (engine::GameObject* cover : {sideCover.Get(), sideCover2.Get()})
        if (cover) {
            cover->transform()->localRotation = 0;
            cover->transform()->localScale = {1, 1, 0};
        }
    const ScreenFit::SideCoverLayout layout = ScreenFit::LayoutSideCovers(GameScreen::Size(), sideCoverImgWidth);
    Apply(sideCover.Get(), layout.first);
    Apply(sideCover2.Get(), layout.second);
}

engine::GameObject* BuildSideCoverCanvas(engine::GameObject* parent) {
    engine::Canvas* canvas = engine::Canvas::Create("Side Cover Canvas", kSideCoverSortingOrder, parent);
    engine::GameObject* root = canvas->gameObject();
    auto* match = root->AddComponent<CanvasMatchScreen>();
    match->invert = true;
    auto* controller = root->AddComponent<SideCoverController>();
    controller->canvasMatchScreen = match;
    return root;
}
