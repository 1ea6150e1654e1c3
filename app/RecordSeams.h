#pragma once
// Test seams of development builds: the player record into and out of the
// data folder's save file as the record's own JSON, so a check can start
// from any progress and read back what a run left behind.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/player/PlayerData.h"

namespace RecordSeams {

// A record from its JSON text as the save file's tolerant reader judges it;
// null with `error` set for text that is not JSON, not an object or holds a
// member of the wrong kind. Fields left out keep their construction values,
// which the install turns into new-game values like for any loaded save.
std::unique_ptr<PlayerData> RecordFromJson(std::string_view json, std::string& error);

// Reads the record from the JSON file and writes it as the save of the data
// folder (through the save codec), replacing any save there. A record
// without a game version gets this build's, as a new game's first save would.
bool SeedSave(const std::filesystem::path& jsonFile, const std::filesystem::path& dataDir, std::string& error);

// The JSON of the data folder's saved record; nullopt with `error` set when
// there is none or it does not load.
std::optional<std::string> DumpSave(const std::filesystem::path& dataDir, std::string& error);

}  // namespace RecordSeams
