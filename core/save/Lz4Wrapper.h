#pragma once
// The 8-byte wrapper around an LZ4 block: uint32 LE uncompressed length L,
// uint32 LE payload length P, then P bytes: an LZ4 block decoding to exactly
// L bytes when P < L, the bytes themselves when P = L.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class Lz4WrapperError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Lz4Wrapper {

// No real record comes near this; a wrapper stating more is damaged (or made
// to exhaust memory) and is refused before anything is allocated.
inline constexpr uint32_t MaxUnwrappedLength = 16u * 1024u * 1024u;

// Compresses when that makes the bytes shorter, else stores them raw. An
// empty input gives 8 zero bytes.
std::string Wrap(std::string_view bytes);

// Throws Lz4WrapperError for a wrapper that does not check out. Lengths are
// checked against the bytes present and against MaxUnwrappedLength before
// anything is allocated.
std::string Unwrap(std::string_view wrapped);

}  // namespace Lz4Wrapper

