#pragma once
// Version numbers of two to four dot-separated whole parts ("1.4", "1.4.2.7").
// Version texts come from outside (remote settings, announcements), so a text
// that is no such number parses to nothing instead of throwing.
#include <optional>
#include <string_view>
#include <vector>

std::optional<std::vector<int>> ParseVersionNumber(std::string_view text);

// <0, 0, >0 as a is lower, equal or higher than b, part by part from the
// left; a missing part counts lower than any present one ("1.2" < "1.2.0").
int CompareVersionNumbers(const std::vector<int>& a, const std::vector<int>& b);
