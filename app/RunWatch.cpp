/*
 * Logs CPU time, memory and save activity of a run to text files, can kill the process at a chosen
 * frame, and registers script commands that print to stdout. Start opens the requested files and
 * subscribes only to the events they need; the callbacks then add lines as the run goes on. The
 * destructor ends the save subscriptions before it closes the files.
 */
#include "app/RunWatch.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>

#include "app/RecordSeams.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveManager.h"
#include "engine/automation/GameCommands.h"
#include "engine/automation/ShownTexts.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

// Counts the CPU time of all threads of the process and no time spent asleep, so a frame's figure
// can be above or below its real duration.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A kB figure of /proc/self/status ("VmRSS", "VmHWM"); -1 where there is none.
long StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon is part of the match, so a longer field name with the same start doesn't count.
    // For "VmRSS:   1234 kB" strtol skips the blanks and stops at the unit, giving 1234. If the
    // file can't be opened the loop doesn't run and the result is -1.
    while (std::getline(in, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

// One line per text, with line breaks shown as \n so a text stays one line.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

// On false, a file that was already opened stays with the object and is closed by the destructor.
bool RunWatch::Start(engine::Engine& engine, const Options& options, std::string& error) {
    killAtFrame = options.killAtFrame;
    // An empty name ends the test before fopen, so no file is made; mode "w" empties a file from
    // an earlier run.
    if (!options.frameStats.empty() && !(stats = std::fopen(options.frameStats.c_str(), "w"))) {
        error = "cannot write " + options.frameStats;
        return false;
    }
    if (!options.saveTrace.empty()) {
        if (!(trace = std::fopen(options.saveTrace.c_str(), "w"))) {
            error = "cannot write " + options.saveTrace;
            return false;
        }
        // Flushed line by line: a killed run keeps every line written before.
        requestToken = SaveManager::AddSaveRequested([this](bool heldBack) {
            std::fprintf(trace, "request %d %s\n", engine::Time::frameCount, heldBack ? "held" : "now");
            std::fflush(trace);
        });
        writeToken = SaveManager::AddSavePerformed([this](const PlayerData& record) {
            std::fprintf(trace, "write %d %s\n", engine::Time::frameCount, PlayerDataToJson(record).c_str());
            std::fflush(trace);
        });
    }
    if (stats || killAtFrame > 0) {
        // The baseline is taken here, so the first frame's figure also holds the CPU time spent
        // between Start and that frame, such as loading the script and the first scene.
        lastCpu = CpuSeconds();
        // The callback holds a plain pointer to this object, which must therefore outlive the last
        // frame.
        engine.frameEnded.Subscribe([this] { OnFrameEnded(); });
    }
    return true;
}

void RunWatch::OnFrameEnded() {
    const int frame = engine::Time::frameCount;
    if (stats) {
        const double now = CpuSeconds();
        std::fprintf(stats, "%d %ld", frame, long((now - lastCpu) * 1e6));
        // Frames divisible by 60 get a third column: frame 120 has it, frame 121 doesn't. A reader
        // must accept both line lengths.
        if (frame % 60 == 0) std::fprintf(stats, " %ld", StatusKb("VmRSS"));
        std::fputc('\n', stats);
        // Uses the time read before the line was written, so the cost of writing it counts towards
        // the next frame.
        lastCpu = now;
    }
    if (killAtFrame > 0 && frame >= killAtFrame) {
        // SIGKILL ends the process without destructors or stdio flushing, so buffered lines would
        // be lost. The peak line is missing from such a run. The trace needs no flush here, as its
        // callbacks flush each line.
        if (stats) std::fflush(stats);
        std::raise(SIGKILL);
    }
}

RunWatch::~RunWatch() {
    // The callbacks print to the trace file, so they are removed before it is closed. -1 marks one
    // that was not registered.
    if (requestToken >= 0) SaveManager::RemoveSaveRequested(requestToken);
    if (writeToken >= 0) SaveManager::RemoveSavePerformed(writeToken);
    if (stats) {
        std::fprintf(stats, "peak %ld\n", StatusKb("VmHWM"));
        std::fclose(stats);
    }
    if (trace) std::fclose(trace);
}

void RunWatch::RegisterCommands(std::string dataDir) {
    // The folder is captured by copy because the command runs after this function has returned. It
    // reads the file on disk, so progress not yet saved doesn't show.
    engine::GameCommands::Register("dump-record", [dataDir](const std::vector<std::string>&) {
        engine::GameCommandAction action;
        std::string error;
        std::optional<std::string> json = RecordSeams::DumpSave(dataDir, error);
        if (!json) action.failure = error;
        else std::printf("[RunWatch] record %s\n", json->c_str());
        // Output to a pipe is buffered in blocks; the flush lets a waiting reader see the line now
        // and keeps it if the process is killed later.
        std::fflush(stdout);
        return action;
    });
    engine::GameCommands::Register("dump-texts", [](const std::vector<std::string>&) {
        for (const std::string& text : engine::ShownTexts::Collect())
            std::printf("[RunWatch] text %s\n", OneLine(text).c_str());
        std::fflush(stdout);
        return engine::GameCommandAction{};
    });
}
