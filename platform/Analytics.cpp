#include "platform/Analytics.h"

#include "engine/core/Log.h"

void DesktopAnalytics::ResumeInitialization() {
    // Collection switched off stays off; resuming only ends the hold.
    switches.initialized = true;
    engine::Log::Info("[DesktopAnalytics] Analytics initialised (nothing is sent from the desktop build)");
}
