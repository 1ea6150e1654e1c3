#pragma once
// Colour emoji set into a painted sprite: the fish in its bowl, the bird in
// its cage, flowers along a window box. A manifest entry names them as
//   emoji=1F420 at=0.2,0.3,0.6,0.5 repeat=3   (then emoji2/at2/repeat2, ...)
// where `at` is the box as fractions of the sprite (left, top, width,
// height) and `repeat` copies the emoji side by side across the box.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/art/SpriteManifest.h"

namespace engine {

struct EmojiInlay {
    std::vector<uint32_t> codePoints;
    Rect box{0, 0, 1, 1};
    int repeat = 1;
};

// The entry's inlays in drawing order; one with unreadable code points or box
// is left out.
std::vector<EmojiInlay> EmojiInlays(const SpriteDef& def);

// The pixel boxes, in a sprite of w x h, that copy `index` of an inlay fills:
// equal cells across the box, every other one a little lower so a row of
// flowers does not look stamped.
Rect InlayCell(const EmojiInlay& inlay, int index, int w, int h);

}  // namespace engine
