/*
 * Locates the credentials text and turns it into a settings value, in two separate steps. FindText
 * only picks a place and reads it, while FromJson only parses, so malformed text in the first
 * place that has any is not passed over for the next one.
 */
#include "flow/cloud/GoogleDriveSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/services/Application.h"

namespace {
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload a missing or unreadable path gives null here instead of an
    // exception.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Member(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    // The type check comes first because get<std::string> throws on a number or null.
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::optional<GoogleDriveSettings> GoogleDriveSettings::FromJson(std::string_view text) {
    // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    GoogleDriveSettings settings;
    settings.clientSecret = Member(json, "clientSecret");
    settings.pcClientId = Member(json, "pcClientId");
    settings.androidClientId = Member(json, "androidClientId");
    settings.iOSClientId = Member(json, "iOSClientId");
    settings.scriptUrl = Member(json, "scriptUrl");
    return settings;
}

std::optional<std::string> GoogleDriveSettings::FindText() {
    // Once the variable is set and not empty, its file is the only candidate: if it can't be read
    // the result is null, and the data folder and resource are not tried.
    if (const char* named = std::getenv(EnvironmentVariable); named && *named) return ReadFile(named);
    std::string dataFolder = engine::Application::Current().PersistentDataPath();
    if (!dataFolder.empty())
        if (auto text = ReadFile(std::filesystem::path(dataFolder) / DataFileName)) return text;
    return engine::Resources::TryLoadText(ResourcePath);
}
