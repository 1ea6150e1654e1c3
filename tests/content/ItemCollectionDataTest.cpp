// The item-collection sets: five pieces, four extra pieces and a reward per
// collection. The pieces bind to the rarity lists, the extra-item sheet and
// the storable items.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/generated/ExtraItem.h"
#include "content/generated/ItemCollectionData.h"
#include "content/generated/ItemRarity.h"
#include "tests/content/ContentCheck.h"
#include "tests/content/ContentVocabulary.h"

namespace {

using content_check::Lower;

const std::vector<ItemCollectionDataRow>& Rows() { return ItemCollectionData::Instance().Rows; }

// Blanks are dropped from the given name and letter case is ignored on both sides, so "Sugar Cube"
// is looked up as "sugarcube". The ids themselves are only lowered, so an id containing a blank
// could not match.
bool IsStorableItem(const std::string& name) {
    std::string key = Lower(content_check::WithoutBlanks(name));
    for (auto member : content_vocabulary::kItemIds) {
        if (Lower(member) == key) return true;
    }
    return false;
}

// Rarity list of every piece name, letter case ignored; a name in two lists
// maps to "".
std::map<std::string, std::string> RarityOfPiece() {
    std::map<std::string, std::string> rarity;
    for (const auto& row : ItemRarity::Instance().Rows) {
        for (const auto& item : row.Items_) {
            // emplace leaves an existing entry alone and reports inserted as false. The stored
            // list name is then cleared, which marks the piece as ambiguous while keeping it
            // findable. A repeat inside one list is marked the same way.
            auto [it, inserted] = rarity.emplace(Lower(item), row.RarityName_);
            if (!inserted) it->second.clear();
        }
    }
    return rarity;
}

TEST(ItemCollectionDataTest, HasSeventyTwoCollectionsThenThirteenEvents) {
    ASSERT_EQ(Rows().size(), 85u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        // Row names restart at the events while No_ runs on. Index 71 is "row72", and index 72 is
        // "event1" with No_ 73.
        std::string expected = i < 72 ? "row" + std::to_string(i + 1) : "event" + std::to_string(i - 71);
        EXPECT_EQ(ItemCollectionData::Instance().rowNames[i], expected);
        EXPECT_EQ(Rows()[i].No_, static_cast<int>(i + 1));
        // insert reports false for a name already in the set, so a repeated collection name fails
        // on its second row.
        EXPECT_TRUE(names.insert(Rows()[i].Name_).second) << Rows()[i].Name_;
    }
    EXPECT_EQ(Rows()[0].Name_, "English Breakfast");
    EXPECT_EQ(Rows()[34].Name_, "Exotic Plant Seeds");
    EXPECT_EQ(Rows()[75].Name_, "Conrucopia Aplenty");
    EXPECT_EQ(ItemCollectionDataRow::Length, 5);
}

TEST(ItemCollectionDataTest, PiecesAreStorableItemsOfOneRarity) {
    auto rarity = RarityOfPiece();
    std::set<std::string> regular, event;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const auto& row = Rows()[i];
        SCOPED_TRACE(row.Name_);
        ASSERT_EQ(row.Items_.size(), 5u);
        // A set of five means no piece repeats within a collection. The same piece may still serve
        // several collections, as Binoculars does in row13 and row63.
        EXPECT_EQ(content_check::ToSet(row.Items_).size(), 5u);
        for (const auto& piece : row.Items_) {
            // Pieces are stored in lower case to match the keys of RarityOfPiece; without that the
            // lookups below would miss.
            EXPECT_TRUE(IsStorableItem(piece)) << piece;
            (i < 72 ? regular : event).insert(Lower(piece));
        }
    }
    // The 72 regular collections have 360 places for pieces, filled by 147 different ones.
    EXPECT_EQ(regular.size(), 147u);
    for (const auto& piece : regular) {
        auto found = rarity.find(piece);
        // Two failures are told apart here: a missing key means no rarity list has the piece, an
        // empty value means it was listed more than once. The ASSERT keeps the end iterator from
        // being dereferenced.
        ASSERT_NE(found, rarity.end()) << piece << " is in no rarity list";
        EXPECT_FALSE(found->second.empty()) << piece << " is in two rarity lists";
    }
    // Every rarity name but the bowl makes part of a collection.
    for (const auto& [piece, list] : rarity) {
        EXPECT_EQ(regular.count(piece), piece == "bowl" ? 0u : 1u) << piece;
    }
    // Event pieces need no rarity. The 13 events have 65 places, filled by 46 different pieces.
    EXPECT_EQ(event.size(), 46u);
    std::set<std::string> eventWithRarity;
    for (const auto& piece : event) {
        if (rarity.count(piece)) eventWithRarity.insert(piece);
    }
    // The checks above make the rarity names, bowl aside, the same set as the regular pieces.
    // These ten are therefore also the event pieces that appear in regular collections, and adding
    // a rarity for another event piece changes this list.
    EXPECT_EQ(eventWithRarity, (std::set<std::string>{"bell", "book", "candle", "cookies", "flower", "frying pan",
                                                      "gingerbread", "golden thread", "plate", "ribbon"}));
}

TEST(ItemCollectionDataTest, ExtraPiecesAreExactlyTheExtraItems) {
    // Names are kept as written here, so unlike the rarity check this one is sensitive to letter
    // case and blanks.
    std::set<std::string> extraItems;
    for (const auto& row : ExtraItem::Instance().Rows) extraItems.insert(row.Name_);
    std::set<std::string> used;
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.Name_);
        ASSERT_EQ(row.ExtraItems_.size(), 4u);
        EXPECT_EQ(content_check::ToSet(row.ExtraItems_).size(), 4u);
        for (const auto& piece : row.ExtraItems_) {
            EXPECT_EQ(extraItems.count(piece), 1u) << piece;
            EXPECT_TRUE(IsStorableItem(piece)) << piece;
            used.insert(piece);
        }
    }
    // The loop already shows that each used piece is an extra item. Equality adds the other
    // direction: an extra item that no collection uses fails here.
    EXPECT_EQ(used, extraItems);
}

TEST(ItemCollectionDataTest, RewardsAreAmountsAfterAPlus) {
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.Name_);
        ASSERT_FALSE(row.Reward_.empty());
        for (const auto& entry : row.Reward_) {
            // An entry such as "magnifier +5" is read as the name "magnifier" and the count 5. The
            // ASSERT guards the access to the optional that follows.
            auto amount = content_check::ParseAmountAfterPlus(entry);
            ASSERT_TRUE(amount.has_value()) << entry;
            EXPECT_GE(amount->count, 1);
            // Lowering the name must change nothing, so reward names have to be written in lower
            // case already.
            EXPECT_EQ(amount->name, Lower(amount->name)) << entry;
        }
    }
}

TEST(ItemCollectionDataTest, TellingRows) {
    struct Telling {
        const char* row;
        int no;
        const char* name;
        std::vector<std::string> items, extras, reward;
    };
    // The samples include both sides of the border between regular and event collections, row72
    // and event1, and the last row, event13.
    const Telling rows[] = {
        {"row1",
         1,
         "English Breakfast",
         {"Cookies", "Tea", "Cracker", "Smoothie", "Sugar Cube"},
         {"Pasta", "Teapot", "Juice", "Cook Hat"},
         {"energy +100", "money +150", "experience +50"}},
        {"row13",
         13,
         "Observation Tools",
         {"Binoculars", "Microscope", "Loupe", "Monocular", "Ruler"},
         {"Rubber Band", "Pipe", "Recorder", "Eraser"},
         {"magnifier +5", "money +250", "experience +300"}},
        {"row61",
         61,
         "Ancient Statue",
         {"Display Case", "Scroll", "Lamp", "Honeycomb", "Papyrus"},
         {"Padlock", "Duster", "Stylus", "Drill Bit"},
         {"silver chest +1", "experience +350"}},
        {"row63",
         63,
         "Travel Kit",
         {"Map", "Binoculars", "Photo", "Decoder", "Hat"},
         {"Scarf", "Pipe", "Balloon", "Pencil"},
         {"stamina drink +1", "super loup +1", "gold chest +1"}},
        {"row72",
         72,
         "Master Chef Trophy",
         {"Golden Bowl", "Stopwatch", "Crystal", "Napkin", "Recipe Book"},
         {"Band Aid", "Cook Hat", "Towel", "Medal"},
         {"rory's sandwich +2", "experience +150"}},
        {"event1",
         73,
         "Halloween Party",
         {"Witch Hat", "Skeleton", "Spooky Candle", "Spooky Glasses", "Red Wine"},
         {"Pasta", "Band Aid", "Juice", "Cat Ear"},
         {"energy +200", "money +300"}},
        {"event13",
         85,
         "Lovely Bouquet Set",
         {"Flower", "Ribbon", "Candle", "Perfume", "Lovely Wrapper"},
         {"Rubber Band", "Scarf", "Cat Ear", "Glue"},
         {"money +300", "rory's lunchbox +1"}},
    };
    for (const auto& t : rows) {
        SCOPED_TRACE(t.row);
        const auto* row = ItemCollectionData::Instance().GetRow(t.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->No_, t.no);
        EXPECT_EQ(row->Name_, t.name);
        // Vector equality also fixes the order of the pieces, which the set-based checks above
        // ignore.
        EXPECT_EQ(row->Items_, t.items);
        EXPECT_EQ(row->ExtraItems_, t.extras);
        EXPECT_EQ(row->Reward_, t.reward);
    }
}

}  // namespace
