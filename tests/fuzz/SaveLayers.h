#pragma once
// The layers of the save-file load path the save fuzzer reaches. An input's
// first byte picks the layer (modulo the count) and the rest is that layer's
// input, so the seeds and the fuzzer agree on one table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/player/PlayerData.h"

namespace savelayers {

enum class Layer : uint8_t {
    File,         // the file as found on disk (the store entry, or plain base64 text)
    EntryValue,   // the base64 text inside a valid encrypted entry
    Wrapper,      // the LZ4 wrapper under the base64
    Json,         // the record's JSON text
    WrappedJson,  // JSON text wrapped and encoded, then read as a plain-text file
    Count,
};

inline Layer LayerOf(uint8_t selector) { return Layer(selector % uint8_t(Layer::Count)); }

// Runs one layer on `input`. The record that comes out (null when the input
// does not load); the wrapper layer gives none.
std::unique_ptr<PlayerData> Load(Layer layer, std::string_view input);

}  // namespace savelayers
