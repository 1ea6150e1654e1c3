#pragma once
// The game's start-up for the scene benchmarks: an engine with a manual
// clock, the headless SDL renderer, every manager and template, and the
// scenes, over a data folder of its own in the temporary folder.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/sdl/SdlBackend.h"

class Core;

struct BenchGame {
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::SdlBackend> backend;
    Core* core = nullptr;
    std::string error;  // empty once the game has started
};

BenchGame StartBenchGame(const std::string& dataFolderName);

// Starts the level sequence's next level (the record's level count) and runs
// frames, tapping the curtain away, until `ready` holds once the load is
// over; false when it does not within maxFrames.
bool PlayLevelUntil(BenchGame& game, const std::function<bool()>& ready, int maxFrames = 900);
