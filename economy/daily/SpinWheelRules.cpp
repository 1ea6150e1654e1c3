/*
 * Holds the prize, weight and slot tables of the wheel and draws from them. DrawPrize asks its
 * random source twice, first for the weighted prize and then for one of the slots showing it, so a
 * prize shown twice is no likelier.
 */
#include "economy/daily/SpinWheelRules.h"

#include <algorithm>

namespace SpinWheelRules {

const std::array<std::string, PrizeCount>& PrizeTexts() {
    static const std::array<std::string, PrizeCount> texts = {
        "3 Magnet",   "1 Magnet",   "10 Magnifier", "3 Magnifier", "4 Binoculars", "2 Binoculars",
        "2000 Money", "1500 Money", "1000 Money",   "500 Money",   "300 Money",    "200 Money"};
    return texts;
}

const std::array<int, PrizeCount>& ChanceList() {
    static const std::array<int, PrizeCount> weights = {1, 9, 20, 50, 10, 20, 30, 30, 80, 100, 250, 400};
    return weights;
}

const std::array<int, SlotCount>& WheelIndex() {
    static const std::array<int, SlotCount> slots = {0, 10, 3, 5, 4, 8, 2, 6, 11, 1, 7, 3, 9, 5, 4, 2, 6, 11};
    return slots;
}

// With weights 1, 9, 20, draw 0 gives prize 0, draws 1 to 9 prize 1 and 10 to 29 prize 2.
int PrizeForDraw(int r) {
    r = std::clamp(r, 0, DrawRange - 1);
    int sum = 0;
    for (int i = 0; i < PrizeCount; ++i) {
        sum += ChanceList()[static_cast<std::size_t>(i)];
        if (r < sum) return i;
    }
    return PrizeCount - 1;
}

std::vector<int> SlotsOf(int prize) {
    std::vector<int> out;
    for (int s = 0; s < SlotCount; ++s)
        if (WheelIndex()[static_cast<std::size_t>(s)] == prize) out.push_back(s);
    return out;
}

Draw DrawPrize(const RandomBelow& random) {
    Draw draw;
    draw.r = std::clamp(random(DrawRange), 0, DrawRange - 1);
    draw.prize = PrizeForDraw(draw.r);
    const std::vector<int> slots = SlotsOf(draw.prize);
    // WheelIndex must show each prize at least once, or there would be no slot to pick here.
    const int pick = std::clamp(random(static_cast<int>(slots.size())), 0, static_cast<int>(slots.size()) - 1);
    draw.slot = slots[static_cast<std::size_t>(pick)];
    return draw;
}

}  // namespace SpinWheelRules
