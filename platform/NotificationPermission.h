#pragma once
// Asking the player for permission to show notifications. A request stays
// pending until the system has the player's answer; the desktop has no such
// prompt, so its stand-in answers every request at once with a yes.
#include <memory>

#include "platform/PlatformService.h"

enum class PermissionStatus { Pending, Granted, Denied };

// Shared between the platform (which answers it) and whoever waits for it.
struct PermissionRequest {
    PermissionStatus status = PermissionStatus::Pending;
    bool IsPending() const { return status == PermissionStatus::Pending; }
};

class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;
    virtual std::shared_ptr<PermissionRequest> RequestNotificationPermission() = 0;
};

class DesktopNotificationPermission : public INotificationPermission {
public:
    std::shared_ptr<PermissionRequest> RequestNotificationPermission() override;
};

using NotificationPermission = PlatformService<INotificationPermission, DesktopNotificationPermission>;
