// The requirement-text language over fake keys: the fixed words, every
// operator, the argument forms, lists, and the failures.
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

// Registers fake keys, one for each argument form, whose answers depend on quantity or scene. Each
// fake also stores the input it got, so a test can check both the verdict and how the text was
// split into key, words, operator and value.
class RequirementText : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        SaveManager::Init(std::make_unique<PlayerData>());
        // The registry is static, so keys left by other code are dropped before the fakes go in.
        // Otherwise a test for an unregistered key would depend on what ran earlier.
        RequirementKeys::Clear();
        // A quantity the test sets, read through each form.
        RequirementKeys::Register("level", {RequirementArgument::Comparison, [this](const RequirementInput& in) {
                                                // The input is copied before the compare, because
                                                // Compare can throw on a bad operator and the test
                                                // may still want the parsed parts.
                                                seen = in;
                                                return in.Compare(quantity);
                                            }});
        // A number key tests plain equality and never calls Compare, so an operator in the text
        // has no effect on it.
        RequirementKeys::Register("shown", {RequirementArgument::Number, [this](const RequirementInput& in) {
                                                seen = in;
                                                return in.value == quantity;
                                            }});
        RequirementKeys::Register("scene", {RequirementArgument::Name, [this](const RequirementInput& in) {
                                                seen = in;
                                                return Utilities::EqualsIgnoreCase(in.argument, scene);
                                            }});
        RequirementKeys::Register("bought", {RequirementArgument::ThreeWords, [this](const RequirementInput& in) {
                                                 seen = in;
                                                 return in.Compare(quantity);
                                             }});
        // Answers the other way round from the rest: it passes while the value differs from
        // quantity.
        RequirementKeys::Register("not_owned",
                                  {RequirementArgument::RoomCategoryVariant, [this](const RequirementInput& in) {
                                       seen = in;
                                       return in.value != quantity;
                                   }});
    }
    // The fakes capture this, so they must leave the registry before the fixture is destroyed;
    // otherwise they would point at a dead object.
    void TearDown() override {
        RequirementKeys::Clear();
        SaveManager::ResetStateForTests();
        engine::Log::SetEcho(true);
    }
    // Stands in for what the player has; it is read at each check, so a test can change it between
    // two checks of the same text.
    int quantity = 0;
    std::string scene = "DecorScene";
    // The input of the last fake that was asked; a check that fails before reaching its key leaves
    // the older one here.
    RequirementInput seen;
};

// The fixed words are decided before any key is looked up. CHECK_FROM_CODE counts as not met here,
// and an empty text or list as met.
TEST_F(RequirementText, FixedWordsAndEmptyListsNeedNoKey) {
    EXPECT_TRUE(Utilities::CheckRequirements(0, ""));
    EXPECT_TRUE(Utilities::CheckRequirements(0, "ALWAYS_UNLOCKED"));
    EXPECT_FALSE(Utilities::CheckRequirements(0, "ALWAYS_LOCKED"));
    EXPECT_FALSE(Utilities::CheckRequirements(0, "CHECK_FROM_CODE"));
    EXPECT_TRUE(Utilities::CheckRequirements(0, std::vector<std::string>{}));
    // The cast picks the overload that takes a pointer; a null list passes just like an empty one.
    EXPECT_TRUE(Utilities::CheckRequirements(0, static_cast<const std::vector<std::string>*>(nullptr)));
}

TEST_F(RequirementText, EveryOperatorComparesThePlayersQuantityWithTheValue) {
    // One row per operator, with the verdict for a quantity just below, at and just above 30. A
    // swapped or off-by-one compare shows in at least one column.
    struct Case {
        const char* op;
        bool below, equal, above;  // quantity 29, 30, 31 against 30
    } cases[] = {{"=", false, true, false},  {">", false, false, true}, {"<", true, false, false},
                 {">=", false, true, true},  {"<=", true, true, false}, {"!=", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        const std::string text = std::string("level:") + c.op + " 30";
        quantity = 29;
        EXPECT_EQ(Utilities::CheckRequirements(0, text), c.below);
        quantity = 30;
        EXPECT_EQ(Utilities::CheckRequirements(0, text), c.equal);
        quantity = 31;
        EXPECT_EQ(Utilities::CheckRequirements(0, text), c.above);
        // The quantity is 31 at this point, so the direct call shares the third column with the
        // text check.
        EXPECT_EQ(Utilities::CompareIntByStringOperator(31, 30, c.op), c.above);
    }
    // Near misses of real operators must be refused and not taken for the nearest one. The message
    // names decor_bought even though no key is involved, and the bad operator is appended to it.
    for (const char* bad : {"", "==", "=>", "<>", "eq"}) {
        try {
            Utilities::CompareIntByStringOperator(1, 1, bad);
            ADD_FAILURE() << "no error for \"" << bad << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Requirement for decor_bought operator not found. operator: ") + bad);
        }
    }
    // The low 32 bits of 1 << 40 are all 0, so a narrowed value would compare as 0 > 1 and fail.
    EXPECT_TRUE(Utilities::CompareIntByStringOperator(int64_t{1} << 40, 1, ">")) << "no narrowing to int";
}

// The forms differ in how strict they are. An unreadable value counts as 0 for comparisons,
// numbers and room variants, but throws for three words; a missing operator or word throws as
// well.
TEST_F(RequirementText, EachArgumentFormReadsItsWords) {
    quantity = 30;
    EXPECT_THROW(Utilities::CheckRequirements(0, "level:30"), std::invalid_argument)
        << "a comparison without an operator is a content error";
    // With x read as 0 the check becomes 30 <= 0, which is false without any error.
    EXPECT_FALSE(Utilities::CheckRequirements(0, "level:<= x")) << "a value that is no number reads as 0";
    EXPECT_EQ(seen.value, 0);

    quantity = 13;
    EXPECT_TRUE(Utilities::CheckRequirements(0, "shown:= 13")) << "the operator of a number is ignored";
    EXPECT_TRUE(Utilities::CheckRequirements(0, "shown:13"));
    // "thirteen" reads as 0, so the check passes only because the quantity is 0 as well.
    quantity = 0;
    EXPECT_TRUE(Utilities::CheckRequirements(0, "shown:thirteen"));

    EXPECT_TRUE(Utilities::CheckRequirements(2, "Scene:decorscene")) << "keys in any case";
    // The key reaches the handler in lower case, though the text had "Scene".
    EXPECT_EQ(seen.key, "scene");
    EXPECT_EQ(seen.roomIdx, 2);
    // The space after the colon stays in the argument, so " DecorScene" does not equal the scene
    // name.
    EXPECT_FALSE(Utilities::CheckRequirements(0, "scene: DecorScene")) << "nothing is trimmed";
    EXPECT_TRUE(Utilities::CheckRequirements(0, "scene:DecorScene:ignored")) << "up to the second colon";

    quantity = 1;
    EXPECT_TRUE(Utilities::CheckRequirements(0, "bought:FIREPLACE#WINDOW >= 1"));
    // Words are split at spaces only, so the # stays inside the first word and its meaning is left
    // to the key's handler.
    EXPECT_EQ(seen.words.front(), "FIREPLACE#WINDOW");
    EXPECT_EQ(seen.op, ">=");
    EXPECT_THROW(Utilities::CheckRequirements(0, "bought:WINDOW >= one"), std::invalid_argument);
    EXPECT_THROW(Utilities::CheckRequirements(0, "bought:WINDOW >="), std::invalid_argument);

    quantity = 2;
    // The x counts as variant 0, which differs from quantity 2, so this key passes; the next line
    // names 2 itself and fails.
    EXPECT_TRUE(Utilities::CheckRequirements(0, "not_owned:living_room floor x")) << "V reads as 0";
    EXPECT_FALSE(Utilities::CheckRequirements(0, "not_owned:living_room floor 2"));
    EXPECT_THROW(Utilities::CheckRequirements(0, "not_owned:living_room"), std::invalid_argument);

    EXPECT_THROW(Utilities::CheckRequirements(0, "level >= 3"), std::invalid_argument) << "no colon";
}

TEST_F(RequirementText, AnUnregisteredKeyLogsAndFails) {
    // The capture sees messages although SetUp turned the echo off.
    engine::LogCapture capture;
    EXPECT_FALSE(Utilities::CheckRequirements(0, "gem_package_opened:>= 5"));
    EXPECT_TRUE(capture.Contains("Requirement not registered"));
}

TEST_F(RequirementText, ListsStopAtTheFirstFailure) {
    quantity = 2;
    scene = "DecorScene";
    // "CurrentScene" is written in mixed case while its key is registered in lower case below, as
    // the lookup ignores case.
    const std::vector<std::string> list{"shown:2", "CurrentScene:DecorScene", "level:= 2"};
    RequirementKeys::Register("currentscene", {RequirementArgument::Name, [this](const RequirementInput& in) {
                                                   return Utilities::EqualsIgnoreCase(in.argument, scene);
                                               }});
    EXPECT_TRUE(Utilities::CheckRequirements(0, list));
    // No value means that every requirement passed. Otherwise the result is the failing text
    // exactly as written in the list, not the lowered key.
    EXPECT_EQ(Utilities::GetNotPassedRequirement(list, 0), std::nullopt);
    scene = "HiddenObjectScene";
    EXPECT_FALSE(Utilities::CheckRequirements(0, list));
    EXPECT_EQ(Utilities::GetNotPassedRequirement(list, 0), "CurrentScene:DecorScene");

    int asked = 0;
    // Captures the local counter by reference, so this key must not be asked after the test body
    // ends; TearDown only clears the registry.
    RequirementKeys::Register("counted", {RequirementArgument::Name, [&](const RequirementInput&) {
                                              ++asked;
                                              return false;
                                          }});
    EXPECT_EQ(Utilities::GetNotPassedRequirement({"shown:2", "counted:a", "counted:b"}, 0), "counted:a");
    EXPECT_FALSE(Utilities::CheckRequirements(0, std::vector<std::string>{"counted:a", "counted:b"}));
    EXPECT_EQ(asked, 2) << "one for each call: the third requirement is never asked";
}

TEST_F(RequirementText, RoomsAreUnlockedByTheirOwnRequirements) {
    // Passes for one achievement name only, so a room that asks for a different one would stay
    // locked and fail the test.
    RequirementKeys::Register("complete_achievement", {RequirementArgument::Name, [](const RequirementInput& in) {
                                                           return in.argument == "DWELLORY";
                                                       }});
    // Collects the room index of each decor_bought check. The first one is 3, so checking rooms 0
    // and 1 did not ask this key.
    std::vector<int> rooms;
    RequirementKeys::Register("decor_bought", {RequirementArgument::ThreeWords, [&](const RequirementInput& in) {
                                                   rooms.push_back(in.roomIdx);
                                                   return true;
                                               }});
    EXPECT_TRUE(Utilities::IsRoomUnlocked(0)) << "the living room has no requirement";
    EXPECT_TRUE(Utilities::IsRoomUnlocked(1));
    EXPECT_TRUE(Utilities::IsRoomUnlocked(3));
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.front(), 3) << "evaluated with the room being checked";
    // Index 4 is past the last room and throws instead of reading as locked.
    EXPECT_THROW(Utilities::IsRoomUnlocked(4), std::out_of_range);
}

TEST_F(RequirementText, ProgressTextsComeFromTheKeys) {
    // The check function is left empty, since asking for progress uses only the third member. For
    // ">= 10" the value is 10, which gives "3/10".
    RequirementKeys::Register("logos", {RequirementArgument::Comparison, {}, [](const RequirementInput& in) {
                                            return "3/" + std::to_string(in.value);
                                        }});
    // The dash means there is no progress to show. The quest and cat texts get it although neither
    // key is registered here.
    EXPECT_EQ(Utilities::GetRequirementProgress("ALWAYS_LOCKED"), "-");
    EXPECT_EQ(Utilities::GetRequirementProgress("quest_completed:3"), "-");
    EXPECT_EQ(Utilities::GetRequirementProgress("cat_owned:3"), "-");
    EXPECT_EQ(Utilities::GetRequirementProgress("logos:>= 10"), "3/10");
    try {
        // The level key has a check but no progress function, and that is an error rather than a
        // dash.
        Utilities::GetRequirementProgress("level:>= 3");
        ADD_FAILURE() << "a key without progress";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Requirement type not found for requirement progress. Type: level");
    }
}

TEST_F(RequirementText, ADialogueIdPastTheRecordIsNotShownAndWarnsOnce) {
    // Ten entries cover ids 0 to 9, so 9 is the last one found and 13 is past the end.
    SaveManager::playerData()->dialogueShowed = std::vector<bool>(10, true);
    RequirementKeys::Register("dialogue_shown", {RequirementArgument::Number, [](const RequirementInput& in) {
                                                     return Utilities::IsDialogueShownInRecord(in.value);
                                                 }});
    EXPECT_TRUE(Utilities::CheckRequirements(0, "dialogue_shown:9"));
    // Opened before the first check of id 13, so it sees both. The two spellings name the same id,
    // which is why a single warning is expected.
    engine::LogCapture capture;
    EXPECT_FALSE(Utilities::CheckRequirements(0, "dialogue_shown:= 13"));
    EXPECT_FALSE(Utilities::CheckRequirements(0, "dialogue_shown:13"));
    EXPECT_EQ(capture.Count("Dialogue event 13 is not in the record"), 1);
    EXPECT_FALSE(Utilities::IsDialogueShownInRecord(-1));
}

TEST_F(RequirementText, RoomWordsAndDecorCategoriesResolve) {
    EXPECT_EQ(RequirementKeys::ParseRoom("front_porch"), 1);
    EXPECT_EQ(RequirementKeys::ParseRoom("READING_ROOM"), 3);
    // Failures differ by kind: an unknown room word is an invalid argument, an unknown category is
    // out of range, and the decor names of a room that does not exist are simply an empty list.
    EXPECT_THROW(RequirementKeys::ParseRoom("attic"), std::invalid_argument);
    EXPECT_EQ(Utilities::GetDecorCategoryIndex(0, "WALLPAPER"), 1);
    EXPECT_THROW(Utilities::GetDecorCategoryIndex(0, "piano"), std::out_of_range);
    EXPECT_TRUE(Utilities::GetDecorNames(9).empty());
}

}  // namespace
