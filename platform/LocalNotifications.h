#pragma once
// Local notifications: register a channel, schedule a notification with an
// explicit id on a channel, cancel all. The desktop stand-in keeps what is
// scheduled in "notifications.json" in the data folder, where a player (or a
// test of the built game) can see what a phone would show.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "platform/PlatformService.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string importance = "Default";
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;  // local time
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // A notification with the id of one already scheduled replaces it.
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

struct ScheduledNotification {
    LocalNotification notification;
    std::string channelId;
};

// Keeps channels and scheduled notifications in memory.
class RecordingNotificationService : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

    const ScheduledNotification* Find(int id) const;

    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int cancelAllCalls = 0;
};

// The recording service, written through to the data folder after each change.
class FileNotificationService : public RecordingNotificationService {
public:
    static constexpr const char* FileName = "notifications.json";

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    void Write() const;
};

using Notifications = PlatformService<INotificationService, FileNotificationService>;
