/*
 * Loads a save from a chosen depth of its encoding: layers below the file are wrapped up again
 * first where the decoder needs it, and text that does not load gives null.
 */
#include "SaveLayers.h"

#include "core/save/Lz4Wrapper.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveStore.h"

namespace savelayers {

std::unique_ptr<PlayerData> Load(Layer layer, std::string_view input) {
    switch (layer) {
        case Layer::File:
            return SaveFileCodec::DecodeFile(input).record;
        case Layer::EntryValue:
            return SaveFileCodec::DecodeFile(SaveStore::BuildFile(input)).record;
        case Layer::Wrapper:
            // The unwrapped bytes are dropped; any exception but the wrapper's own error escapes
            // and stops the fuzzer.
            try {
                (void)Lz4Wrapper::Unwrap(input);
            } catch (const Lz4WrapperError&) {
            }
            return nullptr;
        case Layer::Json:
            try {
                return PlayerDataFromJson(input);
            } catch (const std::exception&) {
                return nullptr;
            }
        case Layer::WrappedJson:
            return SaveFileCodec::DecodeFile(SaveFileCodec::CompressAndEncode(input)).record;
        case Layer::Count:
            break;
    }
    return nullptr;
}

}  // namespace savelayers
