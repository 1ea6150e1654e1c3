// Facts that span tables: every name one sheet uses for a row or a value of
// another sheet must exist there, and no cell of these sheets may fail to
// parse (a failing cell would silently become zero in the game).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentCell.h"
#include "content/generated/AchievementData.h"
#include "content/generated/CatOutfit.h"
#include "content/generated/CharacterData.h"
#include "content/generated/Craft.h"
#include "content/generated/DecorData.h"
#include "content/generated/DialogueData.h"
#include "content/generated/DialogueEventData.h"
#include "content/generated/HOCustomerPositions.h"
#include "content/generated/ItemCollection.h"
#include "content/generated/ItemCollectionData.h"
#include "content/generated/ItemRarity.h"
#include "content/generated/NPCData.h"
#include "content/generated/RoomsList.h"
#include "content/generated/SceneInfo.h"
#include "content/generated/TreasureChest.h"
#include "content/generator/SheetReader.h"
#include "engine/core/Log.h"
#include "tests/content/ContentCheck.h"
#include "tests/content/ContentVocabulary.h"

namespace {

using content_check::Lower;
using content_check::Upper;

// Category names per room as the decor catalogue lists them (index = position).
std::vector<std::vector<std::string>> DecorCategories() {
    std::vector<std::vector<std::string>> rooms;
    for (const auto& row : DecorData::Instance().Rows) {
        // The outer list grows to the highest room index met. A room that is skipped over stays as
        // an empty list.
        if (row.RoomIdx_ >= static_cast<int>(rooms.size())) rooms.resize(row.RoomIdx_ + 1);
        // A category has one row per option. Taking option 0 alone lists it once, in sheet order.
        if (row.OptionsIdx_ == 0) rooms[row.RoomIdx_].push_back(row.Category_);
    }
    return rooms;
}

// The room member in upper snake case, as requirement texts write it:
// FrontPorch -> "FRONT_PORCH".
std::string RoomKeyOf(std::size_t room) {
    std::string key;
    for (char c : content_vocabulary::kRoomIds[room]) {
        // The check for an empty key keeps the first capital from putting an underscore at the
        // front.
        if (std::isupper(static_cast<unsigned char>(c)) && !key.empty()) key += '_';
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

// Finds the room by building each key again and comparing it exactly. Returns -1 for a text that
// is no room, so callers must check before they use it as an index.
int RoomIndexOf(const std::string& upperSnake) {
    for (std::size_t i = 0; i < content_vocabulary::kRoomIds.size(); ++i) {
        if (RoomKeyOf(i) == upperSnake) return static_cast<int>(i);
    }
    return -1;
}

// Every "ROOM#CATEGORY" condition must name a room and one of its categories.
void ExpectDecorConditionsResolve(const std::vector<std::string>& conditions) {
    auto categories = DecorCategories();
    for (const auto& text : conditions) {
        auto decor = content_check::ParseDecorBought(text);
        // Conditions of another form are passed over here; only decor conditions name a room and a
        // category.
        if (!decor) continue;
        int room = RoomIndexOf(decor->room);
        // Guards the indexing in the next line. In a helper, a failed ASSERT leaves only the
        // helper, and the calling test goes on.
        ASSERT_GE(room, 0) << text;
        const auto& names = categories[room];
        // Conditions write the category in upper case and the catalogue in lower case, so it is
        // lowered before the exact search.
        EXPECT_NE(std::find(names.begin(), names.end(), Lower(decor->category)), names.end()) << text;
    }
}

// The conditions of one room's categories in category order.
std::vector<std::string> EveryCategoryOf(int room) {
    std::vector<std::string> conditions;
    // Held in a variable on purpose: looping directly over an element of the returned temporary
    // would leave the loop with a destroyed list.
    const auto categories = DecorCategories();
    for (const auto& name : categories[static_cast<std::size_t>(room)]) {
        // The opposite way to ParseDecorBought: it writes the condition text that the sheets are
        // expected to contain, so that whole lists can be compared.
        conditions.push_back("decor_bought:" + RoomKeyOf(static_cast<std::size_t>(room)) + "#" + Upper(name) + " >= 1");
    }
    return conditions;
}

TEST(CrossTableTest, RoomsMatchTheDecorRooms) {
    const auto& rooms = RoomsList::Instance().Rows;
    auto categories = DecorCategories();
    // The sizes are settled first, because the checks below use one table's index in another.
    ASSERT_EQ(rooms.size(), categories.size());
    ASSERT_EQ(rooms.size(), content_vocabulary::kRoomIds.size());
    for (const auto& row : DecorData::Instance().Rows) {
        // Upper adds no underscores, so the Room cell must already contain them where a room name
        // has several words.
        EXPECT_EQ(RoomIndexOf(Upper(row.Room_)), row.RoomIdx_) << "row " << row.No_;
    }
    for (std::size_t k = 1; k < rooms.size(); ++k) {
        // Every room after the first requires the one directly before it: rooms[1] names room 0,
        // rooms[2] names room 1.
        EXPECT_EQ(RoomIndexOf(rooms[k].Req_Room_), static_cast<int>(k - 1));
    }
    ExpectDecorConditionsResolve(rooms[2].Requirement_);
    ExpectDecorConditionsResolve(rooms[3].Requirement_);

    std::vector<std::string> porch = EveryCategoryOf(1);
    // The sheet has one more condition after the generated ones. Lists are equal only with the
    // same entries in the same order, so it has to be added here in the same place.
    porch.push_back("decor_bought:FRONT_PORCH#WINDOW >= 1");
    EXPECT_EQ(rooms[2].Requirement_, porch);
    EXPECT_EQ(rooms[3].Requirement_, EveryCategoryOf(2));
}

TEST(CrossTableTest, UnlockEventsWaitForEveryCategoryOfTheRoom) {
    const auto& events = DialogueEventData::Instance().Rows;
    // The scene condition comes first in the event's list, before the categories.
    std::vector<std::string> porch = {"CurrentScene:DecorScene"};
    for (const auto& condition : EveryCategoryOf(1)) porch.push_back(condition);
    std::vector<std::string> fireplace = {"CurrentScene:DecorScene"};
    for (const auto& condition : EveryCategoryOf(2)) fireplace.push_back(condition);
    // Indices count from zero, so these are the ninth and tenth events. They wait for rooms 1 and
    // 2, as the requirements of rooms[2] and rooms[3] do, but this list has no additional window
    // condition at its end.
    EXPECT_EQ(events[8].Requirement_, porch);
    EXPECT_EQ(events[9].Requirement_, fireplace);
}

// DWELLORY counts first purchases in decor categories and is complete when
// the whole living room is bought; the front porch and event 6 wait for it.
TEST(CrossTableTest, DwelloryAchievementCountsTheLivingRoomCategories) {
    const auto& achievements = AchievementData::Instance().Rows;
    const int dwellory = 7;
    ASSERT_GT(achievements.size(), static_cast<std::size_t>(dwellory));
    EXPECT_EQ(achievements[dwellory].Name_, "DWELLORY");
    // The target follows from the catalogue: adding a category to room 0 or removing one means
    // changing the achievement's target as well.
    EXPECT_EQ(achievements[dwellory].Target_, static_cast<int>(DecorCategories()[0].size()));
}

TEST(CrossTableTest, EveryLineBelongsToOneEventAndEveryEventToItsLines) {
    const auto& lines = DialogueData::Instance().Rows;
    // One slot per dialogue line, holding the id of the event that claims it; -1 means not claimed
    // yet. Line numbers in the sheet start at 1, so line n has slot n - 1.
    std::vector<int> owner(lines.size(), -1);
    for (const auto& event : DialogueEventData::Instance().Rows) {
        // Both bounds have to stop the test, since the line numbers are used as indices right
        // after. The end is inclusive: an event from 1 to 3 claims the slots 0, 1 and 2.
        ASSERT_GE(event.DialogueStart_, 1);
        ASSERT_LE(event.DialogueEnd_, static_cast<int>(lines.size()));
        for (int line = event.DialogueStart_; line <= event.DialogueEnd_; ++line) {
            EXPECT_EQ(owner[line - 1], -1) << "line " << line << " is in two events";
            owner[line - 1] = event.Id_;
        }
    }
    // The loop above finds lines claimed twice; this one finds lines claimed by no event. Together
    // they show that the events divide the lines completely.
    for (std::size_t i = 0; i < owner.size(); ++i) {
        EXPECT_NE(owner[i], -1) << "line " << i + 1 << " in no event";
    }
    // The last line of an event that has no button must end through a trigger.
    for (const auto& event : DialogueEventData::Instance().Rows) {
        const auto& last = lines[event.DialogueEnd_ - 1];
        if (last.Button_1_Key_.empty()) {
            EXPECT_FALSE(last.HideTrigger_.empty()) << "event " << event.Id_;
        }
    }
}

TEST(CrossTableTest, CharactersNameTheirEnumerationMembers) {
    std::set<std::string> customers;
    for (const auto& row : CharacterData::Instance().Rows) customers.insert(row.Name_);
    std::set<std::string> figures;
    for (const auto& row : HOCustomerPositions::Instance().Rows) figures.insert(row.Name_);
    // Equal sets cover both directions at once: a customer without a figure and a figure without a
    // customer. Repeated names collapse in a set and are not noticed here.
    EXPECT_EQ(figures, customers) << "every customer has a figure placement and no one else";
    for (const auto& line : DialogueData::Instance().Rows) {
        auto member =
            std::find(content_vocabulary::kCharacterIds.begin(), content_vocabulary::kCharacterIds.end(), line.Char_);
        // The speaker must be spelled exactly like the enumeration member, upper and lower case
        // included.
        EXPECT_NE(member, content_vocabulary::kCharacterIds.end()) << line.No_;
    }
}

TEST(CrossTableTest, SceneSpecialRequirementsNameCollectionsAndItems) {
    std::set<std::string> collections;
    for (const auto& row : ItemCollectionData::Instance().Rows) collections.insert(row.Name_);
    std::set<std::string> items;
    for (auto member : content_vocabulary::kItemIds) items.insert(Lower(member));
    for (const auto& scene : SceneInfo::Instance().Rows) {
        SCOPED_TRACE(scene.Name_);
        // The requirement type decides which names are valid. With a type other than the two
        // below, the names are not looked up.
        for (const auto& name : scene.SpecialRequirements_) {
            if (scene.SpecialRequirementsType_ == "Collect Item Collection") {
                // Collection names have to match exactly, case and blanks included.
                EXPECT_EQ(collections.count(name), 1u) << name;
            } else if (scene.SpecialRequirementsType_ == "Collect Item") {
                // Item names are compared with enumeration members, which are single words, so
                // blanks and case are removed first: "Gold Metal" becomes "goldmetal".
                EXPECT_EQ(items.count(Lower(content_check::WithoutBlanks(name))), 1u) << name;
            }
        }
    }
}

TEST(CrossTableTest, ChestWeightsCoverEveryRarity) {
    for (const auto& chest : TreasureChest::Instance().Rows) {
        // The weights belong to the rarities by position, so a chest needs exactly one for each
        // rarity row. Their values are not checked here.
        EXPECT_EQ(chest.ItemRarity_.size(), ItemRarity::Instance().Rows.size()) << chest.Name_;
    }
}

// The decor shop's material check finds each material by its exact name in
// the item table and compares the stored count at that item's id.
TEST(CrossTableTest, RecipesNameItemsOfTheItemTable) {
    const auto& items = ItemCollection::Instance().Rows;
    // The pointers lead into the item table, which stays in place while the test runs. If a name
    // occurred twice, emplace would keep the first item.
    std::map<std::string, const ItemCollectionRow*> byName;
    for (const auto& item : items) byName.emplace(item.Name_, &item);
    std::set<std::string> used;
    for (const auto& recipe : Craft::Instance().Rows) {
        SCOPED_TRACE(recipe.Name_);
        EXPECT_LT(recipe.RoomIdx_, static_cast<int>(RoomsList::Instance().Rows.size()));
        ASSERT_EQ(recipe.Material_.size(), recipe.Material_Idx_.size());
        for (std::size_t i = 0; i < recipe.Material_.size(); ++i) {
            auto material = content_check::Split(recipe.Material_[i], ':');
            auto index = content_check::Split(recipe.Material_Idx_[i], ':');
            ASSERT_EQ(material.size(), 2u);
            ASSERT_EQ(index.size(), 2u);
            auto item = byName.find(material[0]);
            // Must stop the test, because the found item is read in the lines below.
            ASSERT_NE(item, byName.end()) << material[0];
            // Compared as text, so the sheet has to write the id plainly; "07" would not match 7.
            EXPECT_EQ(std::to_string(item->second->Id_), index[0]) << material[0];
            // An item opens with its ReqRoom. A recipe of room 0 may use only items of room 0, one
            // of room 1 also those of room 1.
            EXPECT_LE(item->second->ReqRoom_, recipe.RoomIdx_) << material[0] << " is not available in that room";
            used.insert(material[0]);
        }
    }
    // Every used name was found among the items, so equal sizes mean that no item is left over. An
    // item added to the table without a recipe fails here.
    EXPECT_EQ(used.size(), items.size()) << "every material has a use";
}

TEST(CrossTableTest, OutfitPiecesNameOutfitsThatCanBeFound) {
    // The kind is compared without regard to case, the option exactly, and the first match wins.
    // The return type is spelled out because a row pointer and nullptr would otherwise be deduced
    // as different types.
    auto findOutfit = [](const std::string& kind, int option) -> const CatOutfitRow* {
        for (const auto& row : CatOutfit::Instance().Rows) {
            if (Lower(row.Type_) == Lower(kind) && row.OptionsIdx_ == option) return &row;
        }
        return nullptr;
    };
    for (const auto& scene : SceneInfo::Instance().Rows) {
        for (const auto& piece : scene.CatPieces_) {
            auto words = content_check::Split(piece, ' ');
            // A piece is a kind and an option number, separated by one blank. Split keeps empty
            // pieces, so a double blank would give three words and fail.
            ASSERT_EQ(words.size(), 2u) << piece;
            const CatOutfitRow* outfit = findOutfit(words[0], std::stoi(words[1]));
            ASSERT_NE(outfit, nullptr) << scene.Name_ << ": " << piece;
            EXPECT_FALSE(outfit->Pieces_.empty()) << piece << " has no places to be found";
        }
    }
    int rewards = 0;
    for (const auto& request : NPCData::Instance().Rows) {
        for (const auto& reward : request.Rewards_) {
            auto words = content_check::Split(reward, ' ');
            // Outfit rewards have the form "amount cat_item kind option", so words 2 and 3 go to
            // findOutfit. The length is tested first because the later words may not exist;
            // rewards of other forms are skipped.
            if (words.size() < 4 || words[1] != "cat_item") continue;
            ++rewards;
            const CatOutfitRow* outfit = findOutfit(words[2], std::stoi(words[3]));
            ASSERT_NE(outfit, nullptr) << "request " << request.No_ << ": " << reward;
            EXPECT_FALSE(outfit->Pieces_.empty()) << reward;
        }
    }
    // Without this check the test would also pass if no reward matched the form and nothing had
    // been looked up.
    EXPECT_GT(rewards, 0);
}

// Parses every cell of these sheets by its kind, as the row constructors do,
// and expects no logged failure.
TEST(CrossTableTest, NoCellOfTheseSheetsFailsToParse) {
    const std::filesystem::path sheets = DWELLORY_SHEETS_DIR;
    const char* names[] = {
        "DecorData",   "RoomsList",  "DialogueData",  "DialogueEventData", "CharacterData",       "SceneInfo",
        "Craft",       "DailyBonus", "DailyLogin",    "DailyQuest",        "FirstDailyQuest",     "ItemCollectionData",
        "ExtraItem",   "ItemRarity", "TreasureChest", "NPCData",           "HOCustomerPositions", "SceneStarData",
        "SocialLevel", "VIPData",    "TipsAndFacts"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Binary mode keeps the platform from changing line ends, so the reader gets the bytes as
        // they are in the file.
        std::ifstream in(sheets / (std::string(name) + ".tsv"), std::ios::binary);
        ASSERT_TRUE(in) << "cannot read the sheet";
        std::ostringstream text;
        text << in.rdbuf();
        Sheet sheet = SheetReader::Read(text.str(), name);
        // An empty sheet would log nothing and pass without a single cell being parsed.
        EXPECT_FALSE(sheet.rows.empty());
        // Opened after the sheet is read, so it holds only what parsing the cells reports, and
        // opened anew for each sheet.
        engine::LogCapture capture;
        for (const auto& row : sheet.rows) {
            for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
                // A row may have fewer cells than the sheet has columns. A missing cell counts as
                // empty, as it does in the row constructors, and is therefore an error in a number
                // or bool column.
                std::string cell = c < row.cells.size() ? row.cells[c] : std::string();
                // The same form of field name as in the row constructors' messages, so a failure
                // tells which column it came from.
                std::string field = "_" + sheet.columns[c].header;
                // The parsed values are dropped on purpose; only what reaches the log matters.
                switch (sheet.columns[c].kind) {
                    case ColumnKind::Int:
                        ContentCell::Int(cell, field);
                        break;
                    case ColumnKind::Float:
                        ContentCell::Float(cell, field);
                        break;
                    case ColumnKind::Bool:
                        ContentCell::Bool(cell, field);
                        break;
                    case ColumnKind::IntList:
                        ContentCell::IntList(cell, field);
                        break;
                    case ColumnKind::FloatList:
                        ContentCell::FloatList(cell, field);
                        break;
                    case ColumnKind::Vector2:
                        ContentCell::Vector(cell, field);
                        break;
                    // Any text is valid for these two kinds, so there is nothing to try.
                    case ColumnKind::Text:
                    case ColumnKind::TextList:
                        break;
                }
            }
        }
        // GoogleTest evaluates the streamed part only when the check fails, so front() is never
        // called on an empty list. Of several failures in a sheet, it shows the first.
        EXPECT_TRUE(capture.Messages().empty()) << capture.Messages().front().text;
    }
}

}  // namespace
