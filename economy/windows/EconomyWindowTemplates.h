#pragma once
// The templates of the economy's windows and of the achievement teaser strip;
// each builder makes a new tree under `parent` and returns its root.
#include "engine/core/GameObject.h"

// "Windows/AllScene/WAchievement" and "Windows/AllScene/WBuyAmulet".
void RegisterEconomyWindowTemplates();

engine::GameObject* BuildWAchievement(engine::GameObject* parent);
engine::GameObject* BuildWBuyAmulet(engine::GameObject* parent);
// The strip "AllScene/AchievementTeaser" with its slots.
engine::GameObject* BuildAchievementTeaserStrip(engine::GameObject* parent);
