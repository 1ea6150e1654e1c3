#pragma once
// Hooks the UI and input layers into an engine's frame: pointer events and
// gestures in the input step, the canvases' layout in the late step.
namespace engine {

class Engine;

void InstallPresentation(Engine& engine);
void UninstallPresentation(Engine& engine);

}  // namespace engine
