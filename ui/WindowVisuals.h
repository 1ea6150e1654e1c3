#pragma once
// The drawn parts of the window stack, kept apart from its logic so the stack
// runs headless. Built with the UI widgets when the engine has them, as bare
// rect objects otherwise.
namespace engine {
class GameObject;
}

namespace WindowVisuals {

// The dark backdrop "Black BG" under `overlayCanvas`: full frame, 80% black,
// catching every tap so nothing behind a window is touched. Made inactive.
engine::GameObject* BuildBackdrop(engine::GameObject* overlayCanvas);

// Whether the buttons of a window respond to taps. A closing window takes
// none, so a second tap cannot run its action again.
void SetTakesTaps(engine::GameObject* window, bool value);

}  // namespace WindowVisuals
