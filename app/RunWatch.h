#pragma once
// What development builds watch of a whole run, for the long checks of the
// game binary (tests/road): each frame's CPU time and the memory, each save
// request and write, a crash on purpose at a given frame, and two script
// commands that print the saved record and the texts on screen.
#include <cstdio>
#include <string>

namespace engine {
class Engine;
}

class RunWatch {
public:
    struct Options {
        std::string frameStats;  // empty: none
        std::string saveTrace;   // empty: none
        int killAtFrame = -1;    // -1: never
    };
    // False with `error` set when a file cannot be opened.
    bool Start(engine::Engine& engine, const Options& options, std::string& error);
    // Writes the peak memory line and closes the files.
    ~RunWatch();

    // "dump-record": the data folder's saved record as JSON, a line on
    // stdout; "dump-texts": each text on screen, a line each.
    static void RegisterCommands(std::string dataDir);

private:
    void OnFrameEnded();

    std::FILE* stats = nullptr;
    std::FILE* trace = nullptr;
    int killAtFrame = -1;
    double lastCpu = 0;
    int requestToken = -1, writeToken = -1;
};
