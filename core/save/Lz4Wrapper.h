#pragma once
// The 8-byte wrapper around an LZ4 block: uint32 LE uncompressed length L,
// uint32 LE payload length P, then P bytes: an LZ4 block decoding to exactly
// L bytes when P < L, the bytes themselves when P = L.
#include <stdexcept>
#include <string>
#include <string_view>

class Lz4WrapperError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Lz4Wrapper {

// Compresses when that makes the bytes shorter, else stores them raw. An
// empty input gives 8 zero bytes.
std::string Wrap(std::string_view bytes);

// Throws Lz4WrapperError for a wrapper that does not check out. Lengths are
// checked against the bytes present before anything is allocated.
std::string Unwrap(std::string_view wrapped);

}  // namespace Lz4Wrapper

