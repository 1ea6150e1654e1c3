#pragma once
// The Drive client's credentials. They never live in the repository: the
// file named by DWELLORY_GOOGLE_DRIVE_SETTINGS, else "GoogleDrive/Settings.json"
// in the data folder, else the resource "GoogleDrive/Settings" (ignored by
// git) holds them as one JSON object.
#include <optional>
#include <string>
#include <string_view>

struct GoogleDriveSettings {
    static constexpr const char* ResourcePath = "GoogleDrive/Settings";
    static constexpr const char* DataFileName = "GoogleDrive/Settings.json";
    static constexpr const char* EnvironmentVariable = "DWELLORY_GOOGLE_DRIVE_SETTINGS";

    std::string clientSecret;
    std::string pcClientId;
    std::string androidClientId;
    std::string iOSClientId;
    // The hosted script's address (ends in "/exec"); empty: no uploads.
    std::string scriptUrl;

    // Null for text that is not a JSON object; members that are missing or
    // not texts stay empty.
    static std::optional<GoogleDriveSettings> FromJson(std::string_view text);
    // The settings text from the first place that has one, or null.
    static std::optional<std::string> FindText();
};
