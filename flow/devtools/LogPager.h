#pragma once
// Splits the on-screen log into pages of whole lines that fit its text box.
// A page is a range of the buffer, so the oldest page can be cut off the
// buffer by its end offset.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct LogPage {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the page's last character (its line break included)
};

// `wrappedLines` tells how many laid-out lines one source line takes; a line
// taller than a page gets a page of its own. Empty text gives one empty page.
std::vector<LogPage> PaginateLog(std::string_view text, int linesPerPage,
                                 const std::function<int(std::string_view line)>& wrappedLines);
