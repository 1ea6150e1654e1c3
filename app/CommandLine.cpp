/*
 * Turns the argument list into option fields in one pass from left to right, stopping at the first
 * argument it can't accept and leaving a message for the caller. Options with a value pull in the
 * argument after them, and numbers must pass a digits-only range check before they are narrowed
 * and stored. Fields set before a failure keep their new values, so the object is only meaningful
 * after a true result. The default data folder and the check of options against each other wait
 * until the pass is over, so they don't depend on the order of the arguments.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {
// A whole number in [low, high], digits only (strtoull would wrap "-1" and
// both would take leading blanks).
bool ToWhole(const std::string& text, unsigned long long high, unsigned long long& out) {
    // Empty text has to be refused here because strtoull would turn it into 0. The digit search
    // also stops "+5" and "1.5".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but doesn't clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 10);
    // An overflowing number comes back as the largest value of the type, which would pass the
    // range check when high is that same value. Only ERANGE tells them apart: 18446744073709551615
    // is accepted, 18446744073709551616 is not.
    return errno != ERANGE && end && *end == '\0' && out <= high;
}
}  // namespace

// A repeated option overwrites the earlier one, so "--frames 5 --frames 9" leaves 9. Argument 0 is
// skipped as the program's own name.
bool CommandLine::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the value, so the loop doesn't read it again as an option. Text with
        // leading dashes is taken too: "--script --headless" names a script "--headless". A
        // missing or empty value is refused with the target untouched, which lets an empty path
        // field mean "not given".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc || !*argv[i + 1]) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        unsigned long long n = 0;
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
            // The INT_MAX limit keeps the cast below from changing the number: 2147483648 is
            // refused. 0 is accepted and differs from the -1 that means no limit.
            if (!ToWhole(v, INT_MAX, n)) {
                error = "--frames needs a whole number from 0 to " + std::to_string(INT_MAX) + ", not '" + v + "'";
                return false;
            }
            frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ToWhole(v, UINT64_MAX, n)) {
                error = "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + v + "'";
                return false;
            }
            // The field is an optional, so a seed of 0 still counts as given.
            seed = n;
        } else if (a == "--data-dir") {
            if (!value(dataDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (a == "--script") {
            if (!value(script)) return false;
        } else if (a == "--dump-table") {
            dumpTable = true;
            // The name may be left out, so the next argument is taken only if it doesn't start
            // with "--". "--dump-table --headless" leaves the name empty and --headless for the
            // next turn of the loop.
            if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") dumpTableName = argv[++i];
#ifdef DWELLORY_DEVELOPMENT
        } else if (a == "--record") {
            if (!value(record)) return false;
        } else if (a == "--utc-now") {
            if (!value(v)) return false;
            utcNow = engine::DateTime::ParseIso(v);
            // The test for an empty result comes first because the kind is read through the
            // optional. A time that parses but isn't marked as UTC is refused as well.
            if (!utcNow || utcNow->Kind() != engine::DateTimeKind::Utc) {
                error = "--utc-now needs a UTC time like 2026-03-10T23:59:55Z, not '" + v + "'";
                return false;
            }
        } else if (a == "--dump-record") {
            dumpRecord = true;
        } else if (a == "--frame-stats") {
            if (!value(frameStats)) return false;
        } else if (a == "--save-trace") {
            if (!value(saveTrace)) return false;
        } else if (a == "--kill-at-frame") {
            if (!value(v)) return false;
            // 0 is refused because RunWatch takes only numbers above 0 as a request to kill, so it
            // would quietly do nothing.
            if (!ToWhole(v, INT_MAX, n) || n < 1) {
                error = "--kill-at-frame needs a whole number from 1 to " + std::to_string(INT_MAX) + ", not '" + v + "'";
                return false;
            }
            killAtFrame = static_cast<int>(n);
#endif
        } else {
            // Plain words end up here too, since no option-free arguments are accepted.
            error = "unknown option '" + std::string(a) + "'";
            return false;
        }
    }
    // The value helper refuses an empty folder name, so empty here means the option was absent.
    // The environment is read only in that case.
    if (dataDir.empty()) dataDir = DefaultDataDir();
    // main prints the record and returns before it would seed a save, so without this test
    // --record would be ignored without a word.
    if (dumpRecord && !record.empty()) {
        error = "--dump-record reads the data folder's record; it cannot be given with --record";
        return false;
    }
    return true;
}

std::string CommandLine::DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the folder would become
    // "/dwellory" at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dwellory";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dwellory";
    // With neither variable usable the path is relative and depends on the working directory.
    return ".dwellory";
}

std::string CommandLine::Usage() {
    // The pieces are adjacent string literals that join into one, which is why the conditional
    // block can add lines in the middle and the semicolon stands after it. New lines need their
    // own \n.
    return "usage: dwellory [options]\n"
           "  --headless          no window and no audio device (offscreen renderer)\n"
           "  --frames N          quit cleanly after N frames\n"
           "  --fixed-step        advance game time by exactly 1/60 s per frame\n"
           "  --seed N            seed every random source\n"
           "  --data-dir DIR      the application's files folder and preference store\n"
           "                      (default: $XDG_DATA_HOME/dwellory, else ~/.local/share/dwellory)\n"
           "  --screenshot FILE   write a PNG of the last frame at exit\n"
           "  --script FILE       run an automation script (docs/ARCHITECTURE.md): frames,\n"
           "                      wait, wait-until-active, tap, tap-at, drag, wheel, key,\n"
           "                      type, screenshot, expect-active, expect-inactive,\n"
           "                      expect-gone, expect-text, expect-scene, expect-shown,\n"
           "                      expect-not-shown, log, quit; \"quoted\" names and texts\n"
           "                      take blanks and \\n; a failed or unfinished script exits 3\n"
           "  --showcase          show the engine showcase instead of the game\n"
           "  --dump-table [NAME] print a content table's rows, or list the tables\n"
           "  --version           print the version\n"
           "  --help              this text\n"
#ifdef DWELLORY_DEVELOPMENT
           "test seams (development builds):\n"
           "  --record FILE.json  start from this player record (its JSON form; fields left\n"
           "                      out take their new-game values), written as the save of\n"
           "                      the data folder first, replacing any save there\n"
           "  --utc-now TIME      the wall clock starts at TIME (2026-03-10T23:59:55Z) and\n"
           "                      runs on; with --fixed-step it moves with the frames\n"
           "  --dump-record       print the data folder's record as JSON and exit\n"
           "  --frame-stats FILE  write each frame's CPU time (microseconds) to FILE, with\n"
           "                      the resident memory once a second and its peak at the end\n"
           "  --save-trace FILE   write each save request and each save written (with the\n"
           "                      record's JSON) to FILE, with its frame number\n"
           "  --kill-at-frame N   end the process with SIGKILL after frame N, as a crash would\n"
#endif
        ;
}
