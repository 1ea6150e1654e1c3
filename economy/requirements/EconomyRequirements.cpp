/*
 * Registers the conditions that content can ask about the player's progress, days played, owned
 * items and the application version. RequirementKeys passes the parsed condition in as a
 * RequirementInput; a key's evaluate function answers yes or no, and some keys add a progress text
 * in the form "have/needed". The player record is looked up at every evaluation, so registration
 * can come before the record is installed, but evaluating a key that reads it cannot.
 */
#include "economy/requirements/EconomyRequirements.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "core/AppVersion.h"
#include "core/save/SaveManager.h"
#include "core/time/TimeManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"

namespace {

// A missing record throws instead of counting as an unmet condition, so asking too early is not
// mistaken for a player without progress.
const PlayerData& Record() {
    const PlayerData* record = SaveManager::playerData();
    if (!record) throw std::logic_error("[EconomyRequirements] No player record installed");
    return *record;
}

// Without a level list, or for a room outside it, the level is 1, so a record that does not cover
// a room yet still gives a usable answer.
int PlayerLevelOf(int room) {
    const auto& levels = Record().playerLevel;
    if (!levels || room < 0 || room >= static_cast<int>(levels->size())) return 1;
    return (*levels)[room];
}

// The same item may be stored in several entries, so their counts are added: entries of 2 and 1
// give 3. Entries without a name are passed over.
int64_t CollectionItemCount(std::string_view name) {
    int64_t count = 0;
    if (const auto& items = Record().storageItems)
        for (const StorageItem& item : *items)
            if (item.type == StorageItemType::ItemCollection && item.name && *item.name == name) count += item.count;
    return count;
}

// Keys without a progress text keep an empty function there, and calling an empty std::function
// throws, so it has to be tested first.
RequirementKey Key(RequirementArgument form, std::function<bool(const RequirementInput&)> evaluate,
                   std::function<std::string(const RequirementInput&)> progress = {}) {
    return RequirementKey{form, std::move(evaluate), std::move(progress)};
}

}  // namespace

void RegisterEconomyRequirements(std::function<int()> totalDaysPlayed) {
    // The default makes a new TimeManager for each evaluation. A function passed in is copied into
    // the key and must stay callable for as long as the key is registered.
    if (!totalDaysPlayed) totalDaysPlayed = [] { return TimeManager().GetTotalDaysPlayed(); };
    using Form = RequirementArgument;

    RequirementKeys::Register("game_level", Key(Form::Comparison, [](const RequirementInput& in) {
        return in.Compare(Record().currentLevelPlayed);
    }));
    RequirementKeys::Register(
        "total_logo_found",
        Key(Form::Comparison, [](const RequirementInput& in) { return in.Compare(Record().totalLogoCollected); },
            [](const RequirementInput& in) {
                // With 3 logos found and 10 asked for, this gives "3/10".
                return std::to_string(Record().totalLogoCollected) + "/" + std::to_string(in.value);
            }));
    RequirementKeys::Register("total_days_played", Key(Form::Comparison, [totalDaysPlayed](const RequirementInput& in) {
        return in.Compare(totalDaysPlayed());
    }));
    RequirementKeys::Register("one_of_hint_owned", Key(Form::Comparison, [](const RequirementInput& in) {
        const auto& amulets = Record().currentAmulet;
        if (!amulets) return false;
        // One amulet must meet the condition by its own count; the counts are not added up. Counts
        // of 1 and 2 fail "at least 3". An empty list is false whatever the comparison.
        return std::any_of(amulets->begin(), amulets->end(), [&](int32_t count) { return in.Compare(count); });
    }));
    RequirementKeys::Register(
        "player_level",
        Key(Form::ThreeWords,
            [](const RequirementInput& in) {
                // The first word names the room and in.value is the level compared against. The
                // progress text parses the room the same way, so both speak of the same level.
                return in.Compare(PlayerLevelOf(RequirementKeys::ParseRoom(in.words[0])));
            },
            [](const RequirementInput& in) {
                return std::to_string(PlayerLevelOf(RequirementKeys::ParseRoom(in.words[0]))) + "/" +
                       std::to_string(in.value);
            }));
    // Owning one piece is enough, which is why the goal in the progress text is a fixed 1.
    RequirementKeys::Register(
        "item_col",
        Key(Form::Name, [](const RequirementInput& in) { return CollectionItemCount(in.argument) > 0; },
            [](const RequirementInput& in) { return std::to_string(CollectionItemCount(in.argument)) + "/1"; }));
    // The version text must match exactly; there is no ordering, so "1.2" does not match "1.2.0".
    RequirementKeys::Register("game_version", Key(Form::Name, [](const RequirementInput& in) {
        return ApplicationVersion() == in.argument;
    }));
    // No rewarded advertisement is offered in this build; a name that is no
    // placement is still a content error.
    RequirementKeys::Register("ads_available", Key(Form::Name, [](const RequirementInput& in) {
        // Names are compared with case, and when the condition is evaluated, so a misspelt
        // placement does not show up at registration.
        constexpr std::array<std::string_view, 4> placements{"SuccessLevelComplete", "Helper", "Neutral",
                                                             "Interstitial"};
        if (std::find(placements.begin(), placements.end(), in.argument) == placements.end())
            throw std::invalid_argument("[EconomyRequirements] No ad placement named " + in.argument);
        return false;
    }));
}
