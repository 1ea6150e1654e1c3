#pragma once
// The store entry the save file consists of: 0x7E, the tag as a
// length-prefixed text (ours is empty), int32 LE of the bytes after that
// field, the settings bytes (0x7F: encrypted) ended by 0xFF, the text type
// code EE F1 E9 FD, then for an encrypted value int32 LE N and N bytes of
// ciphertext of the length-prefixed text, and 0x7B. A file may hold several
// entries and end with 0x00.
//
// A length-prefixed text is its UTF-8 byte count in 7-bit groups, lowest
// first, top bit set while more follow, then the bytes.
#include <string>
#include <string_view>

#include "core/save/SaveSecrets.h"

namespace SaveStore {

void AppendLengthPrefixed(std::string& out, std::string_view text);

// The whole file of one encrypted entry of the empty tag holding `value`.
std::string BuildFile(std::string_view value, const SaveSecrets& secrets = SaveSecrets::Current());

struct ReadResult {
    enum class Status {
        Ok,            // value holds the text
        NotStoreFile,  // not this format at all: the caller may read the file as plain text
        NotFound,      // a store file without an entry of that tag
        Damaged,       // the format, but the bytes do not check out; error says why
    };
    Status status = Status::Damaged;
    std::string value;
    std::string error;
};

// The value of the empty tag. Every length is checked against the bytes
// present before it is used.
ReadResult ReadFile(std::string_view file, const SaveSecrets& secrets = SaveSecrets::Current());

}  // namespace SaveStore
