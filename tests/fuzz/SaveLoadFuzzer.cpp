// Feeds arbitrary bytes to every layer of the save-file load path. The first
// byte picks the layer (SaveLayers.h), so the layers behind the cipher are
// reached too; the seeds hold one real save per layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SaveLayers.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveFileCodec.h"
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
    if (auto record = savelayers::Load(savelayers::LayerOf(data[0]), rest)) CheckRoundTrip(*record);
    return 0;
}
