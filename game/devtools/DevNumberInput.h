#pragma once
// Amounts typed into the developer tools. Text that is not a whole number (or
// a number for the double) is a format error: it is logged under `owner` and
// gives nothing.
#include <optional>
#include <string>

std::optional<double> ParseDevDouble(const std::string& text, const char* owner);
std::optional<int> ParseDevInt(const std::string& text, const char* owner);
