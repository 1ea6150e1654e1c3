#pragma once
// The game's scenes by build index.
enum class SceneID : int { InitScene = 0, HiddenObjectScene = 1, TitleScene = 2, Match3Scene = 3, DecorScene = 4 };
