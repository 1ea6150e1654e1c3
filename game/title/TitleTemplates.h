#pragma once
// The builders of the title's window templates; each makes a new window under
// `parent` and returns its root.
#include "engine/core/GameObject.h"

engine::GameObject* BuildWSettings(engine::GameObject* parent);
engine::GameObject* BuildWChangeLanguage(engine::GameObject* parent);
engine::GameObject* BuildWChangeName(engine::GameObject* parent);
engine::GameObject* BuildWConfirmExit(engine::GameObject* parent);
engine::GameObject* BuildWStartConfirmation(engine::GameObject* parent);
engine::GameObject* BuildWCredits(engine::GameObject* parent);
engine::GameObject* BuildWLicenses(engine::GameObject* parent);
engine::GameObject* BuildWExtras(engine::GameObject* parent);
