#pragma once
// The frame loop's entry into the tween library, kept apart so the core does
// not depend on the library's headers.
namespace engine {
void UpdateTweens(float deltaTime, float unscaledDeltaTime);
void ClearTweens();
}  // namespace engine
