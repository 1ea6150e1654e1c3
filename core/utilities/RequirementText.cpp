// The requirement-text language: reading "key:argument" texts and asking
// the registered key.
#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <stdexcept>

#include "content/generated/RoomsList.h"
#include "core/utilities/CoreEnumNames.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/RewardTextParts.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

// Built on the first call, so a registration made during static initialisation already finds the
// map. std::less<> lets Find look up a string_view without making a string of it.
std::map<std::string, RequirementKey, std::less<>>& Keys() {
    static std::map<std::string, RequirementKey, std::less<>> keys;
    return keys;
}

// Reads the argument in the key's form; throws for a shape the form needs
// and the text lacks.
RequirementInput Read(std::string key, std::string argument, RequirementArgument form, int roomIdx) {
    RequirementInput input;
    input.key = std::move(key);
    input.argument = std::move(argument);
    input.words = RewardText::Split(input.argument, ' ');
    input.roomIdx = roomIdx;
    switch (form) {
        case RequirementArgument::Comparison:
        case RequirementArgument::Number:
            // ">= 30" gives op ">=" and value 30. Any other word count leaves op empty and reads
            // the whole argument as the number, so "30" gives 30 and text that is no integer gives
            // 0.
            if (input.words.size() == 2) {
                input.op = input.words[0];
                input.value = RequirementKeys::ParseLenientInt(input.words[1]);
            } else {
                input.value = RequirementKeys::ParseLenientInt(input.argument);
            }
            break;
        case RequirementArgument::Name:
            break;
        case RequirementArgument::ThreeWords:
            if (input.words.size() < 3)
                throw std::invalid_argument("[Utilities] Requirement " + input.key + " needs three words: " +
                                            input.argument);
            // "gem >= 5" gives op ">=" and value 5; the first word stays in words[0] for the
            // evaluator.
            input.op = input.words[1];
            input.value = RequirementKeys::ParseStrictInt(input.words[2]);
            break;
        case RequirementArgument::RoomCategoryVariant:
            if (input.words.size() < 3)
                throw std::invalid_argument("[Utilities] Requirement " + input.key + " needs three words: " +
                                            input.argument);
            input.value = RequirementKeys::ParseLenientInt(input.words[2]);
            break;
    }
    return input;
}

// The two halves of a requirement text, owned as strings so that CheckRequirements and
// GetRequirementProgress can move them into Read.
struct Split {
    std::string key;
    std::string argument;
};

// Cuts the text at its first colon and drops whatever follows a second one: "Game_Level:>= 30:x"
// gives key "game_level" and argument ">= 30". The key is lowered to match the registry; the
// argument keeps its case.
Split KeyAndArgument(std::string_view requirement) {
    const auto colon = requirement.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("[Utilities] Requirement without \":\": " + std::string(requirement));
    const auto second = requirement.find(':', colon + 1);
    return {RewardText::Lower(requirement.substr(0, colon)),
            std::string(requirement.substr(colon + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                       : second - colon - 1))};
}

}  // namespace

// Throws when op is empty or unknown, so an evaluator of a Number key, whose text may carry no
// operator, can't rely on it.
bool RequirementInput::Compare(int64_t quantity) const {
    return Utilities::CompareIntByStringOperator(quantity, value, op);
}

void RequirementKeys::Register(std::string_view key, RequirementKey entry) {
    Keys()[RewardText::Lower(key)] = std::move(entry);
}

void RequirementKeys::Unregister(std::string_view key) {
    auto found = Keys().find(RewardText::Lower(key));
    if (found != Keys().end()) Keys().erase(found);
}

// Expects the key already in lower case, since Register stores it that way. The pointer stays
// valid while other keys come and go, but not past Unregister or Clear for this key.
const RequirementKey* RequirementKeys::Find(std::string_view lowerKey) {
    auto found = Keys().find(lowerKey);
    return found == Keys().end() ? nullptr : &found->second;
}

bool RequirementKeys::IsRegistered(std::string_view key) { return Find(RewardText::Lower(key)) != nullptr; }

void RequirementKeys::Clear() { Keys().clear(); }

// "living_room" is turned into the enumeration's spelling, "LivingRoom", and looked up in
// kRoomIDNames.
int RequirementKeys::ParseRoom(std::string_view word) {
    return static_cast<int>(
        Utilities::ParseEnum<RoomID>(Utilities::SnakeCaseToPascalCase(RewardText::Lower(word))));
}

int RequirementKeys::ParseStrictInt(std::string_view word) {
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    // The whole word has to be used up: "12x" stops early, "+" leaves nothing to read, and
    // 3000000000 does not fit an int. Each of them throws.
    if (begin == end || error != std::errc() || stop != end)
        throw std::invalid_argument("[Utilities] Not a whole number: \"" + std::string(word) + "\"");
    return value;
}

// A number too large for int also ends up as 0, because ParseStrictInt reports it with the same
// exception.
int RequirementKeys::ParseLenientInt(std::string_view word) {
    try {
        return word.empty() ? 0 : ParseStrictInt(word);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// The player's quantity goes on the left: 30 against 25 with ">=" holds. The quantity is 64 bits
// wide, so large totals are compared without narrowing.
bool Utilities::CompareIntByStringOperator(int64_t val1, int64_t val2, std::string_view op) {
    if (op == "=") return val1 == val2;
    if (op == ">") return val1 > val2;
    if (op == "<") return val1 < val2;
    if (op == ">=") return val1 >= val2;
    if (op == "<=") return val1 <= val2;
    if (op == "!=") return val1 != val2;
    throw std::invalid_argument("Requirement for decor_bought operator not found. operator: " + std::string(op));
}

// The fixed words carry no colon, so they must be answered before KeyAndArgument, which would
// throw on them. They match in exact case only, unlike keys. An unregistered key yields false,
// while a malformed text throws.
bool Utilities::CheckRequirements(int roomIdx, std::string_view requirement) {
    if (requirement.empty() || requirement == "ALWAYS_UNLOCKED") return true;
    if (requirement == "CHECK_FROM_CODE" || requirement == "ALWAYS_LOCKED") return false;
    Split parts = KeyAndArgument(requirement);
    const RequirementKey* key = RequirementKeys::Find(parts.key);
    if (!key || !key->evaluate) {
        engine::Log::Warning("[Utilities] Requirement not registered: " + parts.key);
        return false;
    }
    // The key is looked up before this line because parts.key is moved away here.
    return key->evaluate(Read(std::move(parts.key), std::move(parts.argument), key->argument, roomIdx));
}

// Passes when every text passes, and so for an empty list too. It stops at the first failure, so
// later texts are neither read nor evaluated.
bool Utilities::CheckRequirements(int roomIdx, const std::vector<std::string>& requirements) {
    return std::all_of(requirements.begin(), requirements.end(),
                       [roomIdx](const std::string& requirement) { return CheckRequirements(roomIdx, requirement); });
}

// A null list means no requirements and passes.
bool Utilities::CheckRequirements(int roomIdx, const std::vector<std::string>* requirements) {
    return !requirements || CheckRequirements(roomIdx, *requirements);
}

// Returns a copy of the first failing text in list order, or nullopt when all pass.
std::optional<std::string> Utilities::GetNotPassedRequirement(const std::vector<std::string>& requirements,
                                                              int roomIdx) {
    for (const std::string& requirement : requirements)
        if (!CheckRequirements(roomIdx, requirement)) return requirement;
    return std::nullopt;
}

// The index is checked before it reaches rows, and the room's own index is passed on as the room
// the requirement is asked for.
bool Utilities::IsRoomUnlocked(int roomIdx) {
    const auto& rows = RoomsList::Instance().Rows;
    if (roomIdx < 0 || roomIdx >= static_cast<int>(rows.size()))
        throw std::out_of_range("[Utilities] No room " + std::to_string(roomIdx));
    return CheckRequirements(roomIdx, rows[roomIdx].Requirement_);
}

// Stricter than CheckRequirements: a key that is unregistered or has no progress function throws
// instead of being logged.
std::string Utilities::GetRequirementProgress(std::string_view requirement) {
    if (requirement == "ALWAYS_LOCKED") return "-";
    Split parts = KeyAndArgument(requirement);
    // Answered ahead of the lookup, so these two keys show "-" whether or not they are registered.
    if (parts.key == "quest_completed" || parts.key == "cat_owned") return "-";
    const RequirementKey* key = RequirementKeys::Find(parts.key);
    if (!key || !key->progress)
        throw std::invalid_argument("Requirement type not found for requirement progress. Type: " + parts.key);
    // The caller names no room, so the record's current one is used, or room 0 without a record.
    const int roomIdx = SaveManager::playerData() ? SaveManager::playerData()->currentRoom : 0;
    return key->progress(Read(std::move(parts.key), std::move(parts.argument), key->argument, roomIdx));
}

bool Utilities::IsDialogueShownInRecord(int id) {
    const PlayerData* record = SaveManager::playerData();
    // A missing record or list counts as 0 entries, so the dereference below is reached only when
    // both exist. Negative ids fail the range test as well and end in the warning.
    const std::size_t count = record && record->dialogueShowed ? record->dialogueShowed->size() : 0;
    if (id >= 0 && static_cast<std::size_t>(id) < count) return (*record->dialogueShowed)[id];
    // Content may name an event the record has no entry for; it has simply
    // not been shown. Said once per id, since offers ask every frame.
    static std::set<int> warned;
    if (warned.insert(id).second)
        engine::Log::Warning("[Utilities] Dialogue event " + std::to_string(id) + " is not in the record (" +
                             std::to_string(count) + " entries); taken as not shown");
    return false;
}
