#pragma once
// The templates start-up instantiates, as builder functions. Boot registers
// them once with RegisterStartTemplates(); each builder makes a new tree under
// `parent` (null: the active scene's root) and returns its root.
#include "engine/core/GameObject.h"

void RegisterStartTemplates();

// "AllScene/Overlay Canvas": a root canvas with the inactive child
// "Beta Version Text"; start-up makes both persistent canvases from it.
engine::GameObject* BuildOverlayCanvas(engine::GameObject* parent);
engine::GameObject* BuildShimmerEffectTemplate(engine::GameObject* parent);
engine::GameObject* BuildConfettiBlastRainbow(engine::GameObject* parent);
// "AllScene/Localization" (and "_PC"): loads the translation tables and keeps
// the language across starts.
engine::GameObject* BuildLocalization(engine::GameObject* parent);
engine::GameObject* BuildSoundManager(engine::GameObject* parent);
engine::GameObject* BuildAchievementTeaser(engine::GameObject* parent);
engine::GameObject* BuildLoadingScreen(engine::GameObject* parent);
engine::GameObject* BuildDebugPanel(engine::GameObject* parent);
engine::GameObject* BuildDialogueManager(engine::GameObject* parent);
engine::GameObject* BuildConsoleMenu(engine::GameObject* parent);

// The canvas order of the top-layer canvas, above the overlay canvas and
// everything a scene draws.
inline constexpr int OverlayCanvasSortingOrder = 10;
inline constexpr int TopLayerCanvasSortingOrder = 100;
