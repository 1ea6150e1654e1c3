#pragma once
// The daily-bonus window "Windows/AllScene/WDailyBonus" and its day card
// "AllScene/Bonus" (children "Bg/Image", "Bg/Amount", "Day", "Divider"), and the spin window "Windows/Decor/WSpinningWheel".
#include "engine/core/GameObject.h"

void RegisterDailyWindowTemplates();

engine::GameObject* BuildWDailyBonus(engine::GameObject* parent);
engine::GameObject* BuildWSpinningWheel(engine::GameObject* parent);
engine::GameObject* BuildDailyBonusItem(engine::GameObject* parent);
