#pragma once
// Names the engine layers the game uses by name: the hidden-object items (8),
// the touch blocker and the objects released from it. Safe to call again.
void RegisterGameLayers();

inline constexpr int HiddenObjectContainerLayer = 8;
inline constexpr int TouchBlockerLayer = 9;
inline constexpr int UnblockableLayer = 10;
