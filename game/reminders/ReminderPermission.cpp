/*
 * Waits for the player's answer one frame at a time, without blocking the game, and logs the
 * outcome.
 */
#include <memory>

#include "engine/core/Log.h"
#include "game/reminders/LocalNotificationManager.h"
#include "platform/NotificationPermission.h"

engine::Routine LocalNotificationManager::RequestPermission() {
    co_await engine::NextFrame();
    std::shared_ptr<PermissionRequest> request = NotificationPermission::Current().RequestNotificationPermission();
    // No request means there is no answer to wait for, so the routine ends without logging.
    if (!request) co_return;
    while (request->IsPending()) co_await engine::NextFrame();
    // Any finished status other than Granted is logged as denied.
    engine::Log::Info(std::string("[LocalNotificationManager] Notification permission ") +
                      (request->status == PermissionStatus::Granted ? "granted" : "denied"));
}
