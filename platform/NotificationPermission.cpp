/*
 * Hands back a request that is already granted, so its caller does not find it pending.
 */
#include "platform/NotificationPermission.h"

std::shared_ptr<PermissionRequest> DesktopNotificationPermission::RequestNotificationPermission() {
    auto request = std::make_shared<PermissionRequest>();
    request->status = PermissionStatus::Granted;
    return request;
}
