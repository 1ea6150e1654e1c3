#include "platform/Analytics.h"

#include "engine/core/Log.h"

void DesktopAnalytics::ResumeInitialization() {
    // Collection switched off stays off; resuming only ends the hold.
    switches.initialized = true;
    engine::Log::Info("[DesktopAnalytics] Analytics initialised (nothing is sent from the desktop build)");
}

void DesktopAnalytics::Write(const char* event, const std::string& value) const {
    if (!switches.enabled) return;
    engine::Log::Info(std::string("[DesktopAnalytics] ") + event + (value.empty() ? "" : " " + value));
}
