// The tutorial lines: the contract between the script and the scenes
// (actions, triggers, object names) and the cells every line must carry so
// that the dialogue player can always move on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/generated/DialogueData.h"
#include "tests/content/ContentCheck.h"

namespace {

// Checks the tutorial script against the names that the scenes and the dialogue player understand.
// Buttons, actions, triggers and scene objects are plain strings in the table, so the sets and the
// label map here act as the reference list, and a new name in the script has to be added to them
// too. The tests go over all lines for the general rules and then pin a few lines by number. The
// rule that matters most for the flow is that a line needs a way to end, which can depend on the
// line after it.
const std::vector<DialogueDataRow>& Lines() { return DialogueData::Instance().Rows; }
// Takes the 1-based number used in the script. A number outside 1 to 49 throws from at(), and that
// includes 0, which wraps to a huge index.
const DialogueDataRow& Line(int number) { return Lines().at(static_cast<std::size_t>(number - 1)); }

// Maps a button's text key to the label expected as the first item of its cell.
const std::map<std::string, std::string>& ButtonLabels() {
    static const std::map<std::string, std::string> labels = {
        {"confirm_dialog1", "NEXT"},      {"confirm_dialog2", "HOORAY!"}, {"confirm_dialog3", "LET'S DO IT"},
        {"confirm_dialog4", "LET'S GO!"}, {"confirm_dialog5", "GOT IT!"}, {"confirm_dialog6", "OK!"}};
    return labels;
}

// Action names and the scene whose controller carries them out.
const std::set<std::string> kActions = {"tween_in_first_customer",
                                        "tween_in_all_customer_and_remove_block_input",
                                        "tween_in_ui",
                                        "block_decor_category_selection_scroll",
                                        "close_option_panel",
                                        "close_shop",
                                        "make_a_match",
                                        "unblock"};
// Shared by appear and hide triggers. The comparison is exact, so the spelling here has to equal
// the one in the script.
const std::set<std::string> kTriggers = {"complete_cobweb",      "ui_tweened_in",  "click_play",    "isshopping",
                                         "decor_option_openned", "bought_decor",   "customer_in",   "found_ho_item",
                                         "coin_spawned",         "coin_collected", "items_matched", "spawn_stamp",
                                         "window_opened"};
// Names that an arrow or a forced click may point at, compared exactly, with case and blanks.
const std::set<std::string> kSceneObjects = {"Coins Panel",
                                             "Play Button",
                                             "Achievement Button",
                                             "Map Button",
                                             "Decor Category Button 1",
                                             "Decor Item Selection Panel",
                                             "basketball",
                                             "Coin Img",
                                             "Customers Canvas",
                                             "Game Timer",
                                             "Pause Button",
                                             "Drop Bar",
                                             "Total Moves Count Container",
                                             "CoinText"};

// The action name the dialogue player takes from a first-button cell.
std::string ActionOf(const std::vector<std::string>& button) {
    // A cell with a label alone has no action, and neither has an empty one.
    if (button.size() != 2) return {};
    for (const auto& item : button) {
        // The prefix must open the item. "action:close_shop" gives "close_shop", since the text is
        // cut after the first colon.
        if (item.rfind("action:", 0) == 0) return item.substr(item.find(':') + 1);
    }
    return {};
}

TEST(DialogueDataTest, HasFortyNineNumberedLines) {
    ASSERT_EQ(Lines().size(), 49u);
    EXPECT_EQ(static_cast<int>(DialogueData::rowIds::row1), 0);
    EXPECT_EQ(static_cast<int>(DialogueData::rowIds::row49), 48);
    // Numbering without gaps is what lets Line(n) stand for the row whose No_ is n.
    for (std::size_t i = 0; i < Lines().size(); ++i) {
        EXPECT_EQ(DialogueData::Instance().rowNames[i], "row" + std::to_string(i + 1));
        EXPECT_EQ(Lines()[i].No_, static_cast<int>(i + 1));
    }
    EXPECT_EQ(DialogueDataRow::Length, 18);
}

// Columns that are the same on all lines. A line with a second button, a sound or another speaker
// would need this test changed along with the script.
TEST(DialogueDataTest, EveryLineIsEmmasScriptLineBelowTheWindows) {
    for (const auto& line : Lines()) {
        SCOPED_TRACE(line.No_);
        EXPECT_EQ(line.Char_, "Emma");
        EXPECT_EQ(line.Expression_, "normal");
        EXPECT_EQ(line.Type_, "Script");
        EXPECT_TRUE(line.Button_2_.empty());
        EXPECT_FALSE(line.AboveWindow_);
        EXPECT_FALSE(line.FlipDisplay_);
        EXPECT_TRUE(line.SFX_.empty());
        EXPECT_TRUE(line.ArrowDirection_.empty());
        EXPECT_FALSE(line.Text_.empty());
        EXPECT_EQ(line.Text_.find('\n'), std::string::npos);
    }
}

TEST(DialogueDataTest, ButtonsCarryTheirKeysLabelAndAKnownAction) {
    for (const auto& line : Lines()) {
        SCOPED_TRACE(line.No_);
        // The key decides whether there is a button: without one the cell must be empty as well,
        // so a label can't appear without its text key.
        if (line.Button_1_Key_.empty()) {
            EXPECT_TRUE(line.Button_1_.empty());
            continue;
        }
        auto label = ButtonLabels().find(line.Button_1_Key_);
        // Stops the test here, because the label is read through this iterator below and an
        // unknown key would leave it at the end of the map.
        ASSERT_NE(label, ButtonLabels().end()) << line.Button_1_Key_;
        ASSERT_FALSE(line.Button_1_.empty());
        EXPECT_EQ(line.Button_1_.front(), label->second);
        ASSERT_LE(line.Button_1_.size(), 2u);
        if (line.Button_1_.size() == 2) {
            // A second item without the "action:" prefix fails too: ActionOf then returns an empty
            // string, which is not among the known actions.
            EXPECT_EQ(kActions.count(ActionOf(line.Button_1_)), 1u) << line.Button_1_[1];
        }
    }
    EXPECT_EQ(Line(3).Button_1_,
              (std::vector<std::string>{"OK!", "action:tween_in_all_customer_and_remove_block_input"}));
    EXPECT_EQ(ActionOf(Line(3).Button_1_), "tween_in_all_customer_and_remove_block_input");
    EXPECT_EQ(Line(1).Button_1_, (std::vector<std::string>{"NEXT"}));
    EXPECT_EQ(ActionOf(Line(1).Button_1_), "");
}

// A line without a button ends only through a trigger: its own hide
// trigger, or the appear trigger of the line after it. Without either the
// tutorial would wait for ever with input blocked.
TEST(DialogueDataTest, EveryLineCanBeLeft) {
    for (const auto& line : Lines()) {
        SCOPED_TRACE(line.No_);
        if (!line.AppearTrigger_.empty()) {
            EXPECT_EQ(kTriggers.count(line.AppearTrigger_), 1u) << line.AppearTrigger_;
        }
        if (!line.HideTrigger_.empty()) {
            EXPECT_EQ(kTriggers.count(line.HideTrigger_), 1u) << line.HideTrigger_;
        }
        // A button or a hide trigger is enough to end the line, so what follows concerns just the
        // lines that have neither.
        if (!line.Button_1_Key_.empty() || !line.HideTrigger_.empty()) continue;
        // The last line has no successor whose trigger could end it, so it needs a button or a
        // hide trigger of its own. The assertion also keeps Line(50) from being asked for.
        ASSERT_LT(line.No_, 49);
        EXPECT_FALSE(Line(line.No_ + 1).AppearTrigger_.empty());
    }
    EXPECT_EQ(Line(8).HideTrigger_, "click_play");
    EXPECT_TRUE(Line(24).Arrow_.empty());
    EXPECT_TRUE(Line(24).ForceClickObject_.empty());
    EXPECT_EQ(Line(25).AppearTrigger_, "items_matched");
}

TEST(DialogueDataTest, ArrowsAndForcedClicksNameSceneObjects) {
    for (const auto& line : Lines()) {
        SCOPED_TRACE(line.No_);
        // An arrow is optional, and so are forced clicks: an empty list simply skips the loop
        // below.
        if (!line.Arrow_.empty()) {
            EXPECT_EQ(kSceneObjects.count(line.Arrow_), 1u) << line.Arrow_;
        }
        for (const auto& name : line.ForceClickObject_) {
            EXPECT_EQ(kSceneObjects.count(name), 1u) << name;
        }
    }
    EXPECT_TRUE(Line(17).Arrow_.empty());
    EXPECT_EQ(Line(17).ForceClickObject_, (std::vector<std::string>{"Decor Item Selection Panel"}));
    EXPECT_EQ(Line(16).ForceClickObject_, (std::vector<std::string>{Line(16).Arrow_}));
}

TEST(DialogueDataTest, KeysAreUniqueAndPositionsComeFromTheLayout) {
    std::set<std::string> keys;
    // Accepted pairs of x and y, compared exactly. The values are whole numbers, which a float
    // holds without rounding, so no tolerance is needed.
    const std::set<std::pair<float, float>> positions = {{0, 0}, {0, -280}, {-188, -286}, {-286, -286}, {-144, -54}};
    for (const auto& line : Lines()) {
        // The insert reports false when an earlier line already used the key.
        EXPECT_TRUE(keys.insert(line.Key_Text_).second) << line.Key_Text_;
        EXPECT_EQ(positions.count({line.Position_.x, line.Position_.y}), 1u) << line.No_;
    }
    EXPECT_EQ(Line(24).Position_.x, -188);
    EXPECT_EQ(Line(24).Position_.y, -286);
    // Reads cells by column name, and the text obtained that way must equal the typed field.
    EXPECT_EQ(Line(14).GetStringData("Key_Text"), "coin_tutor");
    EXPECT_EQ(Line(14).GetStringData("Text"), Line(14).Text_);
}

}  // namespace
