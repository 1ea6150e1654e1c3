/*
 * Forwards the frame's tween update and the clear call straight to Tweens.
 */
#include "engine/core/TweenStep.h"

#include "engine/tween/Tweens.h"

namespace engine {
void UpdateTweens(float deltaTime, float unscaledDeltaTime) { Tweens::Update(deltaTime, unscaledDeltaTime); }
void ClearTweens() { Tweens::Clear(); }
}  // namespace engine
