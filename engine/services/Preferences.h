#pragma once
// The preference store: a few keyed ints, floats and texts that outlive the
// process (language, first-start flags, window size). Kept as one JSON file
// in the data folder; changes stay in memory until Save().
//
// A key holds one kind at a time; reading it as another kind gives the
// default, as a missing key does.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";

    // An empty folder keeps everything in memory (Save does nothing).
    explicit PreferenceStore(std::filesystem::path folder = {});

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Deletes every key but the given ones (whatever kind they hold).
    void DeleteAllExcept(std::initializer_list<std::string_view> kept);
    // Writes the file atomically; false (and a logged error) when it fails.
    bool Save();

    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path FilePath() const;

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::filesystem::path folder;
    std::map<std::string, Value, std::less<>> values;
};

// The game's one store, reached statically from everywhere.
class Preferences {
public:
    // Start-up points the store at the data folder; the file there is read at
    // once. Tests point it at a temporary folder the same way.
    static void SetDataFolder(const std::filesystem::path& folder);
    static PreferenceStore& Instance();

    static void SetInt(const std::string& key, int value) { Instance().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Instance().SetFloat(key, value); }
    static void SetString(const std::string& key, std::string value) { Instance().SetString(key, std::move(value)); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Instance().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Instance().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Instance().GetString(key, defaultValue);
    }
    static bool HasKey(const std::string& key) { return Instance().HasKey(key); }
    static void DeleteKey(const std::string& key) { Instance().DeleteKey(key); }
    static void DeleteAll() { Instance().DeleteAll(); }
    static void DeleteAllExcept(std::initializer_list<std::string_view> kept) { Instance().DeleteAllExcept(kept); }
    static bool Save() { return Instance().Save(); }
};

}  // namespace engine
