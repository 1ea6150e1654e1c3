#pragma once
// Pieces of the reward-text parser shared by its files.
#include <string>
#include <string_view>
#include <vector>

namespace RewardText {

// Throws std::invalid_argument("Reward Not Found!\nReward Text: " + text).
[[noreturn]] void NotFound(std::string_view text);
// Split at every separator, empty pieces kept.
std::vector<std::string> Split(std::string_view text, char separator);
// A decimal amount from 0 to 2147483647; anything else (a sign, a blank,
// "inf", too many digits) throws std::invalid_argument.
int ParseAmount(std::string_view word);
std::string Lower(std::string_view text);
// a + b, held at the int range.
int SaturatingAdd(int a, int b);

}  // namespace RewardText
