/*
 * Converts between bytes and base64 text with OpenSSL's block functions, which work in whole
 * groups of 3 bytes and 4 characters. The code around them sizes the buffers and removes what the
 * fixed groups add.
 */
#include "core/save/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Base64 {

std::string Encode(std::string_view bytes) {
    // EVP_EncodeBlock also writes a terminating NUL, hence the extra byte: 5 input bytes need 8
    // characters and a buffer of 9, cut back to 8 below.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Files written by the game hold no line breaks: decode them in place.
    std::string stripped;
    std::string_view compact = text;
    if (std::any_of(text.begin(), text.end(), blank)) {
        stripped.reserve(text.size());
        for (char c : text)
            if (!blank(c)) stripped += c;
        compact = stripped;
    }
    if (compact.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!compact.empty() && compact.back() == '=') ++padding;
    if (compact.size() > 1 && compact[compact.size() - 2] == '=') ++padding;
    // "=" only at the end.
    if (compact.find('=') < compact.size() - padding) return std::nullopt;
    std::string out(compact.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(compact.data()), int(compact.size()));
    // Padding is decoded as zero bytes and counted in n: "TQ==" returns 3, and taking off 2 leaves
    // the one real byte.
    if (n < 0 || size_t(n) < padding) return std::nullopt;
    out.resize(size_t(n) - padding);
    return out;
}

}  // namespace Base64
