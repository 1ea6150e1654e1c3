/*
 * Converts between a player record and the bytes of its save file by running the JSON, LZ4, base64
 * and store steps in one order for writing and in reverse for reading. EncodeFile lets exceptions
 * through, while DecodeFile turns those of the decoding steps into an error text.
 */
#include "core/save/SaveFileCodec.h"

#include <stdexcept>

#include "core/save/Base64.h"
#include "core/save/Lz4Wrapper.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveStore.h"

namespace SaveFileCodec {

std::string CompressAndEncode(std::string_view text) { return Base64::Encode(Lz4Wrapper::Wrap(text)); }

std::string DecodeAndUncompress(std::string_view text) {
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) throw std::runtime_error("not base64");
    return Lz4Wrapper::Unwrap(*bytes);
}

std::string EncodeFile(const PlayerData& record) {
    return SaveStore::BuildFile(CompressAndEncode(PlayerDataToJson(record)));
}

Decoded DecodeFile(std::string_view file) {
    Decoded out;
    SaveStore::ReadResult entry = SaveStore::ReadFile(file);
    std::string_view text;
    switch (entry.status) {
        case SaveStore::ReadResult::Status::Ok:
            // A view into entry, which therefore has to outlive the decoding below.
            text = entry.value;
            break;
        case SaveStore::ReadResult::Status::NotStoreFile:
            text = file;
            if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
            out.plainText = true;
            break;
        default:
            out.error = entry.error;
            return out;
    }
    try {
        out.record = PlayerDataFromJson(DecodeAndUncompress(text));
        if (!out.record) out.error = "the file holds no record";
    } catch (const std::exception& e) {
        // Keeps the rule that a caught failure leaves a null record beside its error.
        out.record.reset();
        out.error = e.what();
    }
    return out;
}

}  // namespace SaveFileCodec
