/*
 * Builds the touch blocker and decides, touch by touch, whether its graphic takes the hit. Raycast
 * turns the canvas point back into a screen point, and OnReleasedObject tests that against Core's
 * list of released UI objects and then against world colliders. The graphic needs the Core handle
 * that BuildTouchBlocker sets; without it nothing is let through.
 */
#include "flow/scene/TouchBlocker.h"

#include "flow/start/Core.h"
#include "flow/start/GameLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;

namespace {
// Follows what the player could really touch: an inactive object, a disabled graphic or one that
// is no raycast target opens no gap in the blocker.
bool HitsGraphicOf(const GameObject& released, engine::Vector2 screen) {
    if (!released.activeInHierarchy()) return false;
    for (engine::Graphic* graphic : released.GetComponentsInChildren<engine::Graphic>()) {
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        engine::Canvas* canvas = engine::Canvas::Of(graphic->gameObject());
        // Children may sit on different canvases, so the screen point is converted for each
        // graphic's own canvas.
        if (canvas && graphic->Raycast(canvas->ScreenToCanvas(screen))) return true;
    }
    return false;
}
}  // namespace

bool TouchBlockerGraphic::Raycast(engine::Vector2 canvasPoint) const {
    if (!Graphic::Raycast(canvasPoint)) return false;
    engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    // Reporting a miss is what lets the touch go on to the released object. With no canvas there
    // is no screen point to test, and the blocker keeps the touch.
    return !(canvas && OnReleasedObject(canvas->CanvasToScreen(canvasPoint)));
}

bool TouchBlockerGraphic::OnReleasedObject(engine::Vector2 screen) const {
    const Core* owner = core.Get();
    if (!owner) return false;
    for (const auto& released : owner->unblockableObjectsUI)
        if (const GameObject* o = released.Get(); o && o->GetComponent<UnblockableRaycaster>() && HitsGraphicOf(*o, screen))
            return true;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    // The mask keeps the one layer bit only if the camera's eventMask has it too; a camera that
    // ignores that layer releases no world object.
    return engine::Physics2D::OverlapPoint(world.XY(), (1u << UnblockableLayer) & camera->eventMask) != nullptr;
}

GameObject* BuildTouchBlocker(Core& core) {
    GameObject* blocker = GameObject::Create("Touch Blocker");
    GameObject::DontDestroyOnLoad(blocker);
    blocker->transform()->Translate({0, 0, -9});
    // This matches the frame at orthographic size 3: 6 units high and 6 * 1024 / 600 = 10.24 wide.
    blocker->AddComponent<engine::BoxCollider2D>()->size = {10.24f, 6};
    blocker->layer = engine::Layers::NameToLayer("TouchBlocker");
    // An empty renderer on the frontmost sorting layer puts the collider in
    // front of every world sprite in the hit order; it draws nothing.
    auto* ordering = blocker->AddComponent<engine::SpriteRenderer>();
    ordering->sortingLayerName = engine::SortingLayers::All().back();
    ordering->sortingOrder = 32767;

    engine::Canvas* canvas = engine::Canvas::Create("Touch Blocker Canvas", TouchBlockerCanvasSortingOrder, blocker);
    GameObject* cover = GameObject::Create("Touch Blocker Graphic", canvas->gameObject(), true);
    cover->rectTransform()->FillParent();
    auto* graphic = cover->AddComponent<TouchBlockerGraphic>();
    graphic->color = engine::Color(0, 0, 0, 0);
    graphic->core = &core;

    // Starts switched off, so touches are blocked only once a caller activates the object.
    blocker->SetActive(false);
    return blocker;
}
