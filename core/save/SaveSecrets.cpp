/*
 * Settles the password and salt for the process. Each is overridden on its own, so one can come
 * from the environment while the other stays built in.
 */
#include "core/save/SaveSecrets.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make a byte, high one first: "a7" gives 10 * 16 + 7 = 167. On failure out may be
// partly filled, so the caller parses into a scratch array.
bool ParseSalt(std::string_view hex, std::array<uint8_t, 15>& out) {
    if (hex.size() != out.size() * 2) return false;
    for (size_t i = 0; i < out.size(); ++i) {
        int hi = HexValue(hex[2 * i]), lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = uint8_t(hi * 16 + lo);
    }
    return true;
}

}  // namespace

SaveSecrets SaveSecrets::BuiltIn() {
    SaveSecrets s;
    s.password = "q7Gf9CgI8zBe5SjU";
    s.salt = {0x3c, 0x91, 0x5e, 0x07, 0xd2, 0x68, 0xaf, 0x14, 0xb9, 0x40, 0x7b, 0xe6, 0x2d, 0x83, 0x5a};
    return s;
}

SaveSecrets SaveSecrets::FromEnvironment() {
    SaveSecrets s = BuiltIn();
    if (const char* password = std::getenv("DWELLORY_SAVE_PASSWORD")) {
        if (*password) s.password = password;
        else engine::Log::Warning("[SaveSecrets] DWELLORY_SAVE_PASSWORD is empty; using the built-in password");
    }
    if (const char* salt = std::getenv("DWELLORY_SAVE_SALT")) {
        std::array<uint8_t, 15> parsed{};
        if (ParseSalt(salt, parsed)) s.salt = parsed;
        else engine::Log::Warning("[SaveSecrets] DWELLORY_SAVE_SALT is not 30 hex digits; using the built-in salt");
    }
    return s;
}

const SaveSecrets& SaveSecrets::Current() {
    // Initialised on the first call; changes to the environment after that have no effect.
    static const SaveSecrets current = FromEnvironment();
    return current;
}
