#pragma once
// The remote settings: text values by key, delivered after a fetch, with an
// event when new values arrive. The desktop stand-in reads
// "remote-settings.json" (one JSON object of texts) in the data folder.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Events.h"
#include "platform/PlatformService.h"

class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
    // The value of `key`, or `defaultValue` when the settings hold none.
    std::string GetString(const std::string& key, const std::string& defaultValue) const {
        return Find(key).value_or(defaultValue);
    }
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    // Asks for the newest values; OnUpdated follows once they are in.
    virtual void Fetch() = 0;

    engine::EventChannel<> OnUpdated{"RemoteSettings"};

protected:
    static std::optional<std::string> LookUp(const std::map<std::string, std::string>& values, const std::string& key);
};

class FileRemoteSettings : public IRemoteSettings {
public:
    static constexpr const char* FileName = "remote-settings.json";

    std::optional<std::string> Find(const std::string& key) const override { return LookUp(values, key); }
    // Reads the file again. A missing file, a file that is no JSON object or a
    // value that is no text counts as no value, so callers get their defaults.
    void Fetch() override;

private:
    std::map<std::string, std::string> values;
};

// Holds what a test puts in and counts the fetches; Deliver raises the event.
class FakeRemoteSettings : public IRemoteSettings {
public:
    std::optional<std::string> Find(const std::string& key) const override { return LookUp(values, key); }
    void Fetch() override { ++fetchCalls; }
    void Deliver() { OnUpdated.Raise(); }

    std::map<std::string, std::string> values;
    int fetchCalls = 0;
};

using RemoteSettings = PlatformService<IRemoteSettings, FileRemoteSettings>;
