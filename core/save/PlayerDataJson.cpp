#include "core/save/PlayerDataJson.h"

#include "core/save/RecordJsonReader.h"
#include "core/save/RecordJsonWriter.h"

std::string PlayerDataToJson(const PlayerData& record) {
    RecordJsonWriter writer;
    writer.out.reserve(8192);
    writer.Value(record);
    return std::move(writer.out);
}

std::unique_ptr<PlayerData> PlayerDataFromJson(std::string_view json) {
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end());
    if (doc.is_null()) return nullptr;
    auto record = std::make_unique<PlayerData>();
    recordjson::Read(doc, *record);
    return record;
}
