/*
 * Writes and reads the container around the save text. BuildFile emits a single encrypted entry
 * with an empty tag; ReadFile walks the entries until it meets the one with the empty tag and
 * unpacks it. Reading goes through Cursor, which returns nullopt instead of passing the end, and
 * ReadFile turns that into a status and message. Both directions share the markers, the byte order
 * and the length prefix, so a layout change has to be made on both sides.
 */
#include "core/save/SaveStore.h"

#include <cstdint>
#include <optional>

#include "core/save/SaveCipher.h"

namespace SaveStore {

namespace {

// These values are part of the file format: changing one that BuildFile writes makes existing
// saves unreadable.
constexpr unsigned char EntryStart = 0x7E;
constexpr unsigned char FileEnd = 0x00;
constexpr unsigned char Encrypted = 0x7F;
constexpr unsigned char Scrambled = 0x79;
constexpr unsigned char SettingsEnd = 0xFF;
constexpr unsigned char EntryEnd = 0x7B;
constexpr uint32_t TextTypeCode = 0xFDE9F1EE;

// Lowest byte first whatever the host's order: 300 is written as 2C 01 00 00.
void PutI32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// Reads the bytes front to back; every read checks what is left first.
class Cursor {
public:
    // Only a view is held, so the bytes must outlive the cursor and the views it hands out.
    explicit Cursor(std::string_view bytes) : bytes(bytes) {}
    size_t Left() const { return bytes.size() - pos; }
    bool AtEnd() const { return pos == bytes.size(); }
    std::optional<unsigned char> Byte() {
        if (Left() < 1) return std::nullopt;
        return static_cast<unsigned char>(bytes[pos++]);
    }
    std::optional<uint32_t> U32() {
        if (Left() < 4) return std::nullopt;
        uint32_t v = 0;
        // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended into the
        // higher bits.
        for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(bytes[pos + size_t(i)])) << (8 * i);
        pos += 4;
        return v;
    }
    std::optional<std::string_view> Bytes(uint64_t n) {
        if (n > Left()) return std::nullopt;
        std::string_view v = bytes.substr(pos, size_t(n));
        pos += size_t(n);
        return v;
    }
    // Reads seven bits a byte, lowest group first, with the high bit set while more follow: AC 02
    // gives 44 + (2 << 7) = 300.
    std::optional<std::string_view> LengthPrefixed() {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) return std::nullopt;  // more than an int32 can count
            std::optional<unsigned char> b = Byte();
            if (!b) return std::nullopt;
            length |= uint64_t(*b & 0x7F) << shift;
            if (!(*b & 0x80)) break;
        }
        // Five groups can carry 35 bits, so the loop's limit alone does not keep the length within
        // an int32.
        if (length > uint64_t(INT32_MAX)) return std::nullopt;
        return Bytes(length);
    }

private:
    std::string_view bytes;
    size_t pos = 0;
};

ReadResult Result(ReadResult::Status status, std::string error = {}) {
    ReadResult r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

}  // namespace

void AppendLengthPrefixed(std::string& out, std::string_view text) {
    uint64_t n = text.size();
    // The body runs at least once, so an empty text still gets its one zero length byte.
    do {
        unsigned char b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out += char(b);
    } while (n);
    out += text;
}

std::string BuildFile(std::string_view value, const SaveSecrets& secrets) {
    std::string plain;
    plain.reserve(value.size() + 5);
    AppendLengthPrefixed(plain, value);
    const std::string cipher = SaveCipher::Encrypt(plain, secrets);

    std::string file;
    file.reserve(cipher.size() + 17);
    file += char(EntryStart);
    AppendLengthPrefixed(file, "");
    // Counts what follows this field: two setting bytes, the type code (4), the ciphertext length
    // (4), the ciphertext and the end marker. A 32-byte ciphertext gives 43.
    PutI32(file, uint32_t(cipher.size() + 11));
    file += char(Encrypted);
    file += char(SettingsEnd);
    PutI32(file, TextTypeCode);
    PutI32(file, uint32_t(cipher.size()));
    file += cipher;
    file += char(EntryEnd);
    return file;
}

ReadResult ReadFile(std::string_view file, const SaveSecrets& secrets) {
    using Status = ReadResult::Status;
    Cursor in(file);
    while (true) {
        std::optional<unsigned char> marker = in.Byte();
        if (!marker || *marker == FileEnd) return Result(Status::NotFound, "no entry for the tag");
        // Bare base64 text ends up here, as 0x7E is not in that alphabet; DecodeFile then reads it
        // as plain text.
        if (*marker != EntryStart) return Result(Status::NotStoreFile);

        std::optional<std::string_view> tag = in.LengthPrefixed();
        if (!tag) return Result(Status::Damaged, "entry tag runs past the end");
        std::optional<uint32_t> entryLength = in.U32();
        // This check is what allows the result of Bytes to be dereferenced unchecked below.
        if (!entryLength || *entryLength > in.Left())
            return Result(Status::Damaged, "entry length exceeds the bytes present");
        // The entry gets its own cursor, and the outer one already stands at the next entry, so
        // skipping needs no further step.
        Cursor entry(*in.Bytes(*entryLength));

        bool encrypted = false, scrambled = false;
        while (true) {
            // Settings may come in any order up to the end byte.
            std::optional<unsigned char> setting = entry.Byte();
            if (!setting) return Result(Status::Damaged, "entry settings run past the end");
            if (*setting == SettingsEnd) break;
            if (*setting == Encrypted) encrypted = true;
            else if (*setting == Scrambled) scrambled = true;
            else return Result(Status::NotStoreFile);
        }
        if (!tag->empty()) continue;  // another tag's entry; skipped whole

        if (scrambled) return Result(Status::Damaged, "scrambled entries are not supported");
        std::optional<uint32_t> type = entry.U32();
        if (!type || *type != TextTypeCode) return Result(Status::Damaged, "entry does not hold a text");

        std::string plain;
        if (encrypted) {
            std::optional<uint32_t> n = entry.U32();
            // Padded ciphertext is at least one whole block, so zero is refused too.
            if (!n || *n == 0 || *n % 16 != 0 || *n > entry.Left())
                return Result(Status::Damaged, "ciphertext length does not match the entry");
            std::optional<std::string> decrypted = SaveCipher::Decrypt(*entry.Bytes(*n), secrets);
            if (!decrypted) return Result(Status::Damaged, "ciphertext does not decrypt");
            plain = std::move(*decrypted);
        }
        Cursor textCursor(encrypted ? std::string_view(plain) : std::string_view());
        // An encrypted text is read from the decrypted bytes, an unencrypted one straight from the
        // entry.
        Cursor& source = encrypted ? textCursor : entry;
        std::optional<std::string_view> text = source.LengthPrefixed();
        // Decrypted bytes must be used up exactly; for an unencrypted text the end marker check
        // below does that job.
        if (!text || (encrypted && !textCursor.AtEnd()))
            return Result(Status::Damaged, "text length does not match the value");
        std::optional<unsigned char> end = entry.Byte();
        if (!end || *end != EntryEnd || !entry.AtEnd())
            return Result(Status::Damaged, "entry end marker missing");
        ReadResult r = Result(Status::Ok);
        // Copied, because text points into plain or the caller's bytes.
        r.value = std::string(*text);
        return r;
    }
}

}  // namespace SaveStore
