/*
 * Replays heart losses held back by relaxed play and works out which half of a wish picture to
 * show.
 */
#include "hidden_object/rules/HOCustomerExtras.h"

#include <algorithm>

namespace HOCustomerExtras {

void CatchUpHearts(HOCustomerPatience& patience, float& money, float relaxModeMoney) {
    // Restored before the loop, because each DecHeart takes its cut from this amount.
    money = relaxModeMoney;
    while (patience.patience > std::max(0, patience.actualPatience)) patience.DecHeart(money);
}

Half PickHalf(engine::Random& random) { return Half(random.Range(0, 4)); }

HalfMask MaskFor(Half half, engine::Vector2 size) {
    const float w = size.x, h = size.y;
    switch (half) {
        // For a picture 100 wide the mask is 50 wide, centred at +25.
        case Half::Right: return {{w / 4, 0}, {w / 2, h}};
        case Half::Left: return {{-w / 4, 0}, {w / 2, h}};
        case Half::Top: return {{0, h / 4}, {w, h / 2}};
        case Half::Bottom: return {{0, -h / 4}, {w, h / 2}};
    }
    return {{}, size};
}

}  // namespace HOCustomerExtras
