#pragma once
// The generic windows' templates, built in code: "Windows/AllScene/WInfo"
// (WInfo and WRewardInfo, so it takes a WInfoData or a "title|message" text),
// "Windows/AllScene/WConfirmation" and "Windows/AllScene/WGameInfo", and the
// tooltip panel "AllScene/Tooltip Widget".
#include "engine/core/GameObject.h"

engine::GameObject* BuildWInfo(engine::GameObject* parent);
engine::GameObject* BuildWConfirmation(engine::GameObject* parent);
engine::GameObject* BuildWGameInfo(engine::GameObject* parent);

// Start-up registers these once, beside its own templates.
void RegisterDialogTemplates();
