/*
 * Builds form bodies and takes address queries apart. ParseQuery splits on the raw "&" and "="
 * first and decodes each piece afterwards, so an escaped separator inside a name or value stays
 * part of it.
 */
#include "flow/cloud/UrlText.h"

#include <cctype>
#include <charconv>

namespace {
// The byte of the two hex digits at text[at], or -1.
int HexByte(std::string_view text, std::size_t at) {
    // Both digits are checked because from_chars alone would read "4g" as 4 and "-4" as a negative
    // number.
    if (at + 2 > text.size() || !std::isxdigit(static_cast<unsigned char>(text[at])) ||
        !std::isxdigit(static_cast<unsigned char>(text[at + 1])))
        return -1;
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    return value;
}
}  // namespace

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && HexByte(text, i + 1) >= 0) {
            out += char(HexByte(text, i + 1));
            // Together with the loop's own step this passes all three characters: "%41" adds one
            // "A".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return out;
}

std::map<std::string, std::string> ParseQuery(std::string_view text) {
    // The fragment goes first, so a "?" inside it is not taken for the start of the query:
    // "a=1#x?b=2" gives only a.
    if (std::size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    if (std::size_t question = text.find('?'); question != std::string_view::npos) text = text.substr(question + 1);
    std::map<std::string, std::string> fields;
    while (!text.empty()) {
        std::size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        // The first "=" splits the pair: "a=b=c" gives a the value "b=c", and a lone "a" gets an
        // empty value.
        std::string name = PercentDecode(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
        fields.emplace(std::move(name), std::move(value));
    }
    return fields;
}
