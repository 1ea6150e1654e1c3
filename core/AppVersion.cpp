/*
 * Holds the loaded save's version in one process-wide optional, empty until a hand-over; each
 * hand-over replaces it.
 */
#include "core/AppVersion.h"

namespace {
std::optional<std::string> savedGameVersion;
}

std::string ApplicationVersion() { return DWELLORY_VERSION; }

void HandOverSavedGameVersion(const std::optional<std::string>& gameVersion) { savedGameVersion = gameVersion; }
std::optional<std::string> SavedGameVersionAtOpen() { return savedGameVersion; }
