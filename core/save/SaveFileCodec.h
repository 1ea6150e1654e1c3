#pragma once
// The save file from the record outwards: JSON text, UTF-8, LZ4 wrapper,
// base64, one encrypted store entry.
#include <memory>
#include <string>
#include <string_view>

#include "core/player/PlayerData.h"

namespace SaveFileCodec {

// base64 of the LZ4 wrapper of the text's bytes, and back. Decode throws
// std::runtime_error (Lz4WrapperError among them) for text that is not that.
std::string CompressAndEncode(std::string_view text);
std::string DecodeAndUncompress(std::string_view text);

std::string EncodeFile(const PlayerData& record);

struct Decoded {
    std::unique_ptr<PlayerData> record;  // null when damaged
    std::string error;                   // why, when damaged
    bool plainText = false;              // the file held the bare base64 text
};

// Never throws: a file that is not a complete record comes back with an
// error. A file that is not in the store's format is read as plain text (a
// UTF-8 byte-order mark skipped).
Decoded DecodeFile(std::string_view file);

}  // namespace SaveFileCodec
