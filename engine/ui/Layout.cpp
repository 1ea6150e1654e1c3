/*
 * Computes layout sizes from the leaves up and places rects from the root down, one axis at a
 * time. ForceRebuildLayoutImmediate drives it: CalculateInputs has each active group gather its
 * children's needs into minSize, preferredSize and flexibleSize, then ApplyLayout fits and places.
 * LayoutUtility links the levels, as a parent reads a nested group's stored sizes through it.
 * Those sizes are current for an axis only after its input pass, so SetLayout has to come after
 * CalculateLayoutInput has run on the subtree.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// The conditional yields a reference to the chosen member, so the assignment writes into v itself.
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

LayoutGroup* GroupOf(const GameObject* o) {
    for (auto* g : o->GetComponents<LayoutGroup>())
        if (g->enabled()) return g;
    return nullptr;
}

const LayoutElement* ElementOf(const GameObject* o) {
    auto* e = o->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
}  // namespace

// An enabled LayoutElement wins if its value is 0 or more; a negative value means unset and falls
// through to the object's own group, then to 0.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    const GameObject* o = rect->gameObject();
    if (auto* e = ElementOf(o)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    if (auto* g = GroupOf(o)) return g->minSize[axis];
    return 0;
}

// The result never drops below the minimum size. A set element value hides the group and the
// graphics, and a group hides the graphics; otherwise the largest preferred size among the enabled
// graphics counts.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const GameObject* o = rect->gameObject();
    float result = GetMinSize(rect, axis);
    if (auto* e = ElementOf(o)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return std::max(result, v);
    }
    if (auto* g = GroupOf(o)) return std::max(result, g->preferredSize[axis]);
    for (auto* graphic : o->GetComponents<Graphic>())
        if (graphic->enabled()) result = std::max(result, Axis(graphic->PreferredSize(), axis));
    return result;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    const GameObject* o = rect->gameObject();
    if (auto* e = ElementOf(o)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    if (auto* g = GroupOf(o)) return g->flexibleSize[axis];
    return 0;
}

// Keeps hierarchy order, which is the placing order. Both passes use this list, so an inactive or
// ignored child takes neither space nor a spacing gap.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->Children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->rectTransform();
        if (!rt) continue;
        if (auto* e = ElementOf(child.get()); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor's order, three columns per row: LowerCenter is 7, so 7 % 3 = 1 gives
    // 0.5 across and 7 / 3 = 2 gives 1 down.
    int a = int(childAlignment);
    if (axis == 0) return float(a % 3) * 0.5f;
    return float(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
}

// Overwrites the child's anchors, size and position on this axis. The pivot term turns an edge
// into a pivot position: at pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    // Children are anchored at the parent's top-left; pos runs right (x) or
    // down (y) from there.
    SetAxis(child->anchorMin, axis, axis == 0 ? 0.0f : 1.0f);
    SetAxis(child->anchorMax, axis, axis == 0 ? 0.0f : 1.0f);
    SetAxis(child->sizeDelta, axis, size);
    float pivot = Axis(child->pivot, axis);
    if (axis == 0) child->anchoredPosition.x = pos + size * pivot;
    else child->anchoredPosition.y = -pos - size * (1 - pivot);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    // True when the axis is the one the children are lined up on: sizes add up along it, while
    // across it the largest child decides.
    bool along = (axis == 1) == IsVertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    auto children = LayoutChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        // A child whose size is not controlled reports its current rect as both minimum and
        // preferred, with no flexibility, so the group adapts to it.
        float mn = control ? LayoutUtility::GetMinSize(c, axis) : Axis(c->rect().size(), axis);
        float pref = control ? LayoutUtility::GetPreferredSize(c, axis) : Axis(c->rect().size(), axis);
        float flex = control ? LayoutUtility::GetFlexibleSize(c, axis) : 0;
        if (along) {
            float gap = i > 0 ? spacing : 0;
            totalMin += mn + gap;
            totalPref += pref + gap;
            totalFlex += flex;
        } else {
            totalMin = std::max(totalMin, mn);
            totalPref = std::max(totalPref, pref);
            totalFlex = std::max(totalFlex, flex);
        }
    }
    minSize[axis] = totalMin + pad;
    preferredSize[axis] = std::max(totalMin, totalPref) + pad;
    flexibleSize[axis] = totalFlex;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    auto* self = gameObject()->rectTransform();
    if (!self) return;
    bool along = (axis == 1) == IsVertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float start = axis == 0 ? padding.left : padding.top;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float available = Axis(self->rect().size(), axis) - pad;
    float align = AlignmentOnAxis(axis);
    auto children = LayoutChildren();
    if (!along) {
        for (RectTransform* c : children) {
            float size = control ? LayoutUtility::GetPreferredSize(c, axis) : Axis(c->rect().size(), axis);
            // Across the line, a controlled child fills the available space if expansion is on or
            // it is flexible; otherwise it keeps its preferred size and is aligned.
            if (control && (expand || LayoutUtility::GetFlexibleSize(c, axis) > 0)) size = available;
            if (control) size = std::max(size, LayoutUtility::GetMinSize(c, axis));
            float pos = start + (available - size) * align;
            SetChildAlongAxis(c, axis, pos, size);
        }
        return;
    }
    std::vector<float> sizes, flex;
    float used = 0, totalFlex = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        float size = control ? LayoutUtility::GetPreferredSize(c, axis) : Axis(c->rect().size(), axis);
        float f = control ? LayoutUtility::GetFlexibleSize(c, axis) : 0;
        // Forced expansion gives every child a weight of at least 1, so those without flexibility
        // share the extra space too.
        if (expand) f = std::max(f, 1.0f);
        sizes.push_back(size);
        flex.push_back(f);
        used += size + (i > 0 ? spacing : 0);
        totalFlex += f;
    }
    float extra = available - used;
    float pos = start;
    // Extra space is shared by weight: 150 over sizes 100 and 50 with weights 1 and 2 gives 150
    // and 150. Without extra space the sizes stay as they are, and the children may run past the
    // end.
    if (extra > 0 && control && totalFlex > 0) {
        for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] += extra * flex[i] / totalFlex;
    } else if (extra > 0 && expand && !control && children.size() > 0) {
        // Not controlling sizes: spread the children over the space instead.
        float gap = extra / float(children.size());
        // Half a gap goes before the first child and half remains after the last: 60 extra over
        // three children gives gaps of 20 and a start 10 further in.
        pos += gap / 2;
        for (std::size_t i = 0; i < children.size(); ++i) {
            SetChildAlongAxis(children[i], axis, pos, sizes[i]);
            pos += sizes[i] + spacing + gap;
        }
        return;
    } else if (extra > 0) {
        // With nothing to stretch or spread, the children move as one block according to the
        // alignment.
        pos += extra * align;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, pos, sizes[i]);
        pos += sizes[i] + spacing;
    }
}

// Returns at least 1, so callers can divide by it. A fixed row count rounds up: 7 children in 3
// rows need 3 columns.
int GridLayoutGroup::Columns(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount)
        return std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    float inner = width - padding.left - padding.right;
    // One spacing is added because the last column has no gap after it: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small addend keeps float rounding from losing an
    // exact fit.
    return std::max(1, int(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = int(LayoutChildren().size());
    auto* self = gameObject()->rectTransform();
    if (axis == 0) {
        // The final width is not known in this pass, so a flexible grid asks for a roughly square
        // shape: 10 children prefer 4 columns. Its minimum is a single cell, as it can wrap.
        int cols = constraint == Constraint::Flexible ? std::max(1, (int)std::ceil(std::sqrt(float(count))))
                                                      : Columns(0, count);
        cols = std::min(cols, std::max(1, count));
        float pad = padding.left + padding.right;
        minSize[0] = (constraint == Constraint::Flexible ? cellSize.x : cellSize.x * float(cols) + spacing.x * float(cols - 1)) + pad;
        preferredSize[0] = cellSize.x * float(cols) + spacing.x * float(std::max(0, cols - 1)) + pad;
    } else {
        // The width pass is complete by now, so the real width decides the wrapping and with it
        // the height.
        int cols = Columns(self ? self->rect().width : 0, count);
        int rows = count == 0 ? 0 : (count + cols - 1) / cols;
        float h = cellSize.y * float(rows) + spacing.y * float(std::max(0, rows - 1)) + padding.top + padding.bottom;
        minSize[1] = preferredSize[1] = h;
    }
    flexibleSize[axis] = 0;
}

void GridLayoutGroup::SetLayout(int axis) {
    auto* self = gameObject()->rectTransform();
    if (!self) return;
    auto children = LayoutChildren();
    int count = int(children.size());
    int cols = Columns(self->rect().width, count);
    int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    // An underfilled single row is aligned by the columns it really uses; a short last row of
    // several stays on the grid's columns.
    int usedCols = std::min(cols, count);
    float blockW = cellSize.x * float(usedCols) + spacing.x * float(std::max(0, usedCols - 1));
    float blockH = cellSize.y * float(rows) + spacing.y * float(std::max(0, rows - 1));
    float availW = self->rect().width - padding.left - padding.right;
    float availH = self->rect().height - padding.top - padding.bottom;
    float startX = padding.left + (availW - blockW) * AlignmentOnAxis(0);
    float startY = padding.top + (availH - blockH) * AlignmentOnAxis(1);
    for (int i = 0; i < count; ++i) {
        int col = i % cols, row = i / cols;
        if (axis == 0) SetChildAlongAxis(children[std::size_t(i)], 0, startX + float(col) * (cellSize.x + spacing.x), cellSize.x);
        else SetChildAlongAxis(children[std::size_t(i)], 1, startY + float(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

void ContentSizeFitter::Apply(int axis) {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

namespace {
// Children come before their own group, because the group reads the sizes they have just stored.
void CalculateInputs(GameObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    for (auto& child : o->Children()) CalculateInputs(child.get(), axis);
    if (auto* g = GroupOf(o)) g->CalculateLayoutInput(axis);
}

// The opposite order to the input pass: the fitter sets this object's size before its group
// divides it, and children follow once their parent has sized them.
void ApplyLayout(GameObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    if (auto* f = o->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply(axis);
    if (auto* g = GroupOf(o)) g->SetLayout(axis);
    for (auto& child : o->Children()) ApplyLayout(child.get(), axis);
}

void UpdatePlacements(GameObject* o) {
    if (auto* rt = o->rectTransform()) rt->UpdateLocalPosition();
    for (auto& child : o->Children())
        if (child->activeSelf()) UpdatePlacements(child.get());
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    GameObject* o = root->gameObject();
    UpdatePlacements(o);
    // Widths first: a wrapping text's height depends on the width it got.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(o, axis);
        ApplyLayout(o, axis);
        // Local positions are brought in line with the new anchors and sizes before the next axis
        // is measured.
        UpdatePlacements(o);
    }
}

void LayoutRebuilder::RebuildAllCanvases() {
    for (Canvas* canvas : Canvas::RootCanvasesBackToFront()) {
        if (auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>()) scaler->Apply();
        // A canvas object without a rect transform passes null here, which the rebuild ignores.
        ForceRebuildLayoutImmediate(canvas->gameObject()->rectTransform());
    }
}

}  // namespace engine
