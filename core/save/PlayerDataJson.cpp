/*
 * Converts a player record to JSON text and back; the record writer and reader do the work field
 * by field.
 */
#include "core/save/PlayerDataJson.h"

#include "core/save/RecordJsonReader.h"
#include "core/save/RecordJsonWriter.h"
#include "core/save/ScratchJson.h"

std::string PlayerDataToJson(const PlayerData& record) {
    RecordJsonWriter writer;
    writer.out.reserve(8192);
    writer.Value(record);
    // The text is a member of the writer, so without the move it would be copied.
    return std::move(writer.out);
}

std::unique_ptr<PlayerData> PlayerDataFromJson(std::string_view json) {
    return scratchjson::ReadScratchJson(json, [](const scratchjson::Json& doc) -> std::unique_ptr<PlayerData> {
        // Must come first, because the record reader throws for anything but an object.
        if (doc.is_null()) return nullptr;
        auto record = std::make_unique<PlayerData>();
        recordjson::Read(doc, *record);
        return record;
    });
}
