#pragma once
// Automatic layout: horizontal, vertical and grid groups place their
// children; content size fitters size an object to what it holds; layout
// elements override a child's sizes. The UI rebuilds every canvas each frame
// (late), and ForceRebuildLayoutImmediate does it now for code that needs the
// sizes straight after building a list.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public ComponentOf<LayoutElement> {
public:
    static constexpr const char* kTypeName = "LayoutElement";
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Sizes computed by the last input pass (axis 0 width, 1 height).
    float minSize[2] = {0, 0};
    float preferredSize[2] = {0, 0};
    float flexibleSize[2] = {0, 0};

    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child along one axis: pos from the parent's top (y) or left (x).
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    float AlignmentOnAxis(int axis) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    virtual bool IsVertical() const = 0;
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    static constexpr const char* kTypeName = "HorizontalLayoutGroup";

protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    static constexpr const char* kTypeName = "VerticalLayoutGroup";

protected:
    bool IsVertical() const override { return true; }
};

class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    static constexpr const char* kTypeName = "GridLayoutGroup";
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    int Columns(float width, int count) const;
};

class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    static constexpr const char* kTypeName = "ContentSizeFitter";
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Apply(int axis);
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

class LayoutRebuilder {
public:
    // Lays out the subtree under `root` now (both axes).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Every active root canvas: scalers, then layout, then placements.
    static void RebuildAllCanvases();
};

}  // namespace engine
