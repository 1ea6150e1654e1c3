#pragma once
// The game's five scenes by build index. Each scene is built by a function;
// the game hands in the builders it has, an empty one gives an empty scene
// that names itself, and the first scene has its own builder by default.
#include <functional>
#include <string>

#include "flow/start/SceneID.h"

struct SceneBuilders {
    std::function<void()> initScene;  // empty: BuildInitScene
    std::function<void()> hiddenObjectScene;
    std::function<void()> titleScene;
    std::function<void()> match3Scene;
    std::function<void()> decorScene;
};

// Registers the five scenes with the engine (by SceneID, under their names)
// and the templates of the scene flow ("InitScene/Side Cover Canvas" and the
// dressed loading curtain).
void RegisterGameScenes(const SceneBuilders& builders);

// "InitScene", "HiddenObjectScene", "TitleScene", "Match3Scene", "DecorScene".
std::string SceneName(SceneID scene);

// The first scene: a camera and the InitSceneController.
void BuildInitScene();
// A scene not built yet: a camera and a canvas with a caption naming it.
void BuildPlaceholderScene(SceneID scene);
