// The save path against the bare library calls it is made of, on the same
// bytes: our JSON writer and reader, wrapper, base64 and store entry versus
// nlohmann-json, LZ4, OpenSSL base64 and AES called directly. The ratio of
// each pair is the cost of the format's own code.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <openssl/evp.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/save/PlayerDataJson.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveSecrets.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"

namespace {

// A record as a long game leaves it: every list grown, storage and offers full.
const PlayerData& FullRecord() {
    // Built once, on the first call. The benchmarks call it before their timed loops, so building
    // it isn't measured.
    static const PlayerData record = [] {
        engine::Log::SetEcho(false);
        PlayerData r;
        // These two calls come first because the code below dereferences lists such as
        // storageItems and cooldowns without a test, and so relies on them being filled.
        SaveManager::SetDefaultPlayerDataValue(r);
        SaveManager::ModifyLoadedVariables(r);
        r.totalCoins = 123456.75;
        r.playerName = "A player with a fairly long name";
        r.facebookID = "1234567890";
        // The types repeat every seven items while names and counts keep changing: item 8 has type
        // 1, name "item_name_8" and the numbers 8 and 24.
        for (int i = 0; i < 60; ++i)
            r.storageItems->push_back({StorageItemType(i % 7), "item_name_" + std::to_string(i), i, i * 3});
        for (int i = 0; i < 20; ++i)
            r.specialOffers->push_back({i, engine::DateTime(2024, 5, 1, 10, i, 0, engine::DateTimeKind::Utc),
                                        engine::DateTime(2024, 5, 2, 11, i, 0, engine::DateTimeKind::Utc), i});
        r.limitedItems = std::vector<LimitedItem>{{LimitedItemID::RegularPass, 2}, {LimitedItemID::MonthlyIAP1, 1}};
        // Spreads the values over 0 to 30; index 5 gets 35 % 31 = 4.
        for (size_t i = 0; i < r.itemCollection->size(); ++i) (*r.itemCollection)[i] = int32_t(i * 7 % 31);
        // Each entry has a single bit set, cycling through 1, 2 and 4; entry 4 gets 1 << 1 = 2.
        for (auto& room : *r.decorItemBought)
            for (size_t c = 0; c < room.size(); ++c) room[c] = int32_t(1 << (c % 3));
        // Steps of 97.25 seconds make each time distinct and give most a fraction of a second:
        // entry 1 is 10:01:37.25.
        for (size_t i = 0; i < r.cooldowns->size(); ++i)
            (*r.cooldowns)[i] = engine::DateTime(2024, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc).AddSeconds(double(i) * 97.25);
        return r;
    }();
    return record;
}

// One derivation yields 32 bytes: RawCipher uses the first 16 as the AES-128 key and the last 16
// as the initialization vector.
struct RawKey {
    unsigned char bytes[32];
    RawKey() {
        const SaveSecrets& s = SaveSecrets::Current();
        PKCS5_PBKDF2_HMAC_SHA1(s.password.data(), int(s.password.size()), s.salt.data(), int(s.salt.size()), 50, 32,
                               bytes);
    }
};

std::string RawCipher(bool encrypt, const std::string& in) {
    // Derived on the first call and kept, so later calls pay for the cipher alone. Secrets changed
    // after that have no effect here.
    static const RawKey key;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.bytes, key.bytes + 16, encrypt ? 1 : 0);
    // CBC padding adds 1 to 16 bytes, so 16 spare bytes are enough: 32 bytes of input become 48.
    // Decrypting gives back less than it takes in.
    std::string out(in.size() + 16, '\0');
    int n = 0, last = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(in.data()), int(in.size()));
    // The last block goes right behind the n bytes already written. When decrypting, the padding
    // is removed here, so the true length is known only as n + last.
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(n + last));
    return out;
}

void BM_SaveEncode(benchmark::State& state) {
    const PlayerData& r = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileCodec::EncodeFile(r));
    // The sizes are worked out after the loop, outside the timing.
    state.counters["file_bytes"] = double(SaveFileCodec::EncodeFile(r).size());
    state.counters["json_bytes"] = double(PlayerDataToJson(r).size());
}
BENCHMARK(BM_SaveEncode);

// nlohmann dump, LZ4, base64 and AES on the same record.
void BM_RawLibrariesEncode(benchmark::State& state) {
    // Parsed ahead of the loop, so the timed part begins with writing the JSON text.
    const nlohmann::json doc = nlohmann::json::parse(PlayerDataToJson(FullRecord()));
    for (auto _ : state) {
        std::string json = doc.dump();
        // The bound is the worst case for this input size, so compression can't run out of room.
        // The returned size then trims the buffer.
        std::string packed(size_t(LZ4_compressBound(int(json.size()))), '\0');
        packed.resize(size_t(LZ4_compress_default(json.data(), packed.data(), int(json.size()), int(packed.size()))));
        // Base64 makes 4 characters of each 3 bytes, rounded up, and EVP_EncodeBlock adds a
        // closing null: 100 bytes give 34 groups, 136 characters and 1 more. The returned length
        // leaves out the null, so the resize drops it.
        std::string b64(4 * ((packed.size() + 2) / 3) + 1, '\0');
        b64.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                          reinterpret_cast<const unsigned char*>(packed.data()), int(packed.size()))));
        benchmark::DoNotOptimize(RawCipher(true, b64));
    }
}
BENCHMARK(BM_RawLibrariesEncode);

void BM_SaveDecode(benchmark::State& state) {
    const std::string file = SaveFileCodec::EncodeFile(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileCodec::DecodeFile(file));
}
BENCHMARK(BM_SaveDecode);

// AES, base64, LZ4 and nlohmann parse on the same bytes.
void BM_RawLibrariesDecode(benchmark::State& state) {
    const std::string json = PlayerDataToJson(FullRecord());
    // Wrapped by the codec itself, so the plain library calls below work on the format's own
    // layout.
    const std::string wrapped = SaveFileCodec::CompressAndEncode(json);
    const std::string cipher = RawCipher(true, wrapped);
    for (auto _ : state) {
        std::string b64 = RawCipher(false, cipher);
        // 136 characters give room for 102 bytes. EVP_DecodeBlock counts padding as zero bytes, so
        // the end may hold up to two extra; the length read from the header below keeps them out
        // of the decompression.
        std::string packed(b64.size() / 4 * 3, '\0');
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(packed.data()),
                        reinterpret_cast<const unsigned char*>(b64.data()), int(b64.size()));
        // The size comes from the JSON made before the loop, not from the header.
        std::string text(json.size(), '\0');
        uint32_t payload = 0;
        // The compressed length sits at offset 4 and the data starts at offset 8. memcpy reads it
        // without needing an aligned address and takes it in the machine's byte order.
        std::memcpy(&payload, packed.data() + 4, 4);
        LZ4_decompress_safe(packed.data() + 8, text.data(), int(payload), int(text.size()));
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}
BENCHMARK(BM_RawLibrariesDecode);

// The whole write as the game does it: encode, write, flush to disk, rename.
void BM_WriteSaveGameToDisk(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dwellory-bench";
    std::filesystem::create_directories(folder);
    SaveManager::SetSaveFolder(folder);
    engine::Preferences::SetDataFolder(folder);
    // The manager gets its own copy, so the shared record stays as it is for the other benchmarks.
    SaveManager::Init(std::make_unique<PlayerData>(FullRecord()));
    for (auto _ : state) SaveManager::WriteSaveGameToDisk(true, false);
    // The manager is reset and the preferences are moved off the folder before it is deleted, so
    // neither is left pointing at it.
    SaveManager::ResetStateForTests();
    engine::Preferences::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteSaveGameToDisk)->Unit(benchmark::kMillisecond);

}  // namespace
