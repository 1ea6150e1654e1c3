#pragma once
// The value text of a parsed field, as the row text views show it.
#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentTypes.h"

class ContentValueText {
public:
    static std::string Of(const std::string& value) { return value; }
    static std::string Of(int32_t value);
    // Shortest text that reads back to the same float: "2.99", "500".
    static std::string Of(float value);
    static std::string Of(bool value);
    // "(2.20, -126.70)": two decimals per component.
    static std::string Of(Vector2 value);
    // A list column shows what it is, never its items.
    static std::string Of(const std::vector<std::string>&) { return "List<string>"; }
    static std::string Of(const std::vector<int32_t>&) { return "List<int>"; }
    static std::string Of(const std::vector<float>&) { return "List<float>"; }
};
