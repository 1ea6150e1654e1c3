#pragma once
// Placement of a game object. The hierarchy itself lives on GameObject; the
// transform holds the local placement and derives the world one from the
// parents. Rotation is about z only, in degrees, and is not wrapped, so a
// tween can turn an object past 360.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public ComponentOf<Transform> {
public:
    static constexpr const char* kTypeName = "Transform";

    Vector3 localPosition;
    float localRotation = 0;  // degrees about z
    Vector3 localScale = Vector3::One();

    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // world z rotation
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { localPosition += delta; }

    virtual bool IsRectTransform() const { return false; }
};

// Placement inside a parent rectangle, for UI. Anchors and pivot are in the
// parent's normalised space; the rect is in local units, the pivot at 0.
class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    static constexpr const char* kTypeName = "RectTransform";

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    bool IsRectTransform() const override { return true; }

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The rectangle of the parent this one is anchored in; a parent without a
    // rect transform (a canvas root) counts as the design frame.
    Rect ParentRect() const;
    // Corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    Rect WorldRect() const;

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Stretch to fill the parent.
    void FillParent();

    // Keeps localPosition in step with the anchors; called when the parent
    // rect or the anchoring changes (and by the UI layout each frame).
    void UpdateLocalPosition();

    // The rect the top of the hierarchy anchors in (the canvas size); set by
    // the canvas scaler, 1024 x 600 by default.
    static inline Vector2 rootSize{1024, 600};
};

}  // namespace engine
