// The developer panel's on-screen log: a growing buffer shown a page at a time.
#include "game/devtools/DebugPanelController.h"

#ifdef DWELLORY_DEVELOPMENT

#include <algorithm>
#include <cmath>

#include "engine/text/TextLayout.h"

bool DebugPanelController::IsOverlayDebugTextShown() const {
    return overlayDebugText && overlayDebugText->isActiveAndEnabled();
}

void DebugPanelController::ShowOverlayDebugText() {
    if (overlayDebugTextPC) overlayDebugTextPC->SlideIn();
}

// Each entry ends in a newline. While the log is hidden the buffer is cut from the front to the
// limit, so 20050 bytes with a limit of 20000 lose the oldest 50. While it is shown, the cutting
// is left to SetOverlayDebugText, which works in whole pages.
void DebugPanelController::AppendOverlayDebugText(const std::string& text) {
    debugText += text;
    debugText += '\n';
    // A negative limit becomes 0 first; cast directly to an unsigned size it would turn huge and
    // nothing would be cut.
    const auto max = static_cast<std::size_t>(std::max(0, debugTextMaxCharacterCount));
    const bool shown = IsOverlayDebugTextShown();
    if (!shown && debugText.size() > max) debugText.erase(0, debugText.size() - max);
    if (shown) SetOverlayDebugText();
}

void DebugPanelController::SetOverlayDebugText() {
    const auto max = static_cast<std::size_t>(std::max(0, debugTextMaxCharacterCount));
    // Dropping the page that was first when last laid out keeps the shown
    // pages steady while the buffer is cut back.
    if (debugText.size() > max && !pages.empty()) debugText.erase(0, std::min(pages.front().end, debugText.size()));
    // Must follow the cut, since the pages hold offsets into debugText. Showing the last page
    // brings up the newest text, even if the reader had paged back.
    pages = LayOutPages();
    ShowPage(static_cast<int>(pages.size()) - 1);
}

void DebugPanelController::OverlayDebugTextNextPage() {
    if (currentPage + 1 < PageCount()) ShowPage(currentPage + 1);
}

void DebugPanelController::OverlayDebugTextPrevPage() {
    if (currentPage > 0) ShowPage(currentPage - 1);
}

void DebugPanelController::ShowPage(int page) {
    if (pages.empty()) return;
    currentPage = std::clamp(page, 0, PageCount() - 1);
    const LogPage& shown = pages[currentPage];
    // The buffer may have been cut since the pages were laid out, and substr throws when its start
    // lies past the end. A page from 300 to 500 in a 400-byte buffer shows 300 to 400.
    const std::size_t end = std::min(shown.end, debugText.size());
    const std::size_t begin = std::min(shown.begin, end);
    if (overlayDebugText) overlayDebugText->SetText(debugText.substr(begin, end - begin));
}

std::vector<LogPage> DebugPanelController::LayOutPages() const {
    if (!overlayDebugText) return {LogPage{0, debugText.size()}};
    engine::TextLayoutSettings settings = overlayDebugText->Settings();
    settings.autoSize = false;
    engine::ITextMeasurer& measurer = engine::Text::Measurer();
    const float lineHeight = measurer.LineHeight(settings.face, settings.fontSize) * settings.lineSpacing;
    // A box 200 high with lines of 20 holds 10 lines. A line height of 0 gives one line per page
    // and avoids the division.
    const int linesPerPage = lineHeight > 0 ? static_cast<int>(std::floor(settings.box.y / lineHeight)) : 1;
    // Raised only after linesPerPage is taken from the real height, so that a long entry can be
    // measured over all its wrapped lines.
    settings.box.y = 1e6f;
    return PaginateLog(debugText, linesPerPage, [&](std::string_view line) {
        return engine::LayoutText(line, settings, measurer).lineCount;
    });
}

#endif
