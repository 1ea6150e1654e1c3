#pragma once
// Writes the C++ of a sheet: a row class and a table class whose
// constructor holds every cell as a string literal.
#include <string>
#include <vector>

#include "content/generator/Sheet.h"

class CodeWriter {
public:
    // "_Sprite": the field name that messages show.
    static std::string FieldName(const std::string& header);
    // The C++ member for a field: "_Sprite" is written Sprite_ (an
    // underscore before a capital is reserved in C++), "_game" stays.
    static std::string MemberName(const std::string& header);
    // A C++ string literal for any bytes.
    static std::string Literal(const std::string& text);

    static std::string Header(const Sheet& sheet);
    static std::string Source(const Sheet& sheet);
    static std::string TableList(const std::vector<std::string>& sheetNames);
};
