// Writes the seeds of the save fuzzers from the real codec, or checks that
// committed seeds still load (a codec change would otherwise leave the fuzzer
// starting from inputs it rejects at the first byte):
//   make_save_seeds DIR          writes DIR/save_load/* and DIR/record_install/*
//   make_save_seeds --check DIR  exits 1 naming each save seed that no longer loads
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "SaveLayers.h"
#include "core/save/Lz4Wrapper.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveFileCodec.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using savelayers::Layer;

namespace {

// A new game after an evening of play, with fixed dates so the seeds are the
// same on every run.
PlayerData PlayedRecord() {
    SaveManager::Init(nullptr);
    PlayerData r = *SaveManager::playerData();
    SaveManager::ResetStateForTests();
    const engine::DateTime day(2026, 3, 9, 18, 30, 0, engine::DateTimeKind::Utc);
    r.firstDayPlayed = day;
    r.lastTimePlayed = day;
    r.lastClosedApp = day;
    r.lastTicketsTimeUpdated = day;
    r.totalCoins = 1250;
    r.totalGems = 12;
    r.totalTickets = 4;
    r.HOPlayedCount = 7;
    r.playerName = "Mira";
    r.consecutiveDailyLogin = 3;
    r.currentRoom = 1;
    if (r.roomUnlocked->size() > 1) (*r.roomUnlocked)[1] = (*r.roomBought)[1] = true;
    if (!r.decorItemLevel->empty() && !(*r.decorItemLevel)[0].empty()) (*r.decorItemLevel)[0][0] = 2;
    if (!r.decorItemBought->empty() && !(*r.decorItemBought)[0].empty()) (*r.decorItemBought)[0][0] = 0b101;
    if (!r.experience->empty()) (*r.experience)[0] = 340;
    return r;
}

struct Seed {
    std::string folder;
    std::string name;
    std::string bytes;
};

std::string WithLayer(Layer layer, std::string_view input) {
    return std::string(1, char(layer)) + std::string(input);
}

std::vector<Seed> Seeds() {
    const PlayerData record = PlayedRecord();
    const std::string json = PlayerDataToJson(record);
    const std::string encoded = SaveFileCodec::CompressAndEncode(json);
    return {
        {"save_load", "encrypted-file", WithLayer(Layer::File, SaveFileCodec::EncodeFile(record))},
        {"save_load", "plain-base64-file", WithLayer(Layer::File, "\xEF\xBB\xBF" + encoded)},
        {"save_load", "entry-value-base64", WithLayer(Layer::EntryValue, encoded)},
        {"save_load", "lz4-wrapper", WithLayer(Layer::Wrapper, Lz4Wrapper::Wrap(json))},
        {"save_load", "record-json", WithLayer(Layer::Json, json)},
        {"save_load", "wrapped-json", WithLayer(Layer::WrappedJson, json)},
        {"record_install", "played.json", json},
    };
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every save seed loads through the layer it names (the wrapper seed unwraps).
int Check(const fs::path& dir) {
    int bad = 0;
    for (const auto& entry : fs::directory_iterator(dir / "save_load")) {
        const std::string bytes = ReadAll(entry.path());
        bool loads = false;
        if (!bytes.empty()) {
            const Layer layer = savelayers::LayerOf(uint8_t(bytes[0]));
            const std::string_view rest = std::string_view(bytes).substr(1);
            if (layer == Layer::Wrapper) {
                try {
                    loads = PlayerDataFromJson(Lz4Wrapper::Unwrap(rest)) != nullptr;
                } catch (const std::exception&) {
                }
            } else {
                loads = savelayers::Load(layer, rest) != nullptr;
            }
        }
        if (!loads) {
            std::fprintf(stderr, "seed %s no longer loads; rewrite the seeds with make_save_seeds\n",
                         entry.path().string().c_str());
            ++bad;
        }
    }
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    if (argc == 3 && std::string_view(argv[1]) == "--check") return Check(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_save_seeds DIR | make_save_seeds --check DIR\n");
        return 2;
    }
    for (const Seed& seed : Seeds()) {
        const fs::path folder = fs::path(argv[1]) / seed.folder;
        fs::create_directories(folder);
        std::ofstream(folder / seed.name, std::ios::binary) << seed.bytes;
    }
    return 0;
}
