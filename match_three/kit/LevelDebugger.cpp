/*
 * Turns a board's cell numbers into text and back, and keeps that text in a file. SaveMap and
 * LoadMap add only the file access around SaveMapText and LoadMapText. Saved text is a single
 * line, so on loading the row stays 0 and the position in the line alone gives the cell.
 */
#include "match_three/kit/LevelDebugger.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace match_three {

std::string LevelDebugger::SaveMapText(const std::vector<int>& items, int maxCols, int maxRows) {
    std::string out;
    for (int r = 0; r < maxRows; ++r)
        for (int c = 0; c < maxCols; ++c) {
            const size_t i = static_cast<size_t>(r * maxCols + c);
            // Cells past the end of a short list are written as 0, so the text has a number for
            // each cell.
            out += std::to_string(i < items.size() ? items[i] : 0) + " ";
        }
    return out;
}

std::array<int, LevelDebugger::kEntries> LevelDebugger::LoadMapText(std::string_view text, int maxCols) {
    std::array<int, kEntries> out{};
    int r = 0;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        int j = 0;
        size_t p = 0;
        while (p < line.size()) {
            while (p < line.size() && (line[p] == ' ' || line[p] == '\r')) ++p;
            size_t q = p;
            while (q < line.size() && line[q] != ' ' && line[q] != '\r') ++q;
            if (q > p) {
                int value = 0;
                const auto [end, ec] = std::from_chars(line.data() + p, line.data() + q, value);
                const long long at = static_cast<long long>(r) * maxCols + j;
                if (ec == std::errc() && end == line.data() + q && at >= 0 && at < kEntries)
                    out[static_cast<size_t>(at)] = value;
                // A rejected word still takes up its column: in "1 x 3" the 3 goes to entry 2 and
                // entry 1 stays 0.
                ++j;
            }
            p = q;
        }
        ++r;
        lineStart = lineEnd + 1;
    }
    return out;
}

bool LevelDebugger::SaveMap(const std::string& folder, const std::vector<int>& items, int maxCols, int maxRows) {
    std::ofstream out(folder + "/" + kFileName + ".txt", std::ios::binary | std::ios::trunc);
    out << SaveMapText(items, maxCols, maxRows);
    // A file that did not open leaves the stream failed too, so it also ends up here.
    if (!out) {
        engine::Log::Error(std::string("[LevelDebugger] Could not write ") + folder + "/" + kFileName + ".txt");
        return false;
    }
    return true;
}

std::array<int, LevelDebugger::kEntries> LevelDebugger::LoadMap(const std::string& folder, int maxCols) {
    std::ifstream in(folder + "/" + kFileName + ".txt", std::ios::binary);
    std::stringstream text;
    // Without a file the text stays empty and every entry comes back as 0.
    if (in) text << in.rdbuf();
    return LoadMapText(text.str(), maxCols);
}

// Level 20 gives 0.99 and index 0, level 21 gives 1.04 and index 1. Nothing raises the result to
// 0, so level 0 gives -1.
int BackgroundIndex(int currentLevel) { return static_cast<int>(std::floor(currentLevel / 20.0 - 0.01)); }

}  // namespace match_three
