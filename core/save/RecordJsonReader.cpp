/*
 * Holds the parts of the record reader that do not depend on the JSON tree type: name comparison,
 * special numbers and date-times.
 */
#include "core/save/RecordJsonReader.h"

namespace recordjson {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds ASCII letters only, so the locale has no influence and other bytes must match
        // exactly.
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

double SpecialNumber(std::string_view s) {
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    // An ordinary number in quotes, such as "5.0", also ends here.
    throw RecordJsonError("expected a number");
}

engine::DateTime DateTimeFrom(std::string_view text) {
    std::optional<engine::DateTime> t = engine::DateTime::ParseIso(text);
    // Quotes at most 40 bytes, which keeps the message short when the text is long.
    if (!t) throw RecordJsonError("not a date-time: " + std::string(text.substr(0, 40)));
    return *t;
}

}  // namespace recordjson
