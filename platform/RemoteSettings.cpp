/*
 * Fills the value map from the settings file and looks keys up in it; lookups find nothing until a
 * fetch has run.
 */
#include "platform/RemoteSettings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"

std::optional<std::string> IRemoteSettings::LookUp(const std::map<std::string, std::string>& values,
                                                   const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void FileRemoteSettings::Fetch() {
    // Cleared first, so a key gone from the file does not keep its old value.
    values.clear();
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::Current().PersistentDataPath()) / FileName;
    if (auto text = engine::AtomicFile::Read(path)) {
        // With exceptions off, broken JSON gives a discarded value, which is no object and lands
        // in the warning below.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            engine::Log::Warning(std::string("[RemoteSettings] ") + FileName + " is not a JSON object; using defaults");
        } else {
            for (auto& [key, value] : json.items()) {
                if (value.is_string())
                    values[key] = value.get<std::string>();
                else
                    engine::Log::Warning("[RemoteSettings] Value of " + key + " is not a text; using the default");
            }
        }
    }
    // Raised even when nothing could be read, so listeners are not left waiting.
    OnUpdated.Raise();
}
