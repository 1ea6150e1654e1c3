#pragma once
// Turns the text of one sheet cell into a typed field. A cell that does not
// parse logs one error naming the field (with its underscore, "_Target") and
// gives the zero value; nothing here throws.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentTypes.h"

class ContentCell {
public:
    static std::string Text(std::string_view cell);
    static int32_t Int(std::string_view cell, std::string_view field);
    static float Float(std::string_view cell, std::string_view field);
    static bool Bool(std::string_view cell, std::string_view field);
    static std::vector<std::string> TextList(std::string_view cell);
    static std::vector<int32_t> IntList(std::string_view cell, std::string_view field);
    static std::vector<float> FloatList(std::string_view cell, std::string_view field);
    static Vector2 Vector(std::string_view cell, std::string_view field);
};
