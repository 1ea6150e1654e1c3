#include "app/CommandLine.h"

#include <cstdlib>
#include <string_view>

namespace {
bool ToInt(std::string_view text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::string s(text);
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}
}  // namespace

bool CommandLine::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--fixed-step") {
            fixedStep = true;
        } else if (a == "--showcase") {
            showcase = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ToInt(v, n) || n < 0) {
                error = "--frames needs a whole number, not '" + v + "'";
                return false;
            }
            frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ToInt(v, n)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!value(dataDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (a == "--script") {
            if (!value(script)) return false;
        } else if (a == "--dump-table") {
            dumpTable = true;
            if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") dumpTableName = argv[++i];
        } else {
            error = "unknown option '" + std::string(a) + "'";
            return false;
        }
    }
    if (dataDir.empty()) dataDir = DefaultDataDir();
    return true;
}

std::string CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dwellory";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dwellory";
    return ".dwellory";
}

std::string CommandLine::Usage() {
    return "usage: dwellory [options]\n"
           "  --headless          no window and no audio device (offscreen renderer)\n"
           "  --frames N          quit cleanly after N frames\n"
           "  --fixed-step        advance game time by exactly 1/60 s per frame\n"
           "  --seed N            seed every random source\n"
           "  --data-dir DIR      the application's files folder and preference store\n"
           "                      (default: $XDG_DATA_HOME/dwellory, else ~/.local/share/dwellory)\n"
           "  --screenshot FILE   write a PNG of the last frame at exit\n"
           "  --script FILE       run an automation script (see docs/ARCHITECTURE.md)\n"
           "  --showcase          show the engine showcase instead of the game\n"
           "  --dump-table [NAME] print a content table's rows, or list the tables\n"
           "  --version           print the version\n"
           "  --help              this text\n";
}
