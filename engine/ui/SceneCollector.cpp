/*
 * Turns the live scene into one flat list of draw items in paint order. World objects are
 * projected through the main camera, given a sort key and sorted back to front; each root canvas
 * is then walked depth first and appended, so UI lies over the world. Screen y runs downwards
 * while world and canvas y run upwards, which is why tops and bottoms swap in the conversions.
 * VisibleTexts runs the same collection and filters the result.
 */
#include "engine/ui/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/art/SpriteProvider.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The sequence number is the order of collection and settles ties between equal keys.
struct WorldEntry {
    SortKey key;
    std::size_t sequence;
    DrawItem item;
};

// Call this once the item's box, pivot and own grayscale are set: the clip trims the first two,
// and grayscale keeps the stronger of the two values.
void ApplyEffect(const GameObject* o, DrawItem& item) {
    auto* e = o->GetComponent<SpriteEffect>();
    if (!e || !e->enabled()) return;
    item.overlay = e->overlayColor;
    item.grayscale = std::max(item.grayscale, e->grayscale);
    item.circleFade = e->circleFade;
    item.shimmerPosition = e->shimmerPosition;
    item.shimmerStrength = e->shimmerStrength;
    item.shimmerWidth = e->shimmerWidth;
    // Clipping narrows both the box and the part of the sprite.
    Rect c = e->clip;
    // The clip is in fractions of the box measured from the bottom, while dst and uv start at the
    // top. A clip of {0, 0, 1, 0.25} on a box 80 high moves its top down by 60, leaves a height of
    // 20 and gives uv {0, 0.75, 1, 0.25}. The pivot is relative to the box, so it shifts by the
    // opposite amount and the point of rotation stays put on screen.
    if (c != Rect{0, 0, 1, 1}) {
        float x0 = Mathf::Clamp01(c.x), x1 = Mathf::Clamp01(c.xMax());
        float y0 = Mathf::Clamp01(c.y), y1 = Mathf::Clamp01(c.yMax());
        Rect d = item.dst;
        item.dst = {d.x + d.width * x0, d.y + d.height * (1 - y1), d.width * (x1 - x0), d.height * (y1 - y0)};
        item.pivot = {item.pivot.x - d.width * x0, item.pivot.y - d.height * (1 - y1)};
        item.uv = {x0, 1 - y1, x1 - x0, y1 - y0};
    }
}

// A box of `size` world units around `position` with its pivot, on screen.
DrawItem WorldQuad(const Camera& cam, Vector3 position, Vector2 size, Vector2 pivot, float rotation) {
    // The pivot counts from the bottom left in world terms and from the top left in the item. With
    // 50 pixels per unit, a 2 by 1 box with pivot (0.5, 0) at screen point (300, 200) becomes dst
    // {250, 150, 100, 50} with pivot {50, 50}.
    float ppu = cam.PixelsPerUnit();
    Vector2 at = cam.WorldToScreenPoint(position);
    float w = std::fabs(size.x) * ppu, h = std::fabs(size.y) * ppu;
    DrawItem item;
    item.dst = {at.x - w * pivot.x, at.y - h * (1 - pivot.y), w, h};
    item.pivot = {w * pivot.x, h * (1 - pivot.y)};
    // Flipping the y axis reverses the sense of rotation. A negative size becomes a flip flag,
    // because the box itself is kept positive.
    item.rotation = -rotation;
    item.flipX = size.x < 0;
    item.flipY = size.y < 0;
    return item;
}

bool Visible(const Camera& cam, const Rect& dst) {
    // Generous: rotated boxes may reach further than their unrotated box.
    float pad = std::max(dst.width, dst.height);
    // Tested against a fixed 1024 by 600 area. A 200 by 50 box is dropped only when it lies more
    // than 200 beyond an edge.
    return dst.xMax() + pad >= 0 && dst.x - pad <= 1024 && dst.yMax() + pad >= 0 && dst.y - pad <= 600 && (void(cam), true);
}

// The search starts at the object itself, so a canvas on the same object counts too.
bool UnderCanvas(const GameObject* o) {
    for (const GameObject* p = o; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}

void ApplyMask(const Camera& cam, const SpriteRenderer& r, const std::vector<SpriteMask*>& masks, DrawItem& item) {
    if (r.maskInteraction != SpriteMaskInteraction::VisibleInsideMask) return;
    // The first mask that affects the renderer decides the clip; further masks are not combined
    // with it.
    for (SpriteMask* m : masks) {
        if (!m->Affects(r)) continue;
        Rect b = m->Bounds();
        // World top left and bottom right become the clip's origin and far corner on screen.
        Vector2 a = cam.WorldToScreenPoint({b.x, b.yMax(), 0});
        Vector2 z = cam.WorldToScreenPoint({b.xMax(), b.y, 0});
        item.clipped = true;
        item.clip = {a.x, a.y, z.x - a.x, z.y - a.y};
        return;
    }
    // Inside no mask: nothing shows.
    item.clipped = true;
    // An empty clip hides the item while it still takes its place in the list.
    item.clip = {0, 0, 0, 0};
}

void CollectWorld(DrawList& out) {
    Camera* cam = Camera::main();
    // Without a main camera there is no projection, so only the canvases are drawn.
    if (!cam) return;
    std::vector<WorldEntry> entries;
    std::size_t seq = 0;
    auto masks = GameObject::FindObjectsOfType<SpriteMask>();
    std::erase_if(masks, [](SpriteMask* m) { return !m->isActiveAndEnabled(); });
    for (auto* r : GameObject::FindObjectsOfType<SpriteRenderer>()) {
        if (!r->enabled() || r->sprite.IsNull() || r->color.a <= 0) continue;
        // Masking with 31 keeps the shift inside the 32 bits of the culling mask.
        if (!(cam->cullingMask & (1u << (r->gameObject()->layer & 31)))) continue;
        Transform* t = r->transform();
        Vector3 scale = t->lossyScale();
        Vector2 size = r->LocalSize();
        DrawItem item = WorldQuad(*cam, t->position(), {size.x * scale.x, size.y * scale.y}, r->pivot, t->rotation());
        if (!Visible(*cam, item.dst)) continue;
        item.kind = r->drawMode == SpriteDrawMode::Sliced ? DrawItem::Kind::Sliced : DrawItem::Kind::Sprite;
        item.sprite = r->sprite.name;
        item.color = r->color;
        // WorldQuad has already set the flip from a negative scale; xor makes a mirrored scale and
        // a flipped renderer cancel out.
        item.flipX ^= r->flipX;
        item.flipY ^= r->flipY;
        item.sliceScale = cam->PixelsPerUnit() / Sprite::kPixelsPerUnit;
        ApplyEffect(r->gameObject(), item);
        ApplyMask(*cam, *r, masks, item);
        entries.push_back({r->GetSortKey(), seq++, std::move(item)});
    }
    for (auto* ps : GameObject::FindObjectsOfType<ParticleSystem>()) {
        // Particles under a canvas are left to CollectUi; taking them here as well would draw them
        // twice.
        if (!ps->enabled() || UnderCanvas(ps->gameObject())) continue;
        // One key serves the whole system, so its particles keep their list order and nothing with
        // a different key can land between them.
        SortKey key{SortingLayers::IndexOf(ps->sortingLayerName), ps->sortingOrder, ps->transform()->position().z};
        for (auto& p : ps->Particles()) {
            float s = ps->SizeOf(p);
            DrawItem item = WorldQuad(*cam, {p.position.x, p.position.y, 0}, {s, s}, {0.5f, 0.5f}, p.rotation);
            item.sprite = ps->sprite.name;
            item.color = ps->ColorOf(p);
            entries.push_back({key, seq++, std::move(item)});
        }
    }
    for (auto* sk : GameObject::FindObjectsOfType<SkeletonAnimation>()) {
        if (!sk->enabled()) continue;
        Transform* t = sk->transform();
        SortKey key{SortingLayers::IndexOf(sk->sortingLayerName), sk->sortingOrder, t->position().z};
        Vector3 objScale = t->lossyScale();
        for (auto& posed : sk->Pose()) {
            // A part with no width of its own falls back to its sprite's natural size.
            Vector2 size = posed.size.x > 0 ? posed.size : Sprite(posed.sprite).WorldSize();
            Vector3 world = t->TransformPoint({posed.position.x, posed.position.y, 0});
            Vector2 scaled{size.x * posed.scale.x * objScale.x, size.y * posed.scale.y * objScale.y};
            // The object's rotation and the part's own add up. The parts share the skeleton's key,
            // so pose order is their paint order.
            DrawItem item = WorldQuad(*cam, world, scaled, {0.5f, 0.5f}, t->rotation() + posed.rotation);
            item.sprite = posed.sprite;
            item.color = sk->color;
            entries.push_back({key, seq++, std::move(item)});
        }
    }
    // An entry goes first when the other is in front of it, which yields back to front. Equal keys
    // fall back to the sequence number, so overlapping objects do not swap places from one sort to
    // the next.
    std::stable_sort(entries.begin(), entries.end(), [](const WorldEntry& a, const WorldEntry& b) {
        if (b.key.InFrontOf(a.key)) return true;
        if (a.key.InFrontOf(b.key)) return false;
        return a.sequence < b.sequence;
    });
    for (auto& e : entries) out.push_back(std::move(e.item));
}

// Borrowed pointers for the walk of one root canvas; objects below it, nested canvases included,
// use that root's scale factor.
struct UiContext {
    const Canvas* canvas;
    DrawList* out;
};

// The screen box of a rect transform's local rect `r` (unrotated) and its
// rotation.
DrawItem UiQuad(const UiContext& ctx, const RectTransform& rt, Rect r) {
    Vector3 bl = rt.TransformPoint({r.x, r.y, 0});
    Vector3 tl = rt.TransformPoint({r.x, r.yMax(), 0});
    Vector3 br = rt.TransformPoint({r.xMax(), r.y, 0});
    // Measuring between transformed corners includes the scale of all parents and is unaffected by
    // rotation. A rect 100 wide under a scale of 2 with scaleFactor 1.5 gives 300.
    float w = Vector2::Distance(bl.XY(), br.XY()) * ctx.canvas->scaleFactor;
    float h = Vector2::Distance(bl.XY(), tl.XY()) * ctx.canvas->scaleFactor;
    // The centre is transformed with the rotation already applied, so turning the box about its
    // own middle puts it in the right place wherever the rect's pivot is.
    Vector3 centre = rt.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    Vector2 c = ctx.canvas->CanvasToScreen(centre.XY());
    DrawItem item;
    item.dst = {c.x - w / 2, c.y - h / 2, w, h};
    item.pivot = {w / 2, h / 2};
    item.rotation = -rt.rotation();
    Vector3 s = rt.lossyScale();
    item.flipX = s.x < 0;
    item.flipY = s.y < 0;
    return item;
}

void SetClip(const UiContext& ctx, const GameObject* o, DrawItem& item) {
    Rect clip;
    // No clip rect means the item stays unclipped.
    if (!RectMask2D::ClipRectFor(o, clip)) return;
    Vector2 a = ctx.canvas->CanvasToScreen({clip.x, clip.yMax()});
    Vector2 b = ctx.canvas->CanvasToScreen({clip.xMax(), clip.y});
    item.clipped = true;
    item.clip = {a.x, a.y, b.x - a.x, b.y - a.y};
}

void CollectImage(const UiContext& ctx, const Image& image) {
    auto* rt = image.rectTransform();
    if (!rt) return;
    Color color = image.EffectiveColor();
    if (color.a <= 0 || image.sprite.IsNull()) {
        // An image without a sprite is still drawn, as a plain rectangle in its colour, unless it
        // is fully transparent.
        if (color.a > 0 && image.sprite.IsNull()) {
            DrawItem item = UiQuad(ctx, *rt, image.DrawRect());
            item.kind = DrawItem::Kind::SolidRect;
            item.color = color;
            SetClip(ctx, image.gameObject(), item);
            ctx.out->push_back(std::move(item));
        }
        return;
    }
    Rect r = image.DrawRect();
    DrawItem item;
    // Linear fills cut the box and the uv together, so the sprite is revealed and not squeezed. At
    // 0.25, a vertical fill from origin 0 keeps the bottom quarter with uv {0, 0.75, 1, 0.25}; a
    // horizontal one from origin 1 keeps the right quarter with uv {0.75, 0, 0.25, 1}.
    if (image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Radial360) {
        float f = Mathf::Clamp01(image.fillAmount);
        if (f <= 0) return;
        bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
        Rect part = r;
        Rect uv{0, 0, 1, 1};
        if (horizontal) {
            part.width = r.width * f;
            if (image.fillOrigin == 1) part.x = r.xMax() - part.width;
            uv = {image.fillOrigin == 1 ? 1 - f : 0, 0, f, 1};
        } else {
            part.height = r.height * f;
            if (image.fillOrigin == 1) part.y = r.yMax() - part.height;
            uv = {0, image.fillOrigin == 1 ? 0 : 1 - f, 1, f};
        }
        item = UiQuad(ctx, *rt, part);
        item.uv = uv;
        item.kind = DrawItem::Kind::Sprite;
    } else {
        item = UiQuad(ctx, *rt, r);
        if (image.type == Image::Type::Sliced) item.kind = DrawItem::Kind::Sliced;
        // A radial fill keeps the full box and passes the amount, origin and direction on to the
        // painter.
        if (image.type == Image::Type::Filled) {
            item.kind = DrawItem::Kind::RadialFill;
            item.fillAmount = Mathf::Clamp01(image.fillAmount);
            item.fillOrigin = image.fillOrigin;
            item.fillClockwise = image.fillClockwise;
        }
    }
    item.sprite = image.sprite.name;
    item.color = color;
    item.grayscale = image.grayscale;
    item.sliceScale = ctx.canvas->scaleFactor;
    // Runs after the image's own grayscale is stored, because the effect takes the maximum of
    // both.
    ApplyEffect(image.gameObject(), item);
    SetClip(ctx, image.gameObject(), item);
    ctx.out->push_back(std::move(item));
}

void CollectText(const UiContext& ctx, const Text& text) {
    auto* rt = text.rectTransform();
    if (!rt || text.text.empty()) return;
    Color color = text.EffectiveColor();
    if (color.a <= 0) return;
    DrawItem item = UiQuad(ctx, *rt, rt->rect());
    item.kind = DrawItem::Kind::Text;
    // Laid out now, so the cost is the same with any painter.
    item.text = text.DrawData();
    item.color = color;
    item.grayscale = text.grayscale;
    SetClip(ctx, text.gameObject(), item);
    ctx.out->push_back(std::move(item));
}

void CollectUiParticles(const UiContext& ctx, const ParticleSystem& ps) {
    auto* t = ps.transform();
    for (auto& p : ps.Particles()) {
        float s = ps.SizeOf(p) * ctx.canvas->scaleFactor;
        Vector3 at = t->TransformPoint({p.position.x, p.position.y, 0});
        Vector2 c = ctx.canvas->CanvasToScreen(at.XY());
        DrawItem item;
        item.dst = {c.x - s / 2, c.y - s / 2, s, s};
        item.pivot = {s / 2, s / 2};
        item.rotation = -p.rotation;
        item.sprite = ps.sprite.name;
        item.color = ps.ColorOf(p);
        // The group's alpha is multiplied in here, since ColorOf is given only the particle.
        item.color.a *= CanvasGroup::EffectiveAlpha(ps.gameObject());
        SetClip(ctx, ps.gameObject(), item);
        ctx.out->push_back(std::move(item));
    }
}

// Depth-first walk: an object's own components come before its children, so children paint over
// parents and later siblings over earlier ones.
void CollectUi(const UiContext& ctx, const GameObject* o) {
    if (!o->activeSelf()) return;
    // A fully faded group ends the walk for its whole subtree, as an inactive object does.
    if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && g->alpha <= 0) return;
    for (auto& c : o->AllComponents()) {
        // Components already marked for destruction are not drawn, even if they still sit in the
        // list.
        if (!c->enabled() || c->engineState().destroyRequested) continue;
        if (auto* image = ComponentCast<const Image>(c.get())) CollectImage(ctx, *image);
        else if (auto* text = ComponentCast<const Text>(c.get())) CollectText(ctx, *text);
        else if (auto* ps = ComponentCast<const ParticleSystem>(c.get())) CollectUiParticles(ctx, *ps);
    }
    for (auto& child : o->Children()) CollectUi(ctx, child.get());
}

}  // namespace

Color SceneCollector::Background() {
    if (Camera* cam = Camera::main()) return cam->backgroundColor;
    return Color::RGBA8(40, 44, 52);
}

void SceneCollector::Collect(DrawList& out) {
    // The caller's list is replaced, not appended to, so one list can be reused from frame to
    // frame.
    out.clear();
    CollectWorld(out);
    for (Canvas* canvas : Canvas::RootCanvasesBackToFront()) {
        UiContext ctx{canvas, &out};
        CollectUi(ctx, canvas->gameObject());
    }
}

std::vector<std::string> SceneCollector::VisibleTexts() {
    // This does a full collection, so its cost is that of gathering a frame.
    DrawList list;
    Collect(list);
    const Rect screen{0, 0, RectTransform::rootSize.x, RectTransform::rootSize.y};
    std::vector<std::string> out;
    for (const DrawItem& item : list) {
        // The test uses the text's whole unrotated box, not its glyphs: a box that is partly on
        // screen counts, even if the letters lie outside.
        if (item.kind != DrawItem::Kind::Text || !item.text || !item.dst.Overlaps(screen)) continue;
        if (item.clipped && !item.dst.Overlaps(item.clip)) continue;
        out.push_back(item.text->settings.richText ? StripRichText(item.text->text) : item.text->text);
    }
    return out;
}

}  // namespace engine
