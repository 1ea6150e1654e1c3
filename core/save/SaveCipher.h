#pragma once
// AES-128-CBC with PKCS#7 padding; key and IV are the first and second 16
// bytes of PBKDF2-HMAC-SHA1 (50 iterations) over the password and salt. The
// IV is not stored, so the same text always gives the same ciphertext.
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveSecrets.h"

namespace SaveCipher {

std::string Encrypt(std::string_view plain, const SaveSecrets& secrets = SaveSecrets::Current());
// Nullopt for a ciphertext that is not a positive multiple of 16 bytes or
// whose padding does not check out (a wrong key or damaged bytes).
std::optional<std::string> Decrypt(std::string_view cipher, const SaveSecrets& secrets = SaveSecrets::Current());

}  // namespace SaveCipher
