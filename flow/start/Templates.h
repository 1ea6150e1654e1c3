#pragma once
// The templates start-up instantiates, as builder functions. Boot registers
// them once with RegisterStartTemplates(), which also registers the game's own
// (ManagerRegistry::registerTemplates, game/start/GameTemplates.h); each builder makes a new tree under
// `parent` (null: the active scene's root) and returns its root.
#include "engine/core/GameObject.h"

void RegisterStartTemplates();

// A new object named `name` under `parent` whose rectangle fills the parent.
engine::GameObject* FullFrame(const char* name, engine::GameObject* parent);

// "AllScene/Overlay Canvas": a root canvas with the inactive child
// "Beta Version Text"; start-up makes both persistent canvases from it.
engine::GameObject* BuildOverlayCanvas(engine::GameObject* parent);
engine::GameObject* BuildShimmerEffectTemplate(engine::GameObject* parent);
engine::GameObject* BuildConfettiBlastRainbow(engine::GameObject* parent);
// "AllScene/Localization" (and "_PC"): loads the translation tables and keeps
// the language across starts.
engine::GameObject* BuildLocalization(engine::GameObject* parent);
engine::GameObject* BuildSoundManager(engine::GameObject* parent);
engine::GameObject* BuildLoadingScreen(engine::GameObject* parent);

// The canvas order of the top-layer canvas, above the overlay canvas and
// everything a scene draws.
inline constexpr int OverlayCanvasSortingOrder = 10;
inline constexpr int TopLayerCanvasSortingOrder = 100;
