/*
 * Carries a player record between readable JSON and the encoded save file of a data folder.
 * Seeding parses and checks the JSON, encodes the record and writes it; dumping reads the save,
 * decodes it and prints it back as JSON. Both get the file's path from one helper, so a dump finds
 * what a seed wrote. Each step that fails ends the call with a message that names the file or
 * folder concerned.
 */
#include "app/RecordSeams.h"

#include <nlohmann/json.hpp>

#include "core/AppVersion.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/RecordJsonReader.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveManager.h"
#include "engine/services/AtomicFile.h"

namespace RecordSeams {

namespace {
// Asking for the path changes shared state: GetSavePath takes only a name, so the folder is set on
// SaveManager first, and it stays set after the call.
std::filesystem::path SavePathIn(const std::filesystem::path& dataDir) {
    SaveManager::SetSaveFolder(dataDir);
    return SaveManager::GetSavePath(SaveManager::PlayerDataName);
}
}  // namespace

std::unique_ptr<PlayerData> RecordFromJson(std::string_view json, std::string& error) {
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // which the next test catches.
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    if (!doc.is_object()) {
        error = "not a JSON object (a player record is one)";
        return nullptr;
    }
    auto record = std::make_unique<PlayerData>();
    // The record is filled in place, so a throw can leave it half read. Returning null drops it,
    // and no caller sees a partial record.
    try {
        recordjson::Read(doc, *record);
    } catch (const RecordJsonError& e) {
        error = std::string("not a player record: ") + e.what();
        return nullptr;
    }
    return record;
}

bool SeedSave(const std::filesystem::path& jsonFile, const std::filesystem::path& dataDir, std::string& error) {
    std::error_code ec;
    // Tested apart from the read so that a folder gets its own message. With the error code
    // overload a missing file gives false rather than a throw, and the read below reports it.
    if (std::filesystem::is_directory(jsonFile, ec)) {
        error = "cannot read " + jsonFile.string() + ": it is a folder";
        return false;
    }
    std::optional<std::string> text = engine::AtomicFile::Read(jsonFile);
    if (!text) {
        error = "cannot read " + jsonFile.string();
        return false;
    }
    std::string why;
    std::unique_ptr<PlayerData> record = RecordFromJson(*text, why);
    if (!record) {
        error = jsonFile.string() + ": " + why;
        return false;
    }
    // A version given in the JSON is kept, so a check can start from another build's record.
    if (!record->gameVersion) record->gameVersion = ApplicationVersion();
    std::string bytes;
    try {
        // Encoding ends before the save is touched, so a record that can't be encoded leaves the
        // existing save in place.
        bytes = SaveFileCodec::EncodeFile(*record);
    } catch (const std::exception& e) {
        error = jsonFile.string() + ": cannot be encoded as a save: " + e.what();
        return false;
    }
    const std::filesystem::path save = SavePathIn(dataDir);
    if (!engine::AtomicFile::Write(save, bytes, &why)) {
        error = "cannot write " + save.string() + ": " + why;
        return false;
    }
    return true;
}

std::optional<std::string> DumpSave(const std::filesystem::path& dataDir, std::string& error) {
    const std::filesystem::path save = SavePathIn(dataDir);
    std::error_code ec;
    if (!std::filesystem::exists(save, ec)) {
        error = "no saved record in " + dataDir.string();
        return std::nullopt;
    }
    std::optional<std::string> bytes = engine::AtomicFile::Read(save);
    if (!bytes) {
        error = "cannot read " + save.string();
        return std::nullopt;
    }
    SaveFileCodec::Decoded decoded = SaveFileCodec::DecodeFile(*bytes);
    if (!decoded.record) {
        error = save.string() + " does not load: " + decoded.error;
        return std::nullopt;
    }
    return PlayerDataToJson(*decoded.record);
}

}  // namespace RecordSeams
