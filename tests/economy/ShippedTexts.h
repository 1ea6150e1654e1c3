/*
 * Flattens the content tables into plain lists, so that one loop can check each requirement or
 * reward text and name the table it came from. RequirementCells goes with
 * RegisterStandInOwnerKeys, which has to run before the cells are evaluated, because they use keys
 * it registers. RewardCells needs no keys; it carries the format each text is to be parsed with.
 */
#pragma once
// Every requirement and reward cell the content tables ship, and stand-in
// keys for the subsystems that own the rest of the requirement language
// (decor, the round, offers, features, dialogue, achievements, cooldowns).
// Shared by the tests and the benchmarks.
#include <string>
#include <vector>

#include "content/generated/BoosterData.h"
#include "content/generated/DailyBonus.h"
#include "content/generated/DecorData.h"
#include "content/generated/DialogueEventData.h"
#include "content/generated/ItemCollectionData.h"
#include "content/generated/NPCData.h"
#include "content/generated/PlayerLevel.h"
#include "content/generated/RoomsList.h"
#include "content/generated/Shop.h"
#include "content/generated/SpecialOfferData.h"
#include "content/generated/TipsAndFacts.h"
#include "content/generated/TreasureChest.h"
#include "content/generated/VIPData.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"

namespace shipped {

// One cell as its table holds it: a list of requirement texts along with what is needed to
// evaluate it and to name it in a failure.
struct RequirementCell {
    std::string table;
    int roomIdx;  // the room the owner evaluates it in
    std::vector<std::string> requirements;
};

inline std::vector<RequirementCell> RequirementCells() {
    std::vector<RequirementCell> cells;
    for (const auto& row : DecorData::Instance().Rows) cells.push_back({"DecorData", row.RoomIdx_, row.Requirements_});
    const auto& rooms = RoomsList::Instance().Rows;
    // A room's number is its position in the table, so the index doubles as the room the
    // requirement is evaluated in.
    for (std::size_t i = 0; i < rooms.size(); ++i)
        cells.push_back({"RoomsList", static_cast<int>(i), rooms[i].Requirement_});
    // Tables whose rows belong to no room are evaluated in room 0.
    for (const auto& row : SpecialOfferData::Instance().Rows) cells.push_back({"SpecialOfferData", 0, row.Requirement_});
    for (const auto& row : DialogueEventData::Instance().Rows)
        cells.push_back({"DialogueEventData", 0, row.Requirement_});
    for (const auto& row : TipsAndFacts::Instance().Rows) cells.push_back({"TipsAndFacts", 0, row.Requirements_});
    // A shop row carries two separate requirements and so gives two cells.
    for (const auto& row : Shop::Instance().Rows) {
        cells.push_back({"Shop", 0, row.Requirement_});
        cells.push_back({"Shop", 0, row.LockedRequirement_});
    }
    for (const auto& row : BoosterData::Instance().Rows) cells.push_back({"BoosterData", 0, row.ShopRequirement_});
    return cells;
}

struct RewardCell {
    std::string table;
    // The notation differs by table: ItemCollectionData uses NormalWithAmountPlus, DailyBonus uses
    // Normal and the others NormalWithAmount, so the format has to travel with the text.
    ParseRegularFormat format;
    std::string text;
};

inline std::vector<RewardCell> RewardCells() {
    using F = ParseRegularFormat;
    std::vector<RewardCell> cells;
    // Makes one cell for each text, so a row with three rewards gives three cells and a row with
    // none gives none.
    auto add = [&](const char* table, F format, const std::vector<std::string>& texts) {
        for (const auto& text : texts) cells.push_back({table, format, text});
    };
    for (const auto& row : Shop::Instance().Rows) add("Shop", F::NormalWithAmount, row.Item_);
    for (const auto& row : SpecialOfferData::Instance().Rows) add("SpecialOfferData", F::NormalWithAmount, row.Rewards_);
    for (const auto& row : PlayerLevel::Instance().Rows) add("PlayerLevel", F::NormalWithAmount, row.Reward_);
    for (const auto& row : TreasureChest::Instance().Rows) add("TreasureChest", F::NormalWithAmount, row.Reward_);
    for (const auto& row : VIPData::Instance().Rows) add("VIPData", F::NormalWithAmount, row.Reward_);
    for (const auto& row : NPCData::Instance().Rows) add("NPCData", F::NormalWithAmount, row.Rewards_);
    for (const auto& row : ItemCollectionData::Instance().Rows)
        add("ItemCollectionData", F::NormalWithAmountPlus, row.Reward_);
    // The reward is a single text here, wrapped into a list of one to fit add.
    for (const auto& row : DailyBonus::Instance().Rows) add("DailyBonus", F::Normal, {row.Reward_});
    return cells;
}

// The keys other subsystems register, answering from the tables alone: the
// decor keys resolve their room and category words (so a cell naming a
// category its room lacks still fails), the rest pass.
inline void RegisterStandInOwnerKeys() {
    using Form = RequirementArgument;
    auto pass = [](const RequirementInput&) { return true; };
    // Reads the first word as a category, with an optional room in front of a # sign. For a word
    // such as kitchen#sofa the room is kitchen and the category sofa; plain sofa is looked up in
    // the room the cell is evaluated in.
    auto category = [](const RequirementInput& in) {
        const std::string& word = in.words.at(0);
        const auto hash = word.find('#');
        const int room = hash == std::string::npos ? in.roomIdx : RequirementKeys::ParseRoom(word.substr(0, hash));
        // The index is thrown away; the lookup is made so that a wrong category fails.
        Utilities::GetDecorCategoryIndex(room, hash == std::string::npos ? word : word.substr(hash + 1));
        // Answers as if the count were one, so the comparison in the cell is still carried out.
        return in.Compare(1);
    };
    RequirementKeys::Register("decor_bought", {Form::ThreeWords, category});
    RequirementKeys::Register("decor_use", {Form::ThreeWords, category});
    // Room and category are separate words here, so there is no # sign to split. The variant is
    // not looked at.
    RequirementKeys::Register("decor_not_owned", {Form::RoomCategoryVariant, [](const RequirementInput& in) {
                                                      Utilities::GetDecorCategoryIndex(
                                                          RequirementKeys::ParseRoom(in.words[0]), in.words[1]);
                                                      return true;
                                                  }});
    // The argument is the category alone, so the room has to come from the cell.
    RequirementKeys::Register("decor_category_unlocked", {Form::Name, [](const RequirementInput& in) {
                                                              Utilities::GetDecorCategoryIndex(in.roomIdx, in.argument);
                                                              return true;
                                                          }});
    // True just in the room the cell names, so the answer changes with roomIdx.
    RequirementKeys::Register("force_decor", {Form::Name, [](const RequirementInput& in) {
                                                  return in.roomIdx == RequirementKeys::ParseRoom(in.argument);
                                              }});
    // These counters answer as zero, so a cell that asks for at least one comes out false but is
    // still parsed and compared.
    for (const char* key : {"total_decor_bought", "total_decor_crafted", "total_decor_built", "session_play_count",
                            "coin_scattered_found"})
        RequirementKeys::Register(key, {Form::Comparison, [](const RequirementInput& in) { return in.Compare(0); }});
    // Unlike the other keys, this one is answered from the player record.
    RequirementKeys::Register("dialogue_shown", {Form::Number, [](const RequirementInput& in) {
                                                     return Utilities::IsDialogueShownInRecord(in.value);
                                                 }});
    RequirementKeys::Register("chained_specialoffer", {Form::Number, pass});
    // Any name passes, so for these keys a check shows that the cell can be read, not that the
    // name exists.
    for (const char* key : {"complete_achievement", "not_in_cooldown", "features_unlocked", "match3_mode",
                            "currentscene"})
        RequirementKeys::Register(key, {Form::Name, pass});
}

}  // namespace shipped
