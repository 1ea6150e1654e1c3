#pragma once
// The player record as the JSON text of the save file.
#include <memory>
#include <string>
#include <string_view>

#include "core/player/PlayerData.h"

std::string PlayerDataToJson(const PlayerData& record);

// Null for the JSON text "null"; throws RecordJsonError (or the JSON parser's
// error, a std::exception) for text that is not a record.
std::unique_ptr<PlayerData> PlayerDataFromJson(std::string_view json);
