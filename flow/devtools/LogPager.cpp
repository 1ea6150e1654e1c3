/*
 * Walks the text line by line and closes a page when the next line would overflow it.
 */
#include "flow/devtools/LogPager.h"

#include <algorithm>

std::vector<LogPage> PaginateLog(std::string_view text, int linesPerPage,
                                 const std::function<int(std::string_view line)>& wrappedLines) {
    linesPerPage = std::max(1, linesPerPage);
    std::vector<LogPage> pages;
    LogPage page;
    int used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t brk = text.find('\n', at);
        std::size_t lineEnd = brk == std::string_view::npos ? text.size() : brk + 1;
        int lines = std::max(1, wrappedLines(text.substr(at, (brk == std::string_view::npos ? text.size() : brk) - at)));
        // With 10 lines per page and 8 used, a 3-line entry opens a new page; used > 0 stops an
        // oversized line from leaving an empty page before it.
        if (used > 0 && used + lines > linesPerPage) {
            pages.push_back(page);
            page = LogPage{at, at};
            used = 0;
        }
        page.end = lineEnd;
        used += lines;
        at = lineEnd;
    }
    pages.push_back(page);
    return pages;
}
