#pragma once
// The application's version, and the hand-over of the version that wrote a
// loaded save to the version check.
#include <optional>
#include <string>

std::string ApplicationVersion();

// Called by the save manager when a file is loaded.
void HandOverSavedGameVersion(const std::optional<std::string>& gameVersion);
std::optional<std::string> SavedGameVersionAtOpen();
