#pragma once
// "AllScene/Tooltip Widget": a rounded panel that sizes itself to its texts,
// with the children "Tooltip Title Text", "Tooltip Text" and "Tooltip Arrow"
// and a canvas group for the fades.
#include "engine/core/GameObject.h"

engine::GameObject* BuildTooltipWidget(engine::GameObject* parent);
// The text template "Got Something Text Info" the floating-text pool copies.
engine::GameObject* BuildGotSomethingText(engine::GameObject* parent);
void RegisterTooltipTemplates();
