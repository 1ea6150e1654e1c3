/*
 * Pairs the window's path, kept without its "Windows/" prefix, with its builder and registration.
 */
#pragma once
// The cloud-save chooser's template, "Windows/AllScene/WCloudSave".
#include "engine/core/GameObject.h"

inline constexpr const char* CloudSaveWindowPath = "AllScene/WCloudSave";

void RegisterCloudTemplates();
engine::GameObject* BuildCloudSaveWindow(engine::GameObject* parent);
