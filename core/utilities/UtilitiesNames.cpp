// "x,y" vectors and the common names of the characters.
#include <array>
#include <charconv>
#include <string>

#include "core/utilities/Utilities.h"

namespace {

// Culture-independent: from_chars never looks at the process locale.
float ParseInvariantFloat(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text counts as 0, as does every other unreadable number below; nothing here throws.
    if (first == std::string_view::npos) return 0;
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string_view number = text.substr(first, last - first + 1);
    // from_chars accepts a leading minus but not a plus.
    if (number.front() == '+') number.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be consumed, so "1.5px" gives 0 and not 1.5. A value outside the float
    // range also gives 0.
    if (error != std::errc{} || end != number.data() + number.size()) return 0;
    return value;
}

// Entries with fewer than five names leave the remaining slots as empty views, which the lookup
// has to skip. A sixth name needs a larger array.
struct CharacterNames {
    int id;
    std::array<std::string_view, 5> names;
};

// Searched from top to bottom, so a name listed under two ids would resolve to the upper one. The
// array size must grow with any added entry.
constexpr std::array<CharacterNames, 25> kCharacterNames{{
    {1, {"young boy", "kid", "little boy", "boy", "hardy boys"}},
    {2, {"young man", "detective", "super sleuth"}},
    {3, {"business woman", "adult woman", "female adult", "career woman"}},
    {4, {"business man", "businessman", "adult man", "male adult", "career man"}},
    {5, {"old woman", "grandma"}},
    {6, {"professor", "scientist"}},
    {7, {"little girl", "playful kid", "young girl", "young woman", "hardy girls"}},
    {8, {"actor", "rapper"}},
    {9, {"rich woman", "wealthy woman"}},
    {10, {"wealthy man", "old man", "rich man"}},
    {11, {"korean girl", "actress", "charlene", "woman", "nurse"}},
    {12, {"repairman", "athlete", "sports-man", "sportsman"}},
    {13, {"mary"}},
    {14, {"emma"}},
    {15, {"rory"}},
    {16, {"willy"}},
    {17, {"ben", "benji", "man"}},
    {18, {"ryan", "carpenter"}},
    {19, {"gyl", "mark"}},
    {20, {"psychologist", "lawyer"}},
    {21, {"socialite", "princess", "famous model", "model", "charlotte"}},
    {22, {"mayor", "oil tycoon"}},
    {23, {"journalist", "novelist"}},
    {24, {"irish prince", "prince", "wealthy prince"}},
    {25, {"food critic"}},
}};

}  // namespace

engine::Vector2 Utilities::ToVector2(std::string_view text) {
    const auto comma = text.find(',');
    // Text without a comma sets x alone: "4" becomes (4, 0).
    if (comma == std::string_view::npos) return {ParseInvariantFloat(text), 0};
    std::string_view rest = text.substr(comma + 1);
    // Cuts off anything after a second comma, so "1,2,3" reads as (1, 2). Without this the y text
    // would be "2,3" and parse as 0.
    rest = rest.substr(0, rest.find(','));
    return {ParseInvariantFloat(text.substr(0, comma)), ParseInvariantFloat(rest)};
}

// Matches the complete name regardless of case, so "Grandma" gives 5 but "my grandma" gives 0. The
// ids start at 1, which leaves 0 free to mean that no character was found.
int Utilities::GetCharacterIDbyName(std::string_view name) {
    if (name.empty()) return 0;
    for (const CharacterNames& character : kCharacterNames)
        for (std::string_view candidate : character.names)
            if (!candidate.empty() && EqualsIgnoreCase(candidate, name)) return character.id;
    return 0;
}
