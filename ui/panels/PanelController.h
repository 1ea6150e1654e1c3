#pragma once
// A heads-up panel that slides in from and out to one screen edge (the decor
// scene's button bars, the shop and option panels, counters that appear
// while a reward flies to them, the developer panels).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "ui/panels/PanelSlide.h"

class PanelController : public engine::ComponentOf<PanelController> {
public:
    static constexpr const char* kTypeName = "PanelController";
    using Action = std::function<void()>;
    static constexpr float kSlideSeconds = 0.5f;

    PanelDirection hideDirection = PanelDirection::UP;
    int hideDistance = 200;
    bool startInside = false;
    bool disableOnTweenIn = true;
    bool isGlobal = false;
    bool isTweening = false;
    bool tweenedIn = false;
    bool timeScaleDependent = false;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Vector2 v2Dir;
    engine::Vector2 initialPosition;
    engine::Handle<engine::RectTransform> rectTransform;

    void TweenIn(Action onComplete = {});
    void TweenOut(Action onComplete = {});
    void UpdateButtons();
    // The unit vector of this panel's own hideDirection; the argument is not read.
    engine::Vector2 GetDirectionFromPanelDirection(PanelDirection dir) const;

    void Awake() override;
    void OnDestroy() override;

    PanelController() = default;
    PanelController(const PanelController& o)
        : ComponentOf<PanelController>(o), hideDirection(o.hideDirection), hideDistance(o.hideDistance),
          startInside(o.startInside), disableOnTweenIn(o.disableOnTweenIn), isGlobal(o.isGlobal),
          timeScaleDependent(o.timeScaleDependent) {}

private:
    void EnsureCreated();
    PanelSlideStops Stops();
    // Stops a running slide without its completion, and forgets its place in
    // the global list so an interrupted slide never leaves the panel spared
    // by every later scene change.
    void KillSlide();
    void ListGlobal();
    void UnlistGlobal();
    void SetBlocksRaycasts(bool value);
    void StartSlide(engine::Vector2 to, engine::Ease ease, Action onComplete);

    bool created = false;
    bool listedGlobal = false;
};
