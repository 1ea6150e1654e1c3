#pragma once
// The kit's developer tool that keeps a board layout as text
// ("levelstate.txt"), and the small rules of the kit's board components:
// the background picture by level and the tutorial hand's slide.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace match_three {

class LevelDebugger {
public:
    static constexpr int kEntries = 99;
    static constexpr const char* kFileName = "levelstate.txt";

    // items[r * maxCols + c], each followed by a blank, on one line.
    static std::string SaveMapText(const std::vector<int>& items, int maxCols, int maxRows);
    // Number j of line r goes to entry r * maxCols + j. The text is a file
    // anyone can edit: entries beyond the 99 and pieces that are not whole
    // numbers are left out instead of written somewhere.
    static std::array<int, kEntries> LoadMapText(std::string_view text, int maxCols);

    // The file under `folder` (the tool's own); false when it cannot be written.
    static bool SaveMap(const std::string& folder, const std::vector<int>& items, int maxCols, int maxRows);
    static std::array<int, kEntries> LoadMap(const std::string& folder, int maxCols);
};

// The background picture of a level: one per block of twenty levels.
int BackgroundIndex(int currentLevel);


}  // namespace match_three
