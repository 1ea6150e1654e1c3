/*
 * Turns each level event into one info line in the log that ends in "(not sent)"; nothing is
 * passed on.
 */
#include "platform/AnalyticsLevelEvents.h"

#include "engine/core/Log.h"

void DesktopLevelAnalytics::LevelStart(int levelIndex) {
    engine::Log::Info("[DesktopLevelAnalytics] level_start " + std::to_string(levelIndex) + " (not sent)");
}

void DesktopLevelAnalytics::LevelComplete(int levelIndex) {
    engine::Log::Info("[DesktopLevelAnalytics] level_complete " + std::to_string(levelIndex) + " (not sent)");
}
