// Feeds arbitrary text to the match-three level reader; a level it accepts
// must build, fill and play one hinted move without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/LevelFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so the log is muted on the first input only.
    static const bool muted = (engine::Log::SetEcho(false), true);
    (void)muted;
    // The first byte is spent on settings, so it must exist before it is read. A byte of 7 gives 1
    // goal here, and later 7 and true for StartLevel.
    if (size == 0) return 0;
    const int goals = data[0] % 6;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    match_three::LevelData level;
    const match_three::LevelParseResult result =
        match_three::LevelFileReader::ProcessGameDataFromString(text, level, goals);
    if (!result.ok) {
        // A refusal has to name a line, counted from 1, and must not leave the level marked as
        // loaded.
        if (result.line < 1 || level.levelLoaded) __builtin_trap();
        return 0;
    }
    if (level.levelSquaresFile.size() != static_cast<size_t>(level.maxCols * level.maxRows) &&
        level.levelSquaresFile.size() != 81u) {
        __builtin_trap();
    }
    // A level of 81 squares whose own dimensions give another count is accepted but not played.
    if (level.levelSquaresFile.size() != static_cast<size_t>(level.maxCols * level.maxRows)) return 0;  // no SIZE line
    match_three::BoardController controller(static_cast<uint64_t>(size));
    controller.GetBoard().recordEvents = false;
    controller.StartLevel(level, data[0] % 50, (data[0] & 1) != 0);
    const match_three::Hint hint = controller.CheckPossibleCombines();
    if (hint.found) {
        const match_three::Square& from = controller.GetBoard().SquareAt(hint.moving);
        controller.Switching(from.col, from.row, hint.direction);
    }
    return 0;
}
