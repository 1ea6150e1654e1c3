// Case conversions between the game's name forms: enumeration names in
// PascalCase, resource and translation keys in snake_case, display names in
// Title Case. Names and keys are ASCII; other bytes are copied unchanged.
#include <cctype>
#include <stdexcept>
#include <string>

#include "core/utilities/Utilities.h"

namespace {

// A plain range test, so the locale cannot change which bytes count as capitals.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
// The cast to unsigned char is needed because the cctype functions are undefined for negative
// values, which bytes above 127 become where char is signed.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

std::string Utilities::GetIcon(std::string_view iconName) {
    return "<sprite name=\"" + std::string(iconName) + "\">";
}

// The size check comes first because the loop indexes both texts by the length of the first.
bool Utilities::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// "don't STOP now" becomes "Don't STOP Now": the first and last words have small letters and are
// recased, the middle one is left alone.
std::string Utilities::ToTitleCase(std::string_view text) {
    // A word is a run of letters and apostrophes; a word all in capitals is
    // taken for an acronym and kept.
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsLetter(out[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool allUpper = true;
        // Taking the apostrophe into the word keeps the t of "don't" from starting a new one. It
        // does not count as a small letter, so "DON'T" still passes as all capitals.
        while (end < out.size() && (IsLetter(out[end]) || out[end] == '\'')) {
            if (IsLetter(out[end]) && !IsUpper(out[end])) allUpper = false;
            ++end;
        }
        if (!allUpper) {
            out[i] = Upper(out[i]);
            for (std::size_t k = i + 1; k < end; ++k) out[k] = Lower(out[k]);
        }
        i = end;
    }
    return out;
}

// Changes only the first character, so "tableLamp" becomes "TableLamp". An empty word throws,
// which SnakeCaseToPascalCase passes on to its callers.
std::string Utilities::ToSentenceCase(std::string_view word) {
    if (word.empty()) throw std::invalid_argument("[Utilities] ToSentenceCase of an empty word");
    std::string out(word);
    out[0] = Upper(out[0]);
    return out;
}

// Characters are replaced one for one, so "Table Lamp" becomes "table_lamp" and two spaces give
// two underscores.
std::string Utilities::TitleCaseToSnakeCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) out += c == ' ' ? '_' : Lower(c);
    return out;
}

// Every capital after the first character starts a new part: "TableLamp" becomes "table_lamp", but
// "TVStand" becomes "t_v_stand".
std::string Utilities::PascalCaseToSnakeCase(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0) out += Lower(text[0]);
        else if (IsUpper(text[i])) (out += '_') += Lower(text[i]);
        else out += text[i];
    }
    return out;
}

// Joins the capitalised pieces between underscores, so "table_lamp" becomes "TableLamp". Empty
// text and a leading, trailing or doubled underscore yield an empty piece, on which ToSentenceCase
// throws.
std::string Utilities::SnakeCaseToPascalCase(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('_', start);
        out += ToSentenceCase(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

// "TableLamp" becomes "Table Lamp". A capital that already follows a space gets no second one,
// while a run of capitals is split, "TVStand" giving "T V Stand".
std::string Utilities::AddSpacesToSentence(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && IsUpper(text[i]) && text[i - 1] != ' ') out += ' ';
        out += text[i];
    }
    return out;
}

// Underscores are dropped as well, so "Cat's_Bed 2" becomes "CatsBed2".
std::string Utilities::RemoveSpacesAndAposthropes(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '_' && c != '\'') out += c;
    return out;
}
