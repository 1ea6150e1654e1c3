/*
 * Ties the decor state to the requirement keys and the reward grants. Each requirement handler
 * gets a test and in some cases a progress text, and the reward handler gets a grant and an
 * ownership question. Registration only stores these functions; when one runs, it reads the record
 * and the manager as they are then. The manager must therefore outlive the registrations, and
 * DecorManager::Init must have filled DECOR_NAMES before a category word is looked up.
 */
#include "decor/DecorRequirements.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "core/save/DecorCatalogue.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/RewardGrants.h"
#include "decor/DecorManager.h"

namespace {

// The category's position among the room's names, any letter case; a name
// the room lacks is a content error and throws.
int CategoryIndex(int room, std::string_view word) {
    const auto names = DecorManager::DECOR_NAMES.find(room);
    // CategoryName puts the word into the form that DECOR_NAMES uses; the search below compares
    // exactly.
    const std::string wanted = DecorCatalogue::CategoryName(word);
    if (names != DecorManager::DECOR_NAMES.end()) {
        const auto found = std::find(names->second.begin(), names->second.end(), wanted);
        if (found != names->second.end()) return static_cast<int>(found - names->second.begin());
    }
    throw std::out_of_range("[DecorRequirements] Room " + std::to_string(room) + " has no decor category " + wanted);
}

// "FIREPLACE#WINDOW" names another room's category; "WINDOW" the one asked about.
std::pair<int, int> RoomAndCategory(const RequirementInput& in) {
    const std::string& word = in.words.at(0);
    const auto hash = word.find('#');
    // A plain "WINDOW" asked about room 2 gives room 2 and the index of window among that room's
    // names.
    if (hash == std::string::npos) return {in.roomIdx, CategoryIndex(in.roomIdx, word)};
    // In "FIREPLACE#WINDOW" the mark is at position 9: the 9 characters before it name the room,
    // those from position 10 on the category. The index is looked up in the named room, as the
    // same category can sit elsewhere in another.
    const int room = RequirementKeys::ParseRoom(word.substr(0, hash));
    return {room, CategoryIndex(room, word.substr(hash + 1))};
}

// A missing entry reads as 0, the same as an untouched category, so a caller that needs a real
// choice must also ask for ownership.
int LevelAt(int room, int category) {
    const PlayerData* record = SaveManager::playerData();
    if (!record || !record->decorItemLevel || room < 0 || room >= static_cast<int>(record->decorItemLevel->size()))
        return 0;
    const auto& levels = (*record->decorItemLevel)[static_cast<std::size_t>(room)];
    return category >= 0 && category < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(category)] : 0;
}

std::string Progress(int held, int needed) { return std::to_string(held) + "/" + std::to_string(needed); }

}  // namespace

void RegisterDecorRequirements(DecorManager& manager) {
    using Form = RequirementArgument;
    // The handlers capture this pointer by value, so it stays usable after the function returns,
    // for as long as the manager exists.
    DecorManager* m = &manager;
    // Both the test and the progress text count the current room, not the room the requirement was
    // asked about.
    RequirementKeys::Register(
        "total_decor_bought",
        {Form::Comparison, [m](const RequirementInput& in) { return in.Compare(m->GetBoughtDecorCount()); },
         [m](const RequirementInput& in) { return Progress(m->GetBoughtDecorCount(), in.value); }});
    RequirementKeys::Register("total_decor_crafted", {Form::Comparison, [m](const RequirementInput& in) {
                                                          return in.Compare(m->CountOwnedWithCurrency("craft"));
                                                      }});
    RequirementKeys::Register("total_decor_built", {Form::Comparison, [m](const RequirementInput& in) {
                                                        return in.Compare(m->CountOwnedWithCurrency("blueprint"));
                                                    }});
    RequirementKeys::Register("decor_use", {Form::ThreeWords, [m](const RequirementInput& in) {
                                                const int category = CategoryIndex(in.roomIdx, in.words.at(0));
                                                const int level = LevelAt(in.roomIdx, category);
                                                // The ownership test is what tells variant 0 in use
                                                // from an untouched category, since both have level
                                                // 0. A repaired level of -1 fails it as well, being
                                                // outside the mask range.
                                                return in.Compare(level) && m->IsOwned(category, level, in.roomIdx);
                                            }});
    RequirementKeys::Register(
        "decor_bought",
        {Form::ThreeWords,
         [m](const RequirementInput& in) {
             // The room comes from the word when it names one, so a requirement in one room can
             // depend on purchases in another.
             const auto [room, category] = RoomAndCategory(in);
             return in.Compare(m->GetBoughtDecorCount(category, room));
         },
         // The progress line is shown in the current room only.
         [m](const RequirementInput& in) {
             const PlayerData* record = SaveManager::playerData();
             const int room = record ? record->currentRoom : 0;
             return Progress(m->GetBoughtDecorCount(CategoryIndex(room, in.words.at(0))), in.value);
         }});
    RequirementKeys::Register("decor_not_owned", {Form::RoomCategoryVariant, [m](const RequirementInput& in) {
                                                      // The words are room and category, and the value is
                                                      // the variant. Without a record IsOwned is false, so
                                                      // this requirement then counts as met.
                                                      const int room = RequirementKeys::ParseRoom(in.words.at(0));
                                                      return !m->IsOwned(CategoryIndex(room, in.words.at(1)),
                                                                         in.value, room);
                                                  }});
    RequirementKeys::Register("decor_category_unlocked", {Form::Name, [m](const RequirementInput& in) {
                                                              // Variant 0 alone decides here, unlike
                                                              // IsCategoryUnlocked, which accepts any variant. The
                                                              // call may store variant 0 as unlocked.
                                                              return m->IsUnlocked(
                                                                  in.roomIdx, CategoryIndex(in.roomIdx, in.argument), 0);
                                                          }});
    // Compares two room numbers and needs neither the manager nor the record.
    RequirementKeys::Register("force_decor", {Form::Name, [](const RequirementInput& in) {
                                                  return in.roomIdx == RequirementKeys::ParseRoom(in.argument);
                                              }});
}

void RegisterDecorRewards(DecorManager& manager) {
    DecorManager* m = &manager;
    RewardHandler handler;
    // The reward's name carries "room category variant" as numbers. A
    // granted variant is bought, not put in use: the carousel still offers
    // it (at full price) until the player picks it.
    handler.grant = [m](const RegularData& reward, bool) {
        // The name "2 5 1" means room 2, category 5, variant 1. With fewer than three numbers the
        // grant reports failure and changes nothing; text after the third is ignored.
        std::istringstream words(reward.name);
        int room = -1, category = -1, variant = -1;
        if (!(words >> room >> category >> variant)) return false;
        // Buy takes the same path as a purchase: it replaces the category's bought variant,
        // requests a save and raises the events. It returns false for a variant the catalogue
        // lacks, and the grant passes that on.
        return m->Buy(room, category, variant);
    };
    // The answer is 1 or 0, not an amount, as a variant is either bought or not. An unreadable
    // name counts as not owned.
    handler.owned = [m](const RegularData& reward) -> int64_t {
        std::istringstream words(reward.name);
        int room = -1, category = -1, variant = -1;
        if (!(words >> room >> category >> variant)) return 0;
        return m->IsOwned(category, variant, room) ? 1 : 0;
    };
    RewardGrants::Register(RegularType::Decor, std::move(handler));
}
