#pragma once
// The counter widget templates under "AllScene/": "Coins Panel", "Gems Panel"
// and "Experience Panel". The counters make a temporary copy over open
// windows; scenes place their own.
#include "engine/core/GameObject.h"

engine::GameObject* BuildCoinsPanel(engine::GameObject* parent);
engine::GameObject* BuildGemsPanel(engine::GameObject* parent);
engine::GameObject* BuildExperiencePanel(engine::GameObject* parent);
void RegisterCounterTemplates();
