#pragma once
// Text helpers for content cells (UTF-8).
#include <string>
#include <string_view>
#include <vector>

class ContentText {
public:
    // Removes leading and trailing white space, Unicode spaces included
    // (no-break space, ideographic space, line and paragraph separators).
    static std::string_view Trim(std::string_view text);
    // Splits at every separator and drops the empty pieces.
    static std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);
};
