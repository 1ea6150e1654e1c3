#pragma once
// The password and salt the save file's key and IV are derived from. Both
// are settings: a built-in default each, replaced by the environment
// variables DWELLORY_SAVE_PASSWORD (the text) and DWELLORY_SAVE_SALT (30 hex
// digits). Every write and every read must use the same pair. Neither value
// is ever logged.
#include <array>
#include <cstdint>
#include <string>

struct SaveSecrets {
    std::string password;
    std::array<uint8_t, 15> salt{};

    static SaveSecrets BuiltIn();
    // The built-in pair with whatever the environment overrides; a malformed
    // variable is reported (by name only) and the built-in value kept.
    static SaveSecrets FromEnvironment();
    // FromEnvironment(), read once per process.
    static const SaveSecrets& Current();
};
