/*
 * Keeps typed settings in memory and stores them as one JSON object. The constructor loads the
 * file once, setters and deletes change only values, and nothing reaches the disk until Save.
 * Preferences::Instance hands out the shared store, making one without a folder if none was set;
 * such a store neither loads nor saves. SetDataFolder should therefore come before the first use,
 * since it replaces the store and drops its unsaved values.
 */
#include "engine/services/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

namespace engine {

namespace {
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
// A number the store cannot hold is refused, as a value of another kind is:
// the key reads as its default instead of as a narrowed number that the next
// save would make permanent.
std::optional<int> AsInt(const nlohmann::json& value) {
    // Unsigned numbers are tested apart: read as int64_t, 18446744073709551615 would turn into -1
    // and pass the range test below. 3000000000 is above 2147483647 and is refused.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(v);
    }
    const int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return int(v);
}

std::optional<float> AsFloat(const nlohmann::json& value) {
    const double v = value.get<double>();
    // 1e39 is a finite double but above the float maximum of about 3.4e38, so it is refused.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(v);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder) : folder(std::move(folder)) { Load(); }

std::filesystem::path PreferenceStore::FilePath() const { return folder.empty() ? folder : folder / FileName; }

void PreferenceStore::Load() {
    if (folder.empty()) return;
    std::optional<std::string> text = AtomicFile::Read(FilePath());
    if (!text) return;  // first start
    // An exception part way can leave some keys already read, so the handler clears them all.
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        // The JSON kind picks the stored type: 3 becomes an int, 3.0 a float. Booleans, nulls and
        // nested values are passed over, so the next Save leaves them out.
        for (const auto& [key, value] : doc.items()) {
            if (value.is_number_integer()) {
                if (std::optional<int> v = AsInt(value)) values[key] = *v;
            } else if (value.is_number_float()) {
                if (std::optional<float> v = AsFloat(value)) values[key] = *v;
            } else if (value.is_string()) {
                values[key] = value.get<std::string>();
            }
        }
    } catch (const std::exception& e) {
        // Preferences are conveniences; starting without them beats not starting.
        values.clear();
        Log::Warning(std::string("[Preferences] Unreadable preference file, starting empty: ") + e.what());
    }
}

void PreferenceStore::SetInt(const std::string& key, int value) { values[key] = value; }
void PreferenceStore::SetFloat(const std::string& key, float value) { values[key] = value; }
void PreferenceStore::SetString(const std::string& key, std::string value) { values[key] = std::move(value); }

// The stored type must match: a key set by SetFloat reads as the default here, without conversion.
// GetFloat and GetString follow the same rule.
int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values.count(key) > 0; }
void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }
void PreferenceStore::DeleteAll() { values.clear(); }

bool PreferenceStore::Save() {
    // Without a folder there is nothing to write, and that counts as success.
    if (folder.empty()) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : values) {
        // A NaN or infinite float is dumped as null, which Load passes over, so after a restart
        // the key reads as its default.
        std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    }
    std::string error;
    // Replacement characters instead of a throw for a text that is not UTF-8.
    std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!AtomicFile::Write(FilePath(), text, &error)) {
        Log::Error("[Preferences] Could not save the preferences: " + error);
        return false;
    }
    return true;
}

void Preferences::SetDataFolder(const std::filesystem::path& folder) {
    // References to the old store taken from Instance dangle after this.
    Current() = std::make_unique<PreferenceStore>(folder);
}

PreferenceStore& Preferences::Instance() {
    auto& store = Current();
    if (!store) store = std::make_unique<PreferenceStore>();
    return *store;
}

}  // namespace engine
