#pragma once
// The arithmetic of the paged list and of the selection-following scroll
// view, free of scene objects and finite on empty or short content.
#include <optional>

namespace PagingMath {

struct ArrowState {
    bool previous = false;
    bool next = false;
};

// The previous arrow shows past the first page, the next arrow before the last.
ArrowState Arrows(int currentPage, int pageCount);

// The container's local x that shows `page`.
float PageOffsetX(int page, float layoutSpacing, float itemWidth);

// The page to stand on after removing one page from pageCount pages: a view
// on the last page steps back first (unless it is on page 0).
int PageAfterRemoval(int currentPage, int pageCount);

// The vertical normalised scroll position that brings the selected element
// (local y and height, in the content) into the visible band with a margin
// of `margin` of its height; none when it is already in sight, or when the
// content is no taller than the viewport and there is nothing to scroll.
std::optional<float> ScrollToShow(float contentHeight, float viewportHeight, float scrollPosition, float selectedY,
                                  float selectedHeight, float margin);

}  // namespace PagingMath
