/*
 * Packs bytes behind two lengths and unpacks them again. Wrap tries LZ4 and falls back to a raw
 * copy; equal lengths are the mark of raw bytes, so a compressed block is kept only when strictly
 * shorter. Unwrap checks both lengths first, then copies or decodes.
 */
#include "core/save/Lz4Wrapper.h"

#include <lz4.h>

#include <cstdint>
#include <limits>

namespace Lz4Wrapper {

namespace {

// Least significant byte first on any host: 300 is stored as 2C 01 00 00.
void PutU32(std::string& out, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[offset + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(std::string_view in, size_t offset) {
    uint32_t v = 0;
    // The cast to unsigned char prevents sign extension; a byte of 0x80 or more could otherwise
    // set all the higher bits of v.
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(in[offset + size_t(i)])) << (8 * i);
    return v;
}

// An LZ4 block never expands more than this: a match of 255 bytes per byte
// of length run, plus the literal tail.
constexpr uint64_t MaxExpansion = 255;

}  // namespace

std::string Wrap(std::string_view bytes) {
    if (bytes.size() > size_t(LZ4_MAX_INPUT_SIZE)) throw Lz4WrapperError("input too large");
    const int length = int(bytes.size());
    std::string out(8 + bytes.size(), '\0');
    int packed = length == 0 ? 0 : LZ4_compress_default(bytes.data(), out.data() + 8, length, length);
    if (packed <= 0 || packed >= length) {
        out.replace(8, bytes.size(), bytes);
        packed = length;
    }
    out.resize(8 + size_t(packed));
    PutU32(out, 0, uint32_t(length));
    PutU32(out, 4, uint32_t(packed));
    return out;
}

std::string Unwrap(std::string_view wrapped) {
    if (wrapped.size() < 8) throw Lz4WrapperError("inputBuffer size is invalid");
    const uint32_t length = GetU32(wrapped, 0);
    const uint32_t payload = GetU32(wrapped, 4);
    if (payload != wrapped.size() - 8) throw Lz4WrapperError("inputBuffer size is invalid or has been corrupted");
    if (payload > length) throw Lz4WrapperError("payload longer than the data it holds");
    // A compressed payload of 10 bytes may state at most 10 * 255 + 16 = 2566. The product is
    // taken in 64 bits so that it cannot wrap.
    if (payload < length &&
        (uint64_t(length) > uint64_t(payload) * MaxExpansion + 16 || length > uint32_t(LZ4_MAX_INPUT_SIZE)))
        throw Lz4WrapperError("stated length impossible for the payload");
    if (length > MaxUnwrappedLength) throw Lz4WrapperError("stated length above the largest record");
    if (payload == length) return std::string(wrapped.substr(8));
    std::string out(length, '\0');
    int n = LZ4_decompress_safe(wrapped.data() + 8, out.data(), int(payload), int(length));
    if (n != int(length)) throw Lz4WrapperError("LZ4 block does not decode to the stated length");
    return out;
}

}  // namespace Lz4Wrapper
