/*
 * Holds channels and scheduled notifications in two lists, with one entry per id, and mirrors them
 * to a JSON file. The file service first lets the recording base change the lists, then writes
 * both out in full, so the file follows memory. Nothing here reads the file back: a new service
 * starts with empty lists, and its first successful write replaces the old content.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"

void RecordingNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // Erase, then append: registering an id again takes the new details and moves the channel to
    // the end.
    std::erase_if(channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels.push_back(channel);
}

void RecordingNotificationService::Schedule(const LocalNotification& notification, const std::string& channelId) {
    std::erase_if(scheduled, [&](const ScheduledNotification& s) { return s.notification.id == notification.id; });
    scheduled.push_back({notification, channelId});
}

void RecordingNotificationService::CancelAll() {
    // Channels stay registered.
    scheduled.clear();
    ++cancelAllCalls;
}

const ScheduledNotification* RecordingNotificationService::Find(int id) const {
    auto it = std::find_if(scheduled.begin(), scheduled.end(),
                           [id](const ScheduledNotification& s) { return s.notification.id == id; });
    // Points into the list, so use the result before the list changes again.
    return it == scheduled.end() ? nullptr : &*it;
}

void FileNotificationService::RegisterChannel(const NotificationChannel& channel) {
    RecordingNotificationService::RegisterChannel(channel);
    Write();
}

void FileNotificationService::Schedule(const LocalNotification& notification, const std::string& channelId) {
    RecordingNotificationService::Schedule(notification, channelId);
    Write();
}

void FileNotificationService::CancelAll() {
    RecordingNotificationService::CancelAll();
    Write();
}

void FileNotificationService::Write() const {
    // Both arrays are made up front so that an empty list is written as [] and not left out.
    nlohmann::json json = {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
    for (const auto& c : channels)
        json["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& s : scheduled) {
        const auto& n = s.notification;
        json["scheduled"].push_back({{"id", n.id},
                                     {"channel", s.channelId},
                                     {"title", n.title},
                                     {"text", n.text},
                                     {"smallIcon", n.smallIcon},
                                     {"largeIcon", n.largeIcon},
                                     {"fireTime", n.fireTime.ToIsoString()}});
    }
    const std::string folder = engine::Application::Current().PersistentDataPath();
    if (folder.empty()) return;  // no data folder yet: nothing to keep it in
    std::string error;
    // A failed write only logs a warning; the lists in memory keep the change.
    if (!engine::AtomicFile::Write(std::filesystem::path(folder) / FileName, json.dump(2), &error))
        engine::Log::Warning("[Notifications] Could not write " + std::string(FileName) + ": " + error);
}
