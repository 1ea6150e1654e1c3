// Feeds arbitrary bytes to every layer of the save-file load path. The first
// byte picks the layer, so the layers behind the cipher are reached too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/Lz4Wrapper.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveStore.h"
#include "engine/core/Log.h"

namespace {

// A record that loads must write and load back to the same text.
void CheckRoundTrip(const PlayerData& record) {
    const std::string json = PlayerDataToJson(record);
    SaveFileCodec::Decoded again = SaveFileCodec::DecodeFile(SaveFileCodec::EncodeFile(record));
    if (!again.record || PlayerDataToJson(*again.record) != json) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0: {  // the file as found on disk
            SaveFileCodec::Decoded d = SaveFileCodec::DecodeFile(rest);
            if (d.record) CheckRoundTrip(*d.record);
            break;
        }
        case 1: {  // the bytes inside a valid encrypted entry
            SaveFileCodec::Decoded d = SaveFileCodec::DecodeFile(SaveStore::BuildFile(rest));
            if (d.record) CheckRoundTrip(*d.record);
            break;
        }
        case 2:  // the wrapper
            try {
                (void)Lz4Wrapper::Unwrap(rest);
            } catch (const Lz4WrapperError&) {
            }
            break;
        case 3:  // the JSON reader
            try {
                if (auto record = PlayerDataFromJson(rest)) CheckRoundTrip(*record);
            } catch (const std::exception&) {
            }
            break;
        case 4: {  // a wrapped JSON text behind the base64 of a plain-text file
            SaveFileCodec::Decoded d = SaveFileCodec::DecodeFile(SaveFileCodec::CompressAndEncode(rest));
            if (d.record) CheckRoundTrip(*d.record);
            break;
        }
    }
    return 0;
}
