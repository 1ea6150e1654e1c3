#pragma once
// The daily spin as plain rules: the twelve prizes with their weights out of
// 1000, the eighteen wheel slots that show them, the draw and the landing
// slot. The random source is passed in, so tests choose every draw.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace SpinWheelRules {

inline constexpr int PrizeCount = 12;
inline constexpr int SlotCount = 18;
inline constexpr float SlotDegrees = 20;
inline constexpr int DrawRange = 1000;

// The reward texts, in prize order.
const std::array<std::string, PrizeCount>& PrizeTexts();
// Weights out of DrawRange, in prize order.
const std::array<int, PrizeCount>& ChanceList();
// The prize each wheel slot shows; slot s starts at 20 s degrees.
const std::array<int, SlotCount>& WheelIndex();

// The prize for a draw r from 0 to DrawRange - 1: prize i covers the r from
// the sum of the weights before it up to, not including, that sum plus its
// own weight. A value outside the range is clamped.
int PrizeForDraw(int r);
// The slots showing `prize`, in slot order.
std::vector<int> SlotsOf(int prize);

// A source of whole numbers in [0, bound).
using RandomBelow = std::function<int(int bound)>;

struct Draw {
    int r = 0;
    int prize = 0;
    int slot = 0;
};
// One draw: r over the range, its prize, and one of its slots chosen evenly.
Draw DrawPrize(const RandomBelow& random);

}  // namespace SpinWheelRules
