#pragma once
// Customer extras kept for rounds that want them: catching the hearts and
// the pay up after relaxed play, a wish shown only by half, the smiley.
#include "engine/core/Math.h"
#include "engine/services/Random.h"
#include "hidden_object/rules/HOCustomerRules.h"

namespace HOCustomerExtras {

// Relaxed play keeps the hearts while the clock runs on: back in normal play
// the pay returns to what it was when relaxed play began and the customer
// loses, half heart by half heart, what the clock took meanwhile (each loss
// cuts the pay as it would have).
void CatchUpHearts(HOCustomerPatience& patience, float& money, float relaxModeMoney);

enum class Half { Right, Left, Top, Bottom };
Half PickHalf(engine::Random& random);
// The mask that shows one half of a picture of `size`, centred on it: its
// offset from the picture's centre and its size.
struct HalfMask {
    engine::Vector2 offset;
    engine::Vector2 size;
};
HalfMask MaskFor(Half half, engine::Vector2 size);

// The smiley rises from beside the portrait.
inline constexpr engine::Vector2 kSmileyStart{-50, 0};
inline constexpr float kSmileyEndY = 25;
inline constexpr float kSmileySeconds = 1;

}  // namespace HOCustomerExtras
