/*
 * Turns a text into AES ciphertext and back. Encrypt and Decrypt both go through Run, which takes
 * the key and IV from Derive and a reset context from Context, then makes one update and one final
 * call. The derived bytes, the context and the cipher handle are kept per thread, so no lock
 * guards them. Set-up failures throw; a failed cipher pass comes back as nullopt, which Encrypt
 * turns into an exception.
 */
#include "core/save/SaveCipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace SaveCipher {

namespace {

struct KeyAndIv {
    std::array<unsigned char, 32> bytes{};
    const unsigned char* Key() const { return bytes.data(); }
    const unsigned char* Iv() const { return bytes.data() + 16; }
};

// The derivation is the same for every write of the process; keep the last.
const KeyAndIv& Derive(const SaveSecrets& secrets) {
    thread_local std::string lastPassword;
    thread_local std::array<uint8_t, 15> lastSalt{};
    thread_local KeyAndIv derived;
    thread_local bool valid = false;
    if (!valid || lastPassword != secrets.password || lastSalt != secrets.salt) {
        if (PKCS5_PBKDF2_HMAC_SHA1(secrets.password.data(), int(secrets.password.size()), secrets.salt.data(),
                                   int(secrets.salt.size()), 50, int(derived.bytes.size()),
                                   derived.bytes.data()) != 1)
            throw std::runtime_error("key derivation failed");
        lastPassword = secrets.password;
        lastSalt = secrets.salt;
        valid = true;
    }
    // The reference is to this thread's cache: a later call with other secrets overwrites the
    // bytes behind it.
    return derived;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Cipher = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

// Looking the cipher up and making a context cost more than a save's worth
// of AES; both are made once a thread and the context is reset per use.
EVP_CIPHER_CTX* Context() {
    thread_local CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The reset clears what the previous run left in the reused context.
    if (ctx) EVP_CIPHER_CTX_reset(ctx.get());
    return ctx.get();
}

const EVP_CIPHER* Aes128Cbc() {
    thread_local Cipher cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free);
    // The fallback method object belongs to OpenSSL, so it stays out of the owning pointer.
    return cipher ? cipher.get() : EVP_aes_128_cbc();
}

std::optional<std::string> Run(bool encrypt, std::string_view input, const SaveSecrets& secrets) {
    const KeyAndIv& k = Derive(secrets);
    EVP_CIPHER_CTX* ctx = Context();
    if (!ctx || EVP_CipherInit_ex(ctx, Aes128Cbc(), nullptr, k.Key(), k.Iv(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cipher set-up failed");
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text become 32, and 16
    // also become 32.
    std::string out(input.size() + 16, '\0');
    int written = 0, last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx, dst, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         int(input.size())) != 1)
        return std::nullopt;
    // Writes the last block behind what the update produced; when decrypting, this is where bad
    // padding shows.
    if (EVP_CipherFinal_ex(ctx, dst + written, &last) != 1) return std::nullopt;
    out.resize(size_t(written + last));
    return out;
}

}  // namespace

std::string Encrypt(std::string_view plain, const SaveSecrets& secrets) {
    std::optional<std::string> out = Run(true, plain, secrets);
    if (!out) throw std::runtime_error("encryption failed");
    return *out;
}

std::optional<std::string> Decrypt(std::string_view cipher, const SaveSecrets& secrets) {
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return Run(false, cipher, secrets);
}

}  // namespace SaveCipher
