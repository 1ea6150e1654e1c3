/*
 * Sets the scaler's match value from the current screen size and applies it at once; without a
 * scaler nothing happens.
 */
#include "flow/screen/CanvasMatchScreen.h"

#include "flow/screen/GameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void CanvasMatchScreen::UpdateSize() {
    auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->matchWidthOrHeight = ScreenFit::CanvasMatchValue(GameScreen::Size(), invert);
    scaler->Apply();
}
