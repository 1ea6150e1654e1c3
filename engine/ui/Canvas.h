#pragma once
// Screen-space canvases. A canvas is the root of a UI tree; its rect is the
// design frame scaled by its CanvasScaler, canvas units have the origin in
// the middle and y up. Root canvases draw over the world in sortingOrder.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";
    int sortingOrder = 0;
    // Canvas units per screen pixel inverse (set by the scaler).
    float scaleFactor = 1;

    void Awake() override;
    bool isRootCanvas() const;
    // Active root canvases, back to front.
    static std::vector<Canvas*> RootCanvasesBackToFront();
    // The canvas a UI object belongs to.
    static Canvas* Of(const GameObject* object);

    // Screen pixels (origin top-left) to canvas units and back.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

    // The design frame the canvases fill (the backend keeps it 1024 x 600).
    static inline Vector2 screenSize{1024, 600};

    // Creates an object with a Canvas, a CanvasScaler and a full-frame rect.
    static Canvas* Create(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr);
};

// Scales a canvas so the reference resolution maps onto the screen; the match
// value blends between fitting the width (0) and the height (1).
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    static constexpr const char* kTypeName = "CanvasScaler";
    Vector2 referenceResolution{1024, 600};
    float matchWidthOrHeight = 0;

    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
    // Sets the canvas's scale factor and rect size.
    void Apply();
    void Awake() override { Apply(); }
};

// Alpha and interaction for a subtree.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    static constexpr const char* kTypeName = "CanvasGroup";
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject* object);
    static bool IsInteractable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

// Clips the drawing of its children (and their raycasts) to its rect.
class RectMask2D : public ComponentOf<RectMask2D> {
public:
    static constexpr const char* kTypeName = "RectMask2D";
    // The intersection of the masks above `object` (canvas units); false when
    // nothing clips it.
    static bool ClipRectFor(const GameObject* object, Rect& clip);
};

}  // namespace engine
