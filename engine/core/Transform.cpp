/*
 * Derives world placement from local placement by walking up the parents on each call; nothing is
 * cached, so the cost grows with depth. Points go through affine maps, while world rotation and
 * scale are combined separately. Rect transforms work out their size from the parent's rect and
 * their anchors, and UpdateLocalPosition turns the anchoring into the localPosition that the point
 * maps use.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A 2D affine map (rotation and scale in the 2x2 part), with z carried apart:
// the game only ever turns about z.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0;
    float tz = 0, sz = 1;

    // Scales, then turns, then moves. At 90 degrees with scale (2, 1) the map is a=0, b=2, c=-1,
    // d=0, so point (1, 0) lands at (0, 2) plus the position.
    static Affine Local(const Transform& t) {
        float r = t.localRotation * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        Affine m;
        m.a = cs * t.localScale.x;
        m.b = sn * t.localScale.x;
        m.c = -sn * t.localScale.y;
        m.d = cs * t.localScale.y;
        m.tx = t.localPosition.x;
        m.ty = t.localPosition.y;
        m.tz = t.localPosition.z;
        m.sz = t.localScale.z;
        return m;
    }
    // The right-hand map is applied first, so a parent stands to the left of its child.
    Affine operator*(const Affine& o) const {
        Affine m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.tz = tz + sz * o.tz;
        m.sz = sz * o.sz;
        return m;
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + sz * p.z}; }
    Vector3 ApplyInverse(Vector3 p) const {
        float det = a * d - b * c;
        // A zero x or y scale cannot be undone, so the result is the origin. A zero z scale only
        // zeroes z.
        if (det == 0) return {0, 0, 0};
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det, sz == 0 ? 0 : (p.z - tz) / sz};
    }
};

Affine WorldOf(const Transform* t) {
    Affine m = Affine::Local(*t);
    for (const Transform* p = t->parent(); p; p = p->parent()) m = Affine::Local(*p) * m;
    return m;
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* o = gameObject();
    return o && o->parent() ? o->parent()->transform() : nullptr;
}

int Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject() ? gameObject()->Find(path) : nullptr;
    return c ? c->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (gameObject()) gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// localPosition is already in the parent's space, so only the parent's map is applied, not this
// transform's own.
Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? WorldOf(p).Apply(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? WorldOf(p).ApplyInverse(world) : world;
}

float Transform::rotation() const {
    float r = localRotation;
    for (const Transform* p = parent(); p; p = p->parent()) r += p->localRotation;
    return r;
}

// The result is not wrapped: a world angle of 90 under a parent at 350 is stored as -260.
void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldOf(this).Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldOf(this).ApplyInverse(world); }

// Without a RectTransform parent the frame is centred on 0: a 1024 x 600 root runs from (-512,
// -300).
Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {-rootSize.x / 2, -rootSize.y / 2, rootSize.x, rootSize.y};
}

// Anchors take a share of the parent and sizeDelta adds to it. With parent width 1024, anchors
// 0.25 to 0.75 and sizeDelta -20, the width is 512 - 20 = 492, and a pivot of 0.5 puts the left
// edge at -246. With equal anchors sizeDelta is the size itself.
Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

// Overwrites x and y, so a position set directly lasts only until the next call; z is kept. With
// both anchors at 0, a parent edge at -512 and an anchored x of 60, x becomes -452.
void RectTransform::UpdateLocalPosition() {
    Rect pr = ParentRect();
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    localPosition.x = pr.x + pr.width * ax + anchoredPosition.x;
    localPosition.y = pr.y + pr.height * ay + anchoredPosition.y;
}

// Although const, this writes localPosition on this transform and on the RectTransforms above it.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    // Bring the chain up to date from the top, so the answer is right even
    // before the frame's layout step ran.
    std::vector<RectTransform*> chain;
    for (Transform* t = const_cast<RectTransform*>(this); t; t = t->parent())
        if (auto* rt = dynamic_cast<RectTransform*>(t)) chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->UpdateLocalPosition();
    Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

// The upright box around the corners, so a turned rect reports more than its own size: 100 x 100
// at 45 degrees gives about 141 x 141.
Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Solves the size formula of rect() for sizeDelta: size 800 in a parent 1024 wide with anchors 0
// to 1 gives -224. The position fields are not touched.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect pr = ParentRect();
    if (horizontal)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

// The anchors carry the size, so the rect follows later changes of the parent. localPosition
// changes only at the next UpdateLocalPosition.
void RectTransform::FillParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace engine
