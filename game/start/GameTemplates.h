#pragma once
// The templates of the game's own start-up objects; each builder makes a new
// tree under `parent` (null: the active scene's root) and returns its root.
#include "economy/dialogue/DialogueTemplate.h"  // BuildDialogueManager
#include "engine/core/GameObject.h"

void RegisterGameTemplates();

engine::GameObject* BuildAchievementTeaser(engine::GameObject* parent);
engine::GameObject* BuildDebugPanel(engine::GameObject* parent);
engine::GameObject* BuildConsoleMenu(engine::GameObject* parent);
