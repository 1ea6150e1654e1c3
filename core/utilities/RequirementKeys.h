#pragma once
// The keys of the requirement language ("game_level:>= 30"). Every key is
// registered by the part of the game that owns what it asks about, with the
// form its argument is read in; Utilities::CheckRequirements reads the text
// and asks the key. An unregistered key fails (and is logged).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class RequirementArgument {
    Comparison,           // "OP N": the operator must be one of = > < >= <= !=
    Number,               // "N" (an operator, when written, is ignored)
    Name,                 // the argument as written
    ThreeWords,           // "W1 OP N": N must be a decimal integer
    RoomCategoryVariant,  // "ROOM CATEGORY V": V reads as 0 when it is no integer
};

struct RequirementInput {
    std::string key;        // lower case
    std::string argument;   // between the first and the second colon
    std::string op;         // Comparison, Number, ThreeWords
    int value = 0;          // Comparison, Number, ThreeWords, RoomCategoryVariant (V)
    std::vector<std::string> words;  // the argument split on blanks
    int roomIdx = 0;

    // The player's quantity compared with the value by the operator.
    bool Compare(int64_t quantity) const;
};

struct RequirementKey {
    RequirementArgument argument = RequirementArgument::Comparison;
    std::function<bool(const RequirementInput&)> evaluate;
    // "held/needed" for GetRequirementProgress; optional.
    std::function<std::string(const RequirementInput&)> progress;
};

class RequirementKeys {
public:
    RequirementKeys() = delete;

    // The key in any case; a second registration replaces the first.
    static void Register(std::string_view key, RequirementKey entry);
    static void Unregister(std::string_view key);
    static const RequirementKey* Find(std::string_view lowerKey);
    static bool IsRegistered(std::string_view key);
    static void Clear();

    // Words of the argument forms, shared with the evaluators.
    // "living_room" -> the RoomID value; throws for no room.
    static int ParseRoom(std::string_view word);
    // Strict decimal integer; throws std::invalid_argument otherwise.
    static int ParseStrictInt(std::string_view word);
    // Decimal integer, 0 when it is none.
    static int ParseLenientInt(std::string_view word);
};
