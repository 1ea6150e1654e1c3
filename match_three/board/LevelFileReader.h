#pragma once
// Reads the level text ("Levels/<n>"). The text is content, but it is still
// input: anything the format does not allow is refused with its line number
// instead of being written somewhere it does not belong.
#include <string>
#include <string_view>

#include "match_three/board/LevelData.h"

namespace match_three {

struct LevelParseResult {
    bool ok = true;
    int line = 0;          // 1-based line of the text (empty lines counted) where reading stopped
    std::string message;   // what was wrong, for the log

    explicit operator bool() const { return ok; }
};

class LevelFileReader {
public:
    // Largest board side the reader accepts.
    static constexpr int kMaxSide = 16;

    // Reads `text` into `level`. `totalTargetsToCollect` is the number of
    // goals ("COLLECT ITEMS" fills that many entries). On failure `level`
    // holds what was read before the bad line and `levelLoaded` stays false.
    static LevelParseResult ProcessGameDataFromString(std::string_view text, LevelData& level,
                                                      int totalTargetsToCollect);

    // The resource path of a level: "Levels/" + number.
    static std::string LevelPath(int levelNumber);

    // LoadDataFromLocal: reads the level resource; a missing or refused text
    // is logged with its path (and line) and leaves `levelLoaded` false.
    static LevelParseResult LoadDataFromLocal(int levelNumber, LevelData& level, int totalTargetsToCollect);
};

}  // namespace match_three
