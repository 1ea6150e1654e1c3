#pragma once
// The match-three scene: a camera, the level's canvas with the display on
// the left, the board in the middle, the banners, and the controllers.
void BuildMatch3Scene();
