// The decor keys of the requirement language, their progress texts, and the
// decor reward paying out through the catalogue.
#include <gtest/gtest.h>

#include "DecorFixture.h"

#include <stdexcept>

#include "core/save/SaveManager.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "decor/DecorManager.h"
#include "decor/DecorRequirements.h"
#include "engine/core/Log.h"

namespace {

using DecorRequirementsTest = DecorFixture;

// Build takes room, category and variant, and only buys. Use takes category and variant and puts
// the piece in use in the current room, so the two kinds of key can disagree about the same piece.
TEST_F(DecorRequirementsTest, KeysAnswerFromTheMasks) {
    manager.Build(0, 0, 0);  // living room floor
    manager.Build(2, 0, 1);  // fireplace room window, variant 1
    manager.Build(0, 1, 2);
    manager.Use(1, 2);
    struct Case {
        int room;
        const char* text;
        bool passes;
    };
    // The room in each row is the one the question is asked from. A name before # asks about
    // another room, so room 0 can see the window bought in the fireplace room. The totals stay
    // with the asking room: room 0 has two purchases, so ">= 2" passes and ">= 3" fails although a
    // third was made in room 2. Category names match in either case.
    for (const Case& c : {Case{0, "decor_bought:FLOOR >= 1", true}, Case{0, "decor_bought:WALLPAPER >= 1", true},
                          Case{0, "decor_bought:WINDOW >= 1", false},
                          Case{0, "decor_bought:FIREPLACE#WINDOW >= 1", true},
                          Case{2, "decor_bought:window = 1", true}, Case{3, "decor_bought:ARMCHAIRS >= 1", false},
                          Case{0, "total_decor_bought:>= 2", true}, Case{0, "total_decor_bought:>= 3", false},
                          Case{0, "total_decor_crafted:= 0", true}, Case{0, "total_decor_built:= 0", true},
                          Case{0, "decor_use:WALLPAPER = 2", true}, Case{0, "decor_use:FLOOR = 0", true},
                          Case{2, "decor_use:WINDOW = 1", false},  // bought, not in use
                          Case{0, "decor_not_owned:fireplace window 1", false},
                          Case{0, "decor_not_owned:fireplace window 2", true},
                          Case{0, "decor_not_owned:living_room floor x", false},  // a non-number reads 0
                          Case{0, "decor_category_unlocked:floor", true},
                          Case{0, "decor_category_unlocked:clock", false}, Case{1, "force_decor:front_porch", true},
                          Case{0, "force_decor:front_porch", false}}) {
        // Names the failing row, as every row shares the one check below.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utilities::CheckRequirements(c.room, std::string_view(c.text)), c.passes);
    }
}

// No room is passed here, so the answer comes from the current room, where both purchases were
// made. The text is the count so far over the count wanted: two purchases against ">= 5" read
// "2/5".
TEST_F(DecorRequirementsTest, ProgressTextsCountTheCurrentRoom) {
    manager.Build(0, 0, 0);
    manager.Build(0, 2, 1);
    EXPECT_EQ(Utilities::GetRequirementProgress("total_decor_bought:>= 5"), "2/5");
    EXPECT_EQ(Utilities::GetRequirementProgress("decor_bought:WINDOW >= 1"), "1/1");
    EXPECT_EQ(Utilities::GetRequirementProgress("decor_bought:CLOCK >= 1"), "0/1");
}

TEST_F(DecorRequirementsTest, ACategoryTheRoomLacksIsAContentError) {
    // Each text names a category that its room does not have, whether that is the asking room, one
    // named before # or one spelled out. The check throws instead of answering false, so a
    // misspelt key cannot pass for a requirement not yet met.
    for (const char* text : {"decor_bought:PIANO >= 1", "decor_bought:FIREPLACE#DOORMAT >= 1",
                             "decor_not_owned:living_room piano 0", "decor_category_unlocked:piano"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(Utilities::CheckRequirements(0, std::string_view(text)));
    }
}

TEST_F(DecorRequirementsTest, ADecorRewardBuysWithoutPuttingInUse) {
    // The reward text gives room, category and variant by name and number; here they come to room
    // 3, category 11, variant 2.
    const std::vector<RegularData> rewards =
        Utilities::ParseRegular("decor reading_room clock 2", ParseRegularFormat::Normal);
    ASSERT_EQ(rewards.size(), 1u);
    const RewardHandler* handler = RewardGrants::Find(RegularType::Decor);
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->grant(rewards[0], false));
    // The purchases of a category are a bit mask with one bit per variant, so variant 2 alone
    // gives 1 << 2 = 4.
    EXPECT_EQ(bought(3, 11), 4);
    // The level tells what is in use, and a reward leaves it at 0.
    EXPECT_EQ(level(3, 11), 0);
    EXPECT_EQ(handler->owned(rewards[0]), 1);
    RegularData outside = rewards[0];
    // The parsed name holds the three numbers as text. Variant 7 is out of range, so the grant
    // must report false and leave the mask at 4.
    outside.name = "3 11 7";
    EXPECT_FALSE(handler->grant(outside, false));
    EXPECT_EQ(bought(3, 11), 4);
}

}  // namespace
