/*
 * Each converter passes the raw cell text on, to ContentText for trimming and splitting and to
 * InvariantNumber for numbers. Those number parsers report failure as an empty optional, which is
 * turned here into an error line and a fallback value: zero, or NaN in a float list. No state is
 * kept between calls.
 */
#include "content/ContentCell.h"

#include <limits>

#include "content/ContentText.h"
#include "content/InvariantNumber.h"
#include "engine/core/Log.h"

namespace {

void LogFailure(std::string_view field, std::string_view cell, std::string_view kind) {
    std::string message = "Failed To Convert ";
    message += field;
    message += " string: ";
    message += cell;
    message += " to ";
    message += kind;
    engine::Log::Error(message);
}

// Folds only the ASCII letters A to Z, so the result does not depend on the locale; all other
// bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string ContentCell::Text(std::string_view cell) { return std::string(ContentText::Trim(cell)); }

// The cell goes in untrimmed because the number scanner skips ASCII blanks around the number
// itself. It also skips commas after a digit, so "1,000" gives 1000.
int32_t ContentCell::Int(std::string_view cell, std::string_view field) {
    if (auto value = InvariantNumber::ParseInt32(cell)) return *value;
    LogFailure(field, cell, "int");
    return 0;
}

float ContentCell::Float(std::string_view cell, std::string_view field) {
    if (auto value = InvariantNumber::ParseFloat(cell)) return *value;
    LogFailure(field, cell, "float");
    return 0.0f;
}

bool ContentCell::Bool(std::string_view cell, std::string_view field) {
    auto word = ContentText::Trim(cell);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    // An empty cell and words such as "1" or "yes" end here too.
    LogFailure(field, cell, "bool");
    return false;
}

std::vector<std::string> ContentCell::TextList(std::string_view cell) {
    std::vector<std::string> items;
    // Empty pieces go before trimming, so a piece of blanks alone stays as
    // an empty item.
    for (auto piece : ContentText::SplitDroppingEmpty(cell, '|')) items.emplace_back(ContentText::Trim(piece));
    return items;
}

std::vector<int32_t> ContentCell::IntList(std::string_view cell, std::string_view field) {
    std::vector<int32_t> items;
    // Splitting comes first, so a comma never groups digits here: "1,000" gives 1 and 0. A bad
    // piece holds its place as 0, but an empty one is dropped, so "3,x,5" gives 3, 0, 5 and "3,,5"
    // gives 3, 5.
    for (auto piece : ContentText::SplitDroppingEmpty(cell, ',')) items.push_back(Int(piece, field));
    return items;
}

std::vector<float> ContentCell::FloatList(std::string_view cell, std::string_view field) {
    std::vector<float> items;
    for (auto piece : ContentText::SplitDroppingEmpty(cell, ',')) {
        if (auto value = InvariantNumber::ParseFloat(piece)) {
            items.push_back(*value);
        } else {
            // Unlike a single cell, a list keeps its length: the bad piece
            // stands as NaN so later pieces keep their places.
            LogFailure(field, piece, "float");
            items.push_back(std::numeric_limits<float>::quiet_NaN());
        }
    }
    return items;
}

Vector2 ContentCell::Vector(std::string_view cell, std::string_view field) {
    Vector2 vector;
    auto pieces = ContentText::SplitDroppingEmpty(cell, ',');
    // A wrong count does not stop the parse: "1,2,3" still gives x = 1 and y = 2, and "4" leaves y
    // at 0.
    if (pieces.size() != 2) {
        engine::Log::Error("Incorrect number of parameters for Vector2 in " + std::string(cell));
    }
    float* components[] = {&vector.x, &vector.y};
    for (size_t i = 0; i < 2 && i < pieces.size(); ++i) {
        if (auto value = InvariantNumber::ParseFloat(pieces[i])) {
            *components[i] = *value;
        } else {
            engine::Log::Error("Error parsing " + std::string(cell) + " Component: " + std::string(pieces[i]) +
                               " parameter " + std::to_string(i) + " of variable " + std::string(field));
        }
    }
    return vector;
}
