/*
 * Scales canvases to the screen and answers questions about a UI object by walking up its parents.
 * CanvasScaler::Apply derives a scale factor from the shared screen size, and the coordinate
 * conversions divide or multiply by it. Alpha, interaction and clipping are worked out afresh on
 * each query from the groups and masks met on the way up, so nothing has to be invalidated when
 * those change.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Canvas::Awake() {
    if (auto* rt = gameObject()->rectTransform()) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
    }
}

bool Canvas::isRootCanvas() const {
    // The search begins at the parent so that this canvas cannot find itself.
    GameObject* p = gameObject()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::RootCanvasesBackToFront() {
    auto all = GameObject::FindObjectsOfType<Canvas>();
    std::erase_if(all, [](Canvas* c) { return !c->isActiveAndEnabled() || !c->isRootCanvas(); });
    // The stable sort keeps canvases with equal sortingOrder in the order they were found.
    std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return all;
}

Canvas* Canvas::Of(const GameObject* object) {
    Canvas* found = nullptr;
    for (const GameObject* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

// With scale 2 on a 1024 x 600 screen, pixel (0, 0) becomes (-256, 150). A scale of zero or less
// counts as 1, which avoids dividing by zero.
Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    float s = scaleFactor > 0 ? scaleFactor : 1;
    return {(screen.x - screenSize.x / 2) / s, (screenSize.y / 2 - screen.y) / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
    float s = scaleFactor > 0 ? scaleFactor : 1;
    return {canvas.x * s + screenSize.x / 2, screenSize.y / 2 - canvas.y * s};
}

Canvas* Canvas::Create(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent, true);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Added after the Canvas because Apply looks for one on the same object and does nothing
    // without it.
    go->AddComponent<CanvasScaler>();
    auto* rt = go->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    rt->UpdateLocalPosition();
    return canvas;
}

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blend in log space so matching halfway between width and height is
    // symmetric for wide and tall screens.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    // For a 2048 x 600 screen, a 1024 x 600 reference and match 0.5, logW is 1 and logH is 0,
    // giving 2^0.5, about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * Mathf::Clamp01(match));
}

void CanvasScaler::Apply() {
    auto* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas) return;
    canvas->scaleFactor = ScaleFactorFor(Canvas::screenSize, referenceResolution, matchWidthOrHeight);
    // Every root canvas shares the one frame size.
    RectTransform::rootSize = Canvas::screenSize / canvas->scaleFactor;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    for (const GameObject* o = object; o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            // A group's own alpha counts even when it ignores its parents: 0.5 under 0.8 gives
            // 0.4, or 0.5 if the inner group ignores them.
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    return a;
}

namespace {
// True unless an enabled group from `object` up (to the first group that
// ignores its parents) has `flag` off.
bool AllGroupsAllow(const GameObject* object, bool CanvasGroup::*flag) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!(g->*flag)) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::IsInteractable(const GameObject* object) { return AllGroupsAllow(object, &CanvasGroup::interactable); }

bool CanvasGroup::BlocksRaycasts(const GameObject* object) { return AllGroupsAllow(object, &CanvasGroup::blocksRaycasts); }

bool RectMask2D::ClipRectFor(const GameObject* object, Rect& clip) {
    bool clipped = false;
    // Starts at the parent, so a mask does not clip its own object. Clip is left untouched when
    // the result is false.
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent()) {
        auto* m = o->GetComponent<RectMask2D>();
        if (!m || !m->enabled() || !o->rectTransform()) continue;
        Rect r = o->rectTransform()->WorldRect();
        if (!clipped) {
            clip = r;
            clipped = true;
        } else {
            float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
            float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
            // Masks that don't overlap give a zero size, not a negative one, and still count as
            // clipping.
            clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return clipped;
}

}  // namespace engine
