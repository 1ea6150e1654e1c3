/*
 * Turns the text of a level into a LevelData and reports the first line that does not fit.
 * LoadDataFromLocal fetches the resource and hands it to ProcessGameDataFromString, which runs a
 * one-shot Reader: Run cuts the text into lines, ReadLine picks a branch by the line's opening
 * word, and a line that matches no key word is taken as a grid row. Values are stored as they are
 * read, so SIZE has to come before the grid and MODE before COLLECT ITEMS.
 */
#include "match_three/board/LevelFileReader.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "content/ContentText.h"

namespace match_three {
namespace {

std::string_view Trim(std::string_view s) { return ContentText::Trim(s); }

// Accepts a piece only when it is a number to its last character: "12x", an empty piece or a value
// too large for int gives nullopt. std::from_chars takes a minus sign but no plus, so a leading
// plus is removed first.
std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The rest of a key line: every occurrence of the key word removed, trimmed.
std::string Rest(std::string_view line, std::string_view key) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        if (line.substr(i, key.size()) == key) {
            i += key.size();
        } else {
            out += line[i++];
        }
    }
    return std::string(Trim(out));
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    return ContentText::SplitDroppingEmpty(s, separator);
}

class Reader {
public:
    // The goal count is clamped to 0..kGoalSlots because ReadCollectItems uses it to index the
    // fixed goal arrays.
    Reader(LevelData& level, int goals) : level(level), goals(goals < 0 ? 0 : (goals > kGoalSlots ? kGoalSlots : goals)) {}

    LevelParseResult Run(std::string_view text) {
        level.levelLoaded = false;
        size_t start = 0;
        // Each pass stops at a newline or at the end of the text and start then moves one past it,
        // so a last line without a newline is still read and the loop ends. Empty lines are
        // counted but not parsed.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            const std::string_view line = text.substr(start, end - start);
            if (!line.empty() && !ReadLine(line)) return result;
            start = end + 1;
        }
        // Reached only when no line was refused. Keys are not required, so a text that leaves some
        // out still counts as loaded and those fields keep the values the caller passed in.
        level.levelLoaded = true;
        return result;
    }

private:
    // Returns false so that a caller can record the error and stop in one statement; the false
    // travels through ReadLine to Run, which then returns the result.
    bool Fail(std::string message) {
        result.ok = false;
        result.line = lineNumber;
        result.message = std::move(message);
        return false;
    }

    // The integers of a key line ("/"-separated, empty pieces dropped).
    bool Values(std::string_view line, std::string_view key, std::vector<int>& values) {
        values.clear();
        // Kept in a named string because the pieces below are views into it and must stay valid
        // through the loop.
        const std::string rest = Rest(line, key);
        for (std::string_view piece : Split(rest, '/')) {
            const std::optional<int> value = ParseInt(piece);
            if (!value) return Fail("\"" + std::string(Trim(piece)) + "\" is not an integer");
            values.push_back(*value);
        }
        return true;
    }

    // Only too few values are refused; extra ones pass and are ignored by the caller.
    bool Need(const std::vector<int>& values, size_t count, std::string_view key) {
        if (values.size() >= count) return true;
        return Fail(std::string(key) + " needs " + std::to_string(count) + " values");
    }

    bool ReadLine(std::string_view line) {
        std::vector<int> v;
        if (line.starts_with("MODE")) {
            const std::optional<int> mode = ParseInt(Rest(line, "MODE"));
            if (!mode) return Fail("MODE is not an integer");
            if (*mode < 0 || *mode > 3) return Fail("MODE " + std::to_string(*mode) + " is no level goal");
            level.target = static_cast<Target>(*mode);
        } else if (line.starts_with("SIZE ")) {
            if (!Values(line, "SIZE", v) || !Need(v, 2, "SIZE")) return false;
            if (v[0] < 1 || v[1] < 1 || v[0] > LevelFileReader::kMaxSide || v[1] > LevelFileReader::kMaxSide)
                return Fail("SIZE " + std::to_string(v[0]) + "/" + std::to_string(v[1]) + " is out of range");
            level.maxCols = v[0];
            level.maxRows = v[1];
            // Columns come first: "SIZE 9/11" gives 9 columns, 11 rows and 99 cells. Every cell
            // restarts as EMPTY with obstacle NONE, so squares the grid does not mention stay
            // blank.
            level.levelSquaresFile.assign(static_cast<size_t>(v[0] * v[1]), SquareBlocks{});
            sizeSeen = true;
        } else if (line.starts_with("LIMIT")) {
            if (!Values(line, "LIMIT", v) || !Need(v, 2, "LIMIT")) return false;
            if (v[0] < 0 || v[0] > 1) return Fail("LIMIT kind " + std::to_string(v[0]) + " is unknown");
            level.limitType = static_cast<LIMIT>(v[0]);
            level.Limit = v[1];
        } else if (line.starts_with("COLOR LIMIT ")) {
            if (!Values(line, "COLOR LIMIT", v) || !Need(v, 1, "COLOR LIMIT")) return false;
            level.colorLimit = v[0];
        } else if (line.starts_with("STARS")) {
            if (!Values(line, "STARS", v) || !Need(v, 3, "STARS")) return false;
            level.star1 = v[0];
            level.star2 = v[1];
            level.star3 = v[2];
        } else if (line.starts_with("COLLECT COUNT ")) {
            if (!Values(line, "COLLECT COUNT", v)) return false;
            if (v.size() > static_cast<size_t>(kGoalSlots))
                return Fail("COLLECT COUNT has more than " + std::to_string(kGoalSlots) + " values");
            // Entries past the last given value are left as they were.
            for (size_t i = 0; i < v.size(); ++i) level.ingrCountTarget[i] = v[i];
        } else if (line.starts_with("COLLECT ITEMS ")) {
            if (!Values(line, "COLLECT ITEMS", v)) return false;
            return ReadCollectItems(v);
        } else {
            return ReadGridRow(line);
        }
        return true;
    }

    bool ReadCollectItems(const std::vector<int>& v) {
        for (int j = 0; j < goals; ++j) {
            // Goals without a value get j + 1: with three goals and one value, entries 1 and 2
            // become 2 and 3. This default goes into collectItems whatever the target is.
            if (static_cast<size_t>(j) >= v.size()) {
                level.collectItems[static_cast<size_t>(j)] = static_cast<CollectItems>(j + 1);
                continue;
            }
            // The target stored so far selects both the allowed range and the array to fill; for
            // the other targets the value is skipped.
            const int value = v[static_cast<size_t>(j)];
            if (level.target == Target::COLLECT) {
                if (value < 0 || value > 6) return Fail("COLLECT ITEMS " + std::to_string(value) + " is no piece");
                level.collectItems[static_cast<size_t>(j)] = static_cast<CollectItems>(value);
            } else if (level.target == Target::INGREDIENT) {
                if (value < 0 || value > 2) return Fail("COLLECT ITEMS " + std::to_string(value) + " is no ingredient");
                level.ingrTarget[static_cast<size_t>(j)] = static_cast<Ingredients>(value);
            }
        }
        return true;
    }

    bool ReadGridRow(std::string_view line) {
        if (!sizeSeen) return Fail("grid row before SIZE");
        // Together with the column check below, this keeps the cell index inside the vector that
        // SIZE allocated.
        if (gridRow >= level.maxRows)
            return Fail("more grid rows than the " + std::to_string(level.maxRows) + " rows of SIZE");
        const std::vector<std::string_view> cells = Split(line, ' ');
        if (cells.size() > static_cast<size_t>(level.maxCols))
            return Fail("row has " + std::to_string(cells.size()) + " cells for " + std::to_string(level.maxCols) +
                        " columns");
        for (size_t col = 0; col < cells.size(); ++col) {
            const std::string_view cell = cells[col];
            if (cell.size() < 2 || cell[0] < '0' || cell[0] > '9' || cell[1] < '0' || cell[1] > '9')
                return Fail("cell \"" + std::string(cell) + "\" is not two digits");
            // With 9 columns, column 3 of grid row 2 is index 3 + 2 * 9 = 21. A cell "23" stores
            // block 2 and obstacle 3; characters after the second are ignored.
            SquareBlocks& out = level.levelSquaresFile[col + static_cast<size_t>(gridRow * level.maxCols)];
            out.block = static_cast<SquareTypes>(cell[0] - '0');
            out.obstacle = static_cast<SquareTypes>(cell[1] - '0');
        }
        ++gridRow;
        return true;
    }

    LevelData& level;
    int goals;
    LevelParseResult result;
    int lineNumber = 0;
    // Index of the next grid row to fill; it advances only after a whole row was accepted.
    int gridRow = 0;
    bool sizeSeen = false;
};

}  // namespace

LevelParseResult LevelFileReader::ProcessGameDataFromString(std::string_view text, LevelData& level,
                                                            int totalTargetsToCollect) {
    return Reader(level, totalTargetsToCollect).Run(text);
}

std::string LevelFileReader::LevelPath(int levelNumber) { return "Levels/" + std::to_string(levelNumber); }

LevelParseResult LevelFileReader::LoadDataFromLocal(int levelNumber, LevelData& level, int totalTargetsToCollect) {
    // Cleared before the lookup, since a missing resource returns without ever reaching the
    // Reader.
    level.levelLoaded = false;
    const std::string path = LevelPath(levelNumber);
    const std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        engine::Log::Error("[LevelManager] level file \"" + path + "\" is missing");
        return LevelParseResult{false, 0, "missing"};
    }
    LevelParseResult result = ProcessGameDataFromString(*text, level, totalTargetsToCollect);
    if (!result) {
        engine::Log::Error("[LevelManager] level file \"" + path + "\" line " + std::to_string(result.line) + ": " +
                           result.message);
    }
    return result;
}

}  // namespace match_three
