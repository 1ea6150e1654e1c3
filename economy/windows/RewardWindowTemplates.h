#pragma once
// The templates of the stamp card, the bonus-claim window, the hint shop with
// its entry, and the helper offer; each builder makes a new tree under
// `parent` and returns its root.
#include "engine/core/GameObject.h"

// "Windows/Decor/WStamp", "Windows/AllScene/WClaimBonus",
// "Windows/Decor/WShop", "DecorScene/Item Shop", "Windows/AllScene/WHelper".
void RegisterRewardWindowTemplates();

engine::GameObject* BuildWStamp(engine::GameObject* parent);
engine::GameObject* BuildWClaimBonus(engine::GameObject* parent);
engine::GameObject* BuildWShop(engine::GameObject* parent);
engine::GameObject* BuildShopItem(engine::GameObject* parent);
engine::GameObject* BuildWHelper(engine::GameObject* parent);
