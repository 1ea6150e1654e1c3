/*
 * Converts scene objects into positions and sizes on the dialogue's canvas, searches the scenes by
 * name and keeps the dialogue box inside its frame. Locate takes the target's centre to a screen
 * point through ScreenPointOf, then maps that point onto the reference's canvas, so both ends may
 * use different canvases. Where a canvas or camera is absent, fixed formulas put the origin at
 * screen point (512, 300).
 */
#include "economy/dialogue/DialogueTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Lists a parent before its children and keeps searching below a match, so nested objects of the
// same name are found too.
void CollectNamed(GameObject* o, const std::string& name, std::vector<GameObject*>& out) {
    if (o->name == name) out.push_back(o);
    for (const auto& child : o->Children()) CollectNamed(child.get(), name, out);
}

// A screen point (design pixels, origin top-left) from the object's centre.
Vector2 ScreenPointOf(const GameObject& target) {
    if (const engine::RectTransform* rect = target.rectTransform()) {
        const engine::Canvas* canvas = engine::Canvas::Of(&target);
        const Vector2 centre = rect->WorldRect().center();
        // Canvas y grows upwards and screen y downwards, hence the subtraction: a centre at (100,
        // 50) becomes (612, 250).
        return canvas ? canvas->CanvasToScreen(centre) : Vector2{centre.x + 512, 300 - centre.y};
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 world = target.transform()->position();
    return camera ? camera->WorldToScreenPoint(world) : Vector2{world.x * 100 + 512, 300 - world.y * 100};
}

}  // namespace

namespace DialogueTargets {

Placement Locate(const GameObject& target, const GameObject* reference) {
    const engine::Canvas* own = reference ? engine::Canvas::Of(reference) : nullptr;
    const Vector2 screen = ScreenPointOf(target);
    Placement p;
    p.centre = own ? own->ScreenToCanvas(screen) : Vector2{screen.x - 512, 300 - screen.y};
    // This value divides the collider size below, so a zero or negative scale factor is replaced
    // by 1.
    const float ownScale = own && own->scaleFactor > 0 ? own->scaleFactor : 1;
    if (const auto* box = target.GetComponent<engine::BoxCollider2D>()) {
        const engine::Camera* camera = engine::Camera::main();
        const float ppu = camera ? camera->PixelsPerUnit() : 100;
        const engine::Vector3 scale = target.transform()->lossyScale();
        // World units become screen pixels through ppu, then canvas units through ownScale. A
        // mirrored object has a negative scale, which fabs removes: width 2 at scale -1 with 100
        // pixels per unit gives a half width of 100.
        p.halfSize = {std::fabs(box->size.x * scale.x) * 0.5f * ppu / ownScale,
                      std::fabs(box->size.y * scale.y) * 0.5f * ppu / ownScale};
    } else if (const engine::RectTransform* rect = target.rectTransform()) {
        const engine::Rect r = rect->rect();
        p.halfSize = {r.width * 0.5f, r.height * 0.5f};
    }
    return p;
}

std::vector<GameObject*> AllNamed(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* root : GameObject::AllRoots()) CollectNamed(root, name, out);
    return out;
}

Vector2 KeepBoxOnScreen(const engine::RectTransform& box, Vector2 position) {
    const engine::Rect frame = box.ParentRect();
    const Vector2 half = box.sizeDelta * 0.5f;
    // A 640 wide box in a 1000 wide frame may move 180 either way. A box larger than the frame
    // gets limit 0 and is centred; a negative limit would put clamp's bounds in the wrong order,
    // which is undefined behaviour.
    const float limitX = std::max(0.0f, frame.width * 0.5f - half.x);
    const float limitY = std::max(0.0f, frame.height * 0.5f - half.y);
    return {std::clamp(position.x, -limitX, limitX), std::clamp(position.y, -limitY, limitY)};
}

}  // namespace DialogueTargets
