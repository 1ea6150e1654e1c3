// The trade requests of non-player characters: who asks, what they want and
// give (amount-first reward texts), and where each request is offered.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/generated/NPCData.h"
#include "engine/core/Log.h"
#include "tests/content/ContentCheck.h"

namespace {

// Hands back the singleton's own vector by reference, so nothing is copied. Positions count from
// zero while requests count from one: Rows()[53] is request 54.
const std::vector<NPCDataRow>& Rows() { return NPCData::Instance().Rows; }

// Names are compared exactly, so "Little Girl" and "Little girl", or "Old Man" and "Old man", are
// separate entries and both spellings must stay. The picture test uses the set in both directions:
// a row may not bring in a name that is absent here, and a name listed here must occur in at least
// one row.
const std::set<std::string> kCharacters = {"Artist",
                                           "Benji",
                                           "Blue Collar Worker",
                                           "Business Man",
                                           "Businessman",
                                           "Charlene",
                                           "Collector",
                                           "Crafting Teacher",
                                           "Designer",
                                           "Detective",
                                           "Flower Girl",
                                           "Gardener",
                                           "Girl",
                                           "Gorgeous Model",
                                           "Grandma",
                                           "Granny",
                                           "Housewife",
                                           "Kids",
                                           "Librarian",
                                           "Library Manager",
                                           "Little Girl",
                                           "Little girl",
                                           "Maid",
                                           "Man",
                                           "Mary",
                                           "Mayor",
                                           "Neighbour",
                                           "Office Lady",
                                           "Old Lady",
                                           "Old Man",
                                           "Old man",
                                           "Painter",
                                           "Photographer",
                                           "Playful Man",
                                           "Plumber",
                                           "Reporter",
                                           "Rich Woman",
                                           "Ryan",
                                           "Sales woman",
                                           "Salesman",
                                           "Saleswoman",
                                           "Scientist",
                                           "Secretary",
                                           "Shop keeper",
                                           "Shopkeeper",
                                           "Sportsman",
                                           "Student",
                                           "Tourist",
                                           "Willy",
                                           "Woodworking Man",
                                           "Worker",
                                           "Working Mom",
                                           "Writer",
                                           "Young Man",
                                           "Young Mother"};

// Checked in both directions like the characters: DemandsAndRewardsHaveTheirCounts rejects a kind
// outside this set and also fails if one of these kinds is no longer used by a row.
const std::set<std::string> kRewardKinds = {"Item_Collection",    "Regular",   "Amulet", "Cat's_Outfit", "Material",
                                            "Special_Decor_Item", "Event_Item"};

// Fixes the order and numbering of the rows. The tests below reach single requests by position, so
// a request inserted in the middle shifts their indexes as well as the count here.
TEST(NPCDataTest, HasOneHundredFortyFiveNumberedRequests) {
    // A wrong count ends this test at once, before the loop uses the same positions to index
    // rowNames.
    ASSERT_EQ(Rows().size(), 145u);
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        // Both the row name and the number column are one above the index: i = 0 expects "row1"
        // and No_ 1, i = 144 expects "row145" and No_ 145.
        EXPECT_EQ(NPCData::Instance().rowNames[i], "row" + std::to_string(i + 1));
        EXPECT_EQ(Rows()[i].No_, static_cast<int>(i + 1));
        EXPECT_FALSE(Rows()[i].Text_.empty());
    }
    EXPECT_EQ(NPCDataRow::Length, 9);
    // The capture has to exist before the lookup, because the message is logged during GetRow.
    // "row146" is the first name past the end, so it has to change when a request is added.
    engine::LogCapture capture;
    EXPECT_EQ(NPCData::Instance().GetRow("row146"), nullptr);
    EXPECT_TRUE(capture.Contains("row146 is not a member of the rowIds enumeration."));
}

TEST(NPCDataTest, EveryAskingCharacterAppearsWithAPicture) {
    // Characters whose picture number is fixed wherever they appear. The others only have to stay
    // within 1 to 25, so a character left out of this map may use different pictures in different
    // rows.
    const std::map<std::string, int> pictures = {{"Grandma", 5}, {"Scientist", 6}, {"Willy", 16}, {"Benji", 17},
                                                 {"Ryan", 18},   {"Mayor", 22},    {"Mary", 7}};
    std::set<std::string> seen;
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.No_);
        EXPECT_EQ(kCharacters.count(row.Character_), 1u) << row.Character_;
        // Collects the names in use, also unknown ones, so that the comparison after the loop can
        // find listed characters that no row mentions.
        seen.insert(row.Character_);
        EXPECT_GE(row.UsePic_, 1);
        EXPECT_LE(row.UsePic_, 25);
        auto picture = pictures.find(row.Character_);
        if (picture != pictures.end()) {
            EXPECT_EQ(row.UsePic_, picture->second) << row.Character_;
        }
    }
    EXPECT_EQ(seen, kCharacters);
}

// Tallies the whole table and compares the totals afterwards. The buckets of each of the three
// count maps add up to 145, for example 77 + 53 + 15 for the demand sizes, so adding one request
// means raising one bucket in each map.
TEST(NPCDataTest, DemandsAndRewardsHaveTheirCounts) {
    std::map<std::string, int> demandTypes;
    std::map<std::size_t, int> demandSizes, rewardSizes;
    int twoKinds = 0;
    std::set<std::string> rewardKinds;
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.No_);
        // Indexing a map creates a missing key with the value 0, so the first hit gives 1. An
        // unexpected type therefore shows up as an extra key in the comparison below.
        ++demandTypes[row.DemandType_];
        ++demandSizes[row.Demands_.size()];
        ++rewardSizes[row.Rewards_.size()];
        for (const auto& entry : row.Demands_) {
            EXPECT_TRUE(content_check::ParseAmountFirst(entry)) << entry;
        }
        for (const auto& entry : row.Rewards_) {
            EXPECT_TRUE(content_check::ParseAmountFirst(entry)) << entry;
        }
        // An empty kind list stops the test here, and the totals after the loop are then not
        // compared.
        ASSERT_FALSE(row.RewardType_.empty());
        // With two rewards, one kind or two kinds pass. With three rewards, two kinds fail, since
        // it would be unclear which reward each kind belongs to.
        EXPECT_TRUE(row.RewardType_.size() == 1 || row.RewardType_.size() == row.Rewards_.size())
            << "one kind for all rewards or one per reward";
        // Counts only rows with exactly two kinds that differ, such as "Material" with "Regular"
        // in request 21. A pair of equal kinds or a list of three does not count.
        if (row.RewardType_.size() == 2 && row.RewardType_[0] != row.RewardType_[1]) ++twoKinds;
        for (const auto& kind : row.RewardType_) {
            EXPECT_EQ(kRewardKinds.count(kind), 1u) << kind;
            rewardKinds.insert(kind);
        }
    }
    EXPECT_EQ(demandTypes,
              (std::map<std::string, int>{
                  {"Item_Collection", 102}, {"Material", 31}, {"Amulet", 9}, {"Event_Item", 2}, {"Regular", 1}}));
    // The key is the list length and the value the number of requests with it: 53 requests ask for
    // two things. As there is no key 0, a request without demands fails here.
    EXPECT_EQ(demandSizes, (std::map<std::size_t, int>{{1, 77}, {2, 53}, {3, 15}}));
    EXPECT_EQ(rewardSizes, (std::map<std::size_t, int>{{1, 129}, {2, 14}, {3, 2}}));
    EXPECT_EQ(twoKinds, 4);
    EXPECT_EQ(rewardKinds, kRewardKinds);
}

// Ties the outfit wording of a reward to its kind and then checks the wording word by word.
TEST(NPCDataTest, PetOutfitRewardsNameAKindOptionAndPiece) {
    // "1 cat_item hat 2 2 piece": kind, option, piece number.
    auto isOutfit = [](const std::string& entry) {
        // The example splits into six words: "1", "cat_item", "hat", "2", "2", "piece". The size
        // is compared first, so the word indexes behind it are not evaluated for a shorter text.
        auto words = content_check::Split(entry, ' ');
        return words.size() == 6 && words[0] == "1" && words[1] == "cat_item" &&
               words[2] == content_check::Lower(words[2]) && content_check::IsDigits(words[3]) &&
               content_check::IsDigits(words[4]) && words[5] == "piece";
    };
    int outfits = 0;
    for (const auto& row : Rows()) {
        for (std::size_t i = 0; i < row.Rewards_.size(); ++i) {
            // A loose search on purpose: a misspelt outfit text that still contains "cat_item"
            // counts as an outfit and then fails the strict pattern below, instead of being passed
            // over.
            bool outfit = row.Rewards_[i].find("cat_item") != std::string::npos;
            // A single kind covers every reward; otherwise kind i belongs to reward i. The index
            // stays in range only while the list has one kind or one per reward, the rule tested
            // in DemandsAndRewardsHaveTheirCounts.
            const std::string& kind = row.RewardType_.size() == 1 ? row.RewardType_[0] : row.RewardType_[i];
            // Works both ways: outfit text needs the kind "Cat's_Outfit", and that kind needs
            // outfit text.
            EXPECT_EQ(outfit, kind == "Cat's_Outfit") << row.No_;
            if (outfit) {
                EXPECT_TRUE(isOutfit(row.Rewards_[i])) << row.Rewards_[i];
                ++outfits;
            }
        }
    }
    // Without this the test would also pass on a table with no outfit rewards, where the pattern
    // is never tried.
    EXPECT_GT(outfits, 0);
    EXPECT_EQ(Rows()[53].Rewards_, (std::vector<std::string>{"1 cat_item hat 2 2 piece"}));
}

TEST(NPCDataTest, RequestsAreOfferedInScenesQuestsOrEvents) {
    // The places a request may name. Unlike the characters, this list is checked in one direction
    // only, so a place that no row uses any more goes unnoticed.
    const std::set<std::string> places = {"Scene_3",  "Scene_6",  "Scene_8",         "Scene_9",        "Scene_10",
                                          "Scene_11", "Scene_12", "Scene_13",        "Scene_16",       "Quest_20",
                                          "Quest_36", "Quest_89", "Halloween_Event", "Christmas_Event"};
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.No_);
        // Compares two truth values: requests 127 to 137 must have no place, and every request
        // outside that range must have at least one.
        EXPECT_EQ(row.LvlAppearance_.empty(), row.No_ >= 127 && row.No_ <= 137);
        for (const auto& place : row.LvlAppearance_) {
            EXPECT_EQ(places.count(place), 1u) << place;
        }
        if (row.DemandType_ == "Event_Item") {
            // The size is asserted before element 0 is read. A request for an event item belongs
            // to exactly one place, and "_Event" matches both the Halloween and the Christmas
            // name.
            ASSERT_EQ(row.LvlAppearance_.size(), 1u);
            EXPECT_NE(row.LvlAppearance_[0].find("_Event"), std::string::npos);
        }
    }
    // Request 85 is offered in a scene and in a quest. Vectors compare in order, so swapping the
    // two places would fail.
    EXPECT_EQ(Rows()[84].LvlAppearance_, (std::vector<std::string>{"Scene_10", "Quest_89"}));
}

// Pins whole cells of a few requests, so a change in wording, amounts or order is caught where the
// general tests above would still pass.
TEST(NPCDataTest, TellingRowsKeepTheirWording) {
    const auto& first = Rows()[0];
    EXPECT_EQ(first.Character_, "Grandma");
    EXPECT_EQ(first.Text_,
              "Emma, sorry to disturb you but do you have some spare knife? It seems my knife was thrown away with the "
              "trash altogether yesterday. I'll trade it for this screwdriver.");
    EXPECT_EQ(first.Demands_, (std::vector<std::string>{"1 knife"}));
    EXPECT_EQ(first.Rewards_, (std::vector<std::string>{"1 screwdriver"}));
    EXPECT_EQ(first.LvlAppearance_, (std::vector<std::string>{"Quest_20"}));

    // Request 21 shows kinds matched by position: "90 lumber" is "Material" and "100 money" is
    // "Regular".
    const auto& trade = Rows()[20];
    EXPECT_EQ(trade.Character_, "Woodworking Man");
    EXPECT_EQ(trade.UsePic_, 10);
    EXPECT_EQ(trade.Rewards_, (std::vector<std::string>{"90 lumber", "100 money"}));
    EXPECT_EQ(trade.RewardType_, (std::vector<std::string>{"Material", "Regular"}));

    const auto& christmas = Rows()[121];
    EXPECT_EQ(christmas.Demands_, (std::vector<std::string>{"30 candy cane"}));
    EXPECT_EQ(christmas.Rewards_, (std::vector<std::string>{"1 christmas star"}));
    EXPECT_EQ(christmas.RewardType_, (std::vector<std::string>{"Special_Decor_Item"}));

    // Request 139 lies just past the range without places, so it must name one.
    const auto& halloween = Rows()[138];
    EXPECT_EQ(halloween.Text_,
              "Emma did you find the candy yet? I'm willing to change it for some of my red wine collection");
    EXPECT_EQ(halloween.Demands_, (std::vector<std::string>{"10 halloween candy"}));
    EXPECT_EQ(halloween.LvlAppearance_, (std::vector<std::string>{"Halloween_Event"}));
}

}  // namespace
