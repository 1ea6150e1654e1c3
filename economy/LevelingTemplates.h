#pragma once
// The templates of the level sequence: the skip window
// "Windows/AllScene/WSkipMiniGame" and the skip button "AllScene/SkipButton"
// that a mini-game screen places in its layout.
namespace engine {
class GameObject;
}

engine::GameObject* BuildWSkipMiniGame(engine::GameObject* parent);
engine::GameObject* BuildSkipButton(engine::GameObject* parent);
void RegisterLevelingTemplates();
