/*
 * Checks the save file from the outside in: the byte frame, the ciphertext, the base64 text, the
 * LZ4 wrapper and the JSON inside. A new record is saved and taken apart by hand, then the
 * wrapper, base64 and secrets are tested on their own. The later tests put damaged bytes where the
 * save belongs and call LoadGame, which must return nothing and move the file aside. Those cases
 * patch fixed offsets of the frame, so a change of the layout must be carried into them too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "SaveTestSupport.h"
#include "core/save/Base64.h"
#include "core/save/Lz4Wrapper.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveSecrets.h"
#include "core/save/SaveStore.h"

namespace {

// Reads four bytes with the lowest first: 2A 01 00 00 gives 0x12A, or 298. The cast to uint8_t
// comes first because a negative char would be sign-extended and set the higher bits.
uint32_t U32At(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(s[at + size_t(i)])) << (8 * i);
    return v;
}

class SaveFileFormatTest : public SaveWorld {};

TEST_F(SaveFileFormatTest, FileOfANewRecordIsOneFramedEntry) {
    SaveManager::Init(nullptr);
    SaveManager::SaveGame(true, false, true);
    const std::string file = SaveBytes();
    // The frame takes 17 bytes: 16 before the ciphertext and one end marker. The assert stops the
    // test before the unsigned subtraction below can wrap around.
    ASSERT_GT(file.size(), 17u);
    const size_t n = file.size() - 17;
    EXPECT_EQ(n % 16, 0u);
    EXPECT_EQ(uint8_t(file[0]), 0x7E);
    EXPECT_EQ(uint8_t(file[1]), 0x00);
    // The entry length counts from offset 6 to the end of the file: 10 more header bytes, n of
    // ciphertext and the end marker, so n + 11.
    EXPECT_EQ(U32At(file, 2), n + 11);
    EXPECT_EQ(uint8_t(file[6]), 0x7F);
    EXPECT_EQ(uint8_t(file[7]), 0xFF);
    EXPECT_EQ(file.substr(8, 4), "\xEE\xF1\xE9\xFD");
    EXPECT_EQ(U32At(file, 12), n);
    EXPECT_EQ(uint8_t(file.back()), 0x7B);

    // Inside: the length-prefixed base64 text of the wrapped JSON.
    std::optional<std::string> plain = SaveCipher::Decrypt(file.substr(16, n));
    ASSERT_TRUE(plain);
    // The length comes in groups of seven bits, lowest first, and a set high bit means that
    // another byte follows. AC 02, for example, is 44 + (2 << 7) = 300.
    size_t length = 0, shift = 0, i = 0;
    for (;; ++i, shift += 7) {
        length |= size_t(uint8_t((*plain)[i]) & 0x7F) << shift;
        if (!(uint8_t((*plain)[i]) & 0x80)) break;
    }
    // The loop leaves i on the last length byte, so the prefix takes i + 1 bytes and the rest must
    // match the length exactly.
    EXPECT_EQ(plain->size() - i - 1, length);
    std::string json = SaveFileCodec::DecodeAndUncompress(plain->substr(i + 1));
    EXPECT_EQ(json.substr(0, 11), "{\"version\":");
    EXPECT_NE(json.find("\"gameVersion\":\""), std::string::npos);  // set by the write

    // The same text always gives the same bytes (no stored IV).
    EXPECT_EQ(SaveFileCodec::EncodeFile(*SaveManager::playerDataNotReversible), file);
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(SavePath())));
}

TEST_F(SaveFileFormatTest, BareBase64FileLoadsAndIsRewrittenFramed) {
    PlayerData r;
    r.totalGems = 42;
    r.playerName = "Ann";
    const std::string text = SaveManager::CompressAndEncodeString(PlayerDataToJson(r));
    // The second form has a UTF-8 byte order mark in front and a line break behind, as a text
    // editor may leave them; both must be ignored.
    for (const std::string& file : {text, "\xEF\xBB\xBF" + text + "\r\n"}) {
        WriteSaveBytes(file);
        std::unique_ptr<PlayerData> loaded = SaveManager::LoadGame();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->totalGems, 42);
        // The loaded record becomes the current one, so the save below writes it back, this time
        // in the frame.
        SaveManager::Init(std::move(loaded));
        SaveManager::SaveGame(true, false, true);
        EXPECT_EQ(uint8_t(SaveBytes()[0]), 0x7E);
        EXPECT_EQ(SaveManager::LoadGame()->playerName, "Ann");
    }
}

TEST(Lz4WrapperTest, FramingOfEmptyCompressibleAndRawInput) {
    // The wrapper starts with two 32-bit numbers, the unpacked length and the payload length.
    // Empty input is just these eight bytes, both numbers zero.
    EXPECT_EQ(Lz4Wrapper::Wrap(""), std::string(8, '\0'));
    EXPECT_EQ(Lz4Wrapper::Unwrap(std::string(8, '\0')), "");

    const std::string repetitive(5000, 'a');
    std::string packed = Lz4Wrapper::Wrap(repetitive);
    EXPECT_EQ(U32At(packed, 0), 5000u);
    EXPECT_EQ(U32At(packed, 4), packed.size() - 8);
    EXPECT_LT(packed.size(), 100u);
    EXPECT_EQ(Lz4Wrapper::Unwrap(packed), repetitive);

    std::mt19937 random(7);
    std::string noise(3000, '\0');
    // Random bytes do not compress, so the wrapper stores them as they are and shows it by two
    // equal lengths. The fixed seed gives the same bytes in every run.
    for (char& c : noise) c = char(random());
    std::string raw = Lz4Wrapper::Wrap(noise);
    EXPECT_EQ(U32At(raw, 0), 3000u);
    EXPECT_EQ(U32At(raw, 4), 3000u);
    EXPECT_EQ(raw.substr(8), noise);
    EXPECT_EQ(Lz4Wrapper::Unwrap(raw), noise);
    EXPECT_EQ(Lz4Wrapper::Unwrap(Lz4Wrapper::Wrap("x")), "x");
}

TEST(Lz4WrapperTest, LengthsAreCheckedBeforeUse) {
    std::string packed = Lz4Wrapper::Wrap(std::string(5000, 'a'));
    // Replaces both lengths in the header and leaves the payload as it was, so each case below
    // lies about one number only.
    auto with = [&](uint32_t length, uint32_t payload) {
        std::string s = packed;
        for (int i = 0; i < 4; ++i) s[size_t(i)] = char(length >> (8 * i));
        for (int i = 0; i < 4; ++i) s[size_t(4 + i)] = char(payload >> (8 * i));
        return s;
    };
    const uint32_t p = uint32_t(packed.size() - 8);
    // p + 1 claims one byte more than there is, and cutting the last byte has the same effect.
    // 4999 and 5001 miss the true length of 5000 by one, so the block does not decode to the
    // stated size. With p - 1 the payload would be longer than what it unpacks to, which packing
    // never needs because such input is stored raw.
    const std::pair<std::string, const char*> cases[] = {
        {"", "inputBuffer size is invalid"},
        {packed.substr(0, 7), "inputBuffer size is invalid"},
        {with(5000, p + 1), "inputBuffer size is invalid or has been corrupted"},
        {packed.substr(0, packed.size() - 1), "inputBuffer size is invalid or has been corrupted"},
        {with(0xFFFFFFFF, p), "stated length impossible"},
        {with(4999, p), "does not decode"},
        {with(5001, p), "does not decode"},
        {with(p - 1, p), "payload longer"},
        // A true block, but it unpacks to more than any record (a bomb).
        {Lz4Wrapper::Wrap(std::string(Lz4Wrapper::MaxUnwrappedLength + 1, 'a')), "above the largest record"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        try {
            (void)Lz4Wrapper::Unwrap(bytes);
            // Reached only when Unwrap did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const Lz4WrapperError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(Base64Test, StandardAlphabetAndStrictDecoding) {
    EXPECT_EQ(Base64::Encode(""), "");
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64::Encode("foo"), "Zm9v");
    // FB FF splits into the six-bit values 62, 63 and 60, so this input covers both
    // non-alphanumeric characters of the alphabet.
    EXPECT_EQ(Base64::Encode("\xFB\xFF"), "+/8=");
    EXPECT_EQ(Base64::Decode("Zm8="), "fo");
    // White space is skipped anywhere, and padding is fine at the very end: "foo" and "f" are
    // joined.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nZg==\n"), "foof");
    // Missing padding, padding inside or without data, a foreign character and data after the
    // padding are each refused.
    for (const char* bad : {"Zm8", "Zm=8", "Z===", "Zm9v!A==", "====", "Zg==Zg=="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Base64::Decode(bad));
    }
}

TEST(SaveSecretsTest, EnvironmentOverridesAndIsValidated) {
    const SaveSecrets builtIn = SaveSecrets::BuiltIn();
    EXPECT_EQ(builtIn.password.size(), 16u);
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    setenv("DWELLORY_SAVE_PASSWORD", "Abcdefgh12345678", 1);
    // 30 hex digits make 15 bytes, so index 14 checked below is the last one.
    setenv("DWELLORY_SAVE_SALT", "000102030405060708090a0b0c0d0e", 1);
    SaveSecrets s = SaveSecrets::FromEnvironment();
    EXPECT_EQ(s.password, "Abcdefgh12345678");
    EXPECT_EQ(s.salt[1], 0x01);
    EXPECT_EQ(s.salt[14], 0x0e);
    // Another pair cannot read what this one wrote.
    std::string cipher = SaveCipher::Encrypt("some text of the save", s);
    EXPECT_EQ(SaveCipher::Decrypt(cipher, s), "some text of the save");
    // Decrypting with other secrets may give no value or different bytes, and both pass; only the
    // original text would fail.
    EXPECT_NE(SaveCipher::Decrypt(cipher, builtIn), std::optional<std::string>("some text of the save"));

    // A malformed salt is replaced by the built-in one and reported in the log.
    setenv("DWELLORY_SAVE_SALT", "00zz", 1);
    EXPECT_EQ(SaveSecrets::FromEnvironment().salt, builtIn.salt);
    EXPECT_TRUE(log.Contains("[SaveSecrets] DWELLORY_SAVE_SALT is not 30 hex digits"));
    // The environment belongs to the whole process, so these variables would otherwise change the
    // secrets seen by later tests.
    unsetenv("DWELLORY_SAVE_PASSWORD");
    unsetenv("DWELLORY_SAVE_SALT");
    engine::Log::SetEcho(true);
    // The messages may name the variable but must not repeat its value, not even a rejected one.
    for (const auto& m : log.Messages()) {
        EXPECT_EQ(m.text.find("Abcdefgh12345678"), std::string::npos);
        EXPECT_EQ(m.text.find("00zz"), std::string::npos);
    }
}

// Damaged files: each loads as "no save", is moved aside and never
// overwritten by the next write.
TEST_F(SaveFileFormatTest, DamagedFilesAreMovedAsideAndKept) {
    SaveManager::Init(nullptr);
    SaveManager::SaveGame(true, false, true);
    const std::string good = SaveBytes();
    const size_t n = good.size() - 17;
    // XOR with a nonzero value always changes the byte, so no case can leave the file intact by
    // accident.
    auto flip = [&](size_t at) {
        std::string s = good;
        s[at] = char(s[at] ^ 0x5A);
        return s;
    };
    auto setU32 = [&](size_t at, uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (8 * i));
        return s;
    };
    // The bytes of a valid wrapper; the case that uses them drops the last one, so the stated
    // payload length is one too many.
    const std::string wrapped = Base64::Decode(SaveManager::CompressAndEncodeString("{\"totalGems\":1}")).value();
    // The empty file must stay first, since the check at the end looks for it under the time of
    // the first step. The true entry length is n + 11, so n + 12 is one too long. 0xFFFFFFF0 is a
    // multiple of 16 and passes a block check, so only a check against the file size stops it. The
    // single zero byte needs an explicit length, because a plain literal would end before it.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"only the entry start", "\x7E"},
        {"truncated in the header", good.substr(0, 10)},
        {"truncated in the ciphertext", good.substr(0, 16 + n / 2)},
        {"end marker missing", good.substr(0, good.size() - 1)},
        {"flipped ciphertext byte", flip(16 + n - 5)},
        {"flipped first ciphertext block", flip(16)},
        {"flipped type code", flip(9)},
        {"flipped end marker", flip(good.size() - 1)},
        {"entry length too long", setU32(2, uint32_t(n + 12))},
        {"entry length huge", setU32(2, 0x7FFFFFFF)},
        {"ciphertext length huge", setU32(12, 0xFFFFFFF0)},
        {"ciphertext length not a block multiple", setU32(12, uint32_t(n - 1))},
        {"ciphertext length zero", setU32(12, 0)},
        {"scrambled entry", [&] { std::string s = good; s[6] = char(0x79); return s; }()},
        {"store file without our entry", std::string("\x00", 1)},
        {"not base64", "this is not a save file"},
        {"base64 of a short wrapper", Base64::Encode("abc")},
        {"base64 of a lying wrapper", Base64::Encode(wrapped.substr(0, wrapped.size() - 1))},
        {"base64 of not JSON", SaveManager::CompressAndEncodeString("{\"totalGems\":")},
        {"base64 of a JSON array", SaveManager::CompressAndEncodeString("[1,2,3]")},
        {"base64 of JSON null", SaveManager::CompressAndEncodeString("null")},
        {"base64 of a wrong member kind", SaveManager::CompressAndEncodeString("{\"totalGems\":\"many\"}")},
        {"base64 of bytes that are not UTF-8", SaveManager::CompressAndEncodeString("{\"playerName\":\"\xFF\"}")},
        // Valid JSON, but it unpacks to more than any real record (a bomb).
        {"base64 of a record unpacking above 16 MiB",
         SaveManager::CompressAndEncodeString("{\"totalGems\":1}" + std::string(Lz4Wrapper::MaxUnwrappedLength, ' '))},
    };
    int moved = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        WriteSaveBytes(bytes);
        // Without this, the message of an earlier case would satisfy the log check below.
        log.Clear();
        clock.Advance(engine::TimeSpan::FromSeconds(1));  // a distinct name per case
        EXPECT_FALSE(SaveManager::LoadGame());
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        // The count must rise by exactly one per case, so a file that replaced an earlier one
        // would show.
        EXPECT_EQ(CountFiles("playerData.sav.damaged-"), ++moved);
        EXPECT_TRUE(log.Contains("[SaveManager] Save file does not load ("));
    }
    // The game starts as with no save, and its first write leaves them alone.
    SaveManager::Init(nullptr);
    SaveManager::SaveGame(true, false, true);
    EXPECT_EQ(CountFiles("playerData.sav.damaged-"), moved);
    EXPECT_TRUE(SaveManager::LoadGame());
    // The clock starts at 10:20:30 and moves one second before the first case, so 10:20:31 names
    // the empty file, which must still be empty.
    const std::string name = "playerData.sav.damaged-20240501T102031Z";
    EXPECT_EQ(engine::AtomicFile::Read(folder.path / name), "");
}

TEST_F(SaveFileFormatTest, MovedAsideNamesNeverCollide) {
    // The clock stands still here, so all three files get the same time stamp and the later ones
    // need the suffixes -2 and -3.
    for (int i = 0; i < 3; ++i) {
        WriteSaveBytes("garbage");
        EXPECT_FALSE(SaveManager::LoadGame());
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path / "playerData.sav.damaged-20240501T102030Z"));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "playerData.sav.damaged-20240501T102030Z-2"));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "playerData.sav.damaged-20240501T102030Z-3"));
}

}  // namespace
