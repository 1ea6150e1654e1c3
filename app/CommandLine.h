#pragma once
// The game's command line. Tests and tools rely on it, so it stays stable.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

struct CommandLine {
    bool headless = false;
    int frames = -1;  // -1: run until quit
    bool fixedStep = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string screenshot;
    std::string script;
    bool version = false;
    bool help = false;
    bool showcase = false;
    bool dumpTable = false;
    std::optional<std::string> dumpTableName;
    // Test seams of development builds (refused as unknown options otherwise).
    std::string record;                 // a player record's JSON to start from
    std::optional<engine::DateTime> utcNow;  // where the wall clock starts
    bool dumpRecord = false;
    std::string frameStats;             // every frame's CPU time and the memory, to this file
    std::string saveTrace;              // every save request and write, to this file
    int killAtFrame = -1;               // -1: never; else SIGKILL at the end of that frame

    // False with `error` set on a bad argument.
    bool Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
    // $XDG_DATA_HOME/dwellory, else ~/.local/share/dwellory.
    static std::string DefaultDataDir();
};
