#pragma once
// Which items of a draw list can change pixels: a painter skips items off
// the frame or clipped away, and everything under an opaque item that
// covers the whole frame (a full-screen background or curtain).
#include <cstddef>
#include <functional>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// The box an item can touch on screen, rotation included (texts get a margin
// for outlines and glyphs that reach past their rect).
Rect DrawBounds(const DrawItem& item);

// False when the item cannot put a pixel inside `frame` (and its clip).
bool CanShow(const DrawItem& item, Rect frame);

// The index painting starts at: the last item that hides everything before
// it, or 0. `opaqueSprite` tells whether a sprite has no see-through pixel.
std::size_t FirstUncovered(const DrawList& list, Rect frame,
                           const std::function<bool(const std::string& sprite)>& opaqueSprite);

}  // namespace engine
