/*
 * Reads a tab-separated table of sprite sizes into a map of lists, each a map from entry name to
 * size, and hands out lookups over one list. Load fetches the text and Parse fills the maps; a bad
 * row costs only itself, a missing resource the whole table.
 */
#include "hidden_object/rules/HOItemSizes.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// Empty cells are kept, so a doubled or trailing tab changes the cell count and Parse refuses the
// row. The views point into the line and must not outlive its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

// Zero and negative sizes count as unreadable.
bool ReadInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

HOItemSizes HOItemSizes::Parse(std::string_view text) {
    HOItemSizes sizes;
    std::size_t lineNo = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        // The counter rises for blank lines too, so the logged number is the one-based line in the
        // text.
        if (lineNo++ == 0 || line.empty()) continue;  // the header
        std::vector<std::string_view> cells = SplitTabs(line);
        int w = 0, h = 0;
        if (cells.size() != 4 || !ReadInt(cells[2], w) || !ReadInt(cells[3], h)) {
            engine::Log::Error("[HOItemSizes] skipped line " + std::to_string(lineNo));
            continue;
        }
        // A repeated list and entry pair overwrites the earlier size.
        sizes.lists[std::string(cells[0])][std::string(cells[1])] = {static_cast<float>(w), static_cast<float>(h)};
    }
    return sizes;
}

std::optional<HOItemSizes> HOItemSizes::Load(std::string_view path) {
    std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        engine::Log::Error("[HOItemSizes] missing " + std::string(path));
        return std::nullopt;
    }
    return Parse(*text);
}

HOSpriteSizeLookup HOItemSizes::ForList(std::string_view listName) const {
    auto it = lists.find(listName);
    std::map<std::string, engine::Vector2, std::less<>> entries;
    // An unknown list gives a lookup that answers nullopt to every name.
    if (it != lists.end()) entries = it->second;
    return [entries = std::move(entries)](std::string_view entryName) -> std::optional<engine::Vector2> {
        auto found = entries.find(entryName);
        if (found == entries.end()) return std::nullopt;
        return found->second;
    };
}
