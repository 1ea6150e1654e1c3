#pragma once
// The one shared tooltip (a small panel with a title, a text and an arrow
// pointing at a spot) and the pool of floating reward texts ("+100" rising
// where something was gained). Both live on the top-layer canvas and survive
// scene changes. Positions are world positions: 1 world unit is 100 canvas
// units, so the 1024 x 600 frame is 10.24 x 6 units.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenId.h"
#include "ui/tooltips/TooltipArrow.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class GotSomethingTextPool;

// What the tooltips need from the rest of the game; Core fills it in. Left
// empty, the tooltip still works, its fades just do not survive a scene
// change.
struct TooltipServices {
    // Core.globalTweens: the ids a scene change spares.
    std::vector<engine::TweenId>* globalTweens = nullptr;
};

class TooltipManager : public engine::ComponentOf<TooltipManager> {
public:
    static constexpr const char* kTypeName = "TooltipManager";
    static constexpr const char* kTweenId = "tooltip";

    TooltipManager();
    TooltipManager(const TooltipManager&) = delete;
    TooltipManager& operator=(const TooltipManager&) = delete;
    ~TooltipManager() override;

    // The manager most recently created; Core.tooltipManager is the same.
    static TooltipManager* Instance();

    // Builds the pool and the tooltip panel as the first children of the
    // top-layer canvas. Runs by itself before the first frame (under the
    // object named "Top Layer Canvas", or this object when there is none);
    // Core calls it right after adding the manager to choose the canvas.
    void Init(engine::GameObject* topLayerCanvas);

    TooltipServices services;

    engine::Handle<engine::GameObject> tooltipWidget;
    engine::Handle<engine::RectTransform> tooltipRectTransform;
    engine::Handle<engine::RectTransform> tooltipArrowRectTransform;
    engine::Handle<engine::RectTransform> tooltipDescRectTransform;
    engine::Handle<engine::Text> tooltipTitle;
    engine::Handle<engine::Text> tooltipDescription;
    engine::Handle<engine::CanvasGroup> tooltipCG;
    int totalGotSomethingTextVisible = 0;

    void ShowTooltip(const std::string& title = "", const std::string& desc = "", engine::Vector2 position = {},
                     TooltipArrow tooltipArrow = TooltipArrow::AUTO, float width = 200, float tooltipOffset = 0.5f,
                     float tooltipDuration = 4, TooltipTheme theme = TooltipTheme::White);
    void HideTooltipImmediately();
    bool IsShowing() const;

    void ShowGotSomethingText(const std::string& text, engine::Vector2 position = {},
                              engine::Color color = engine::Color::Clear(), int fontSize = 24,
                              float showDuration = 2);

    GotSomethingTextPool* textPool() const { return pool.get(); }
    // The arrow the last ShowTooltip used (AUTO resolved).
    TooltipArrow lastArrow() const { return shownArrow; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureBuilt();
    void ApplyTheme(TooltipTheme theme);
    void KeepTooltipFadesAcrossScenes();

    engine::Handle<engine::GameObject> topLayerCanvas;
    std::unique_ptr<GotSomethingTextPool> pool;
    TooltipArrow shownArrow = TooltipArrow::AUTO;
    bool built = false;
};
