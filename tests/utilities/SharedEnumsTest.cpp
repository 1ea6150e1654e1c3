// The shared enumerations agree with the tables whose values they name, and
// the record's list sizes follow the tables.
#include <string>
#include <gtest/gtest.h>

#include "content/generated/AchievementData.h"
#include "content/generated/CharacterData.h"
#include "content/generated/DecorData.h"
#include "content/generated/DialogueEventData.h"
#include "content/generated/ItemCollection.h"
#include "core/CharacterID.h"
#include "core/DialogueID.h"
#include "core/ItemRarityID.h"
#include "core/save/ContentCounts.h"
#include "core/utilities/Utilities.h"

namespace {

template <class T>
bool IsMember(int value) {
    for (const EnumName<T>& entry : EnumMemberNames(T{}))
        if (static_cast<int>(entry.value) == value) return true;
    return false;
}

TEST(SharedEnums, NameWhatTheTablesHold) {
    for (const CharacterDataRow& row : CharacterData::Instance().Rows)
        EXPECT_TRUE(IsMember<CharacterID>(row.ID_)) << row.Name_;
    for (const ItemCollectionRow& row : ItemCollection::Instance().Rows)
        EXPECT_TRUE(IsMember<ItemRarityID>(row.Rarity_)) << row.Name_;
    const auto& events = DialogueEventData::Instance().Rows;
    ASSERT_GE(events.size(), kDialogueIDNames.size());
    for (const EnumName<DialogueID>& entry : kDialogueIDNames) {
        const auto& row = events[size_t(entry.value)];
        EXPECT_EQ(row.Id_, int(entry.value));
        // The table writes one event "Match_3_Tutorial" where the member is
        // Match3_Tutorial; the names agree but for the underscores.
        auto plain = [](std::string text) { return std::erase(text, '_'), text; };
        EXPECT_EQ(plain(row.Events_), plain(std::string(entry.name)));
    }
    EXPECT_EQ(Utilities::ParseEnum<CharacterID>("foodcritic"), CharacterID::FoodCritic);
    EXPECT_EQ(Utilities::GetEnumEntries<CharacterID>(), 27);
}

TEST(SharedEnums, RecordListSizesFollowTheTables) {
    EXPECT_EQ(ContentCounts::AchievementRows(), int(AchievementData::Instance().Rows.size()));
    EXPECT_EQ(ContentCounts::DialogueEventRows(), int(DialogueEventData::Instance().Rows.size()));
    EXPECT_EQ(ContentCounts::DialogueIdCount(), 9);
    EXPECT_EQ(ContentCounts::DecorRows().size(), DecorData::Instance().Rows.size());
    // The catalogue's shape as the decor scene draws it: four rooms of
    // three variants per category.
    const int categories[] = {19, 18, 13, 14};
    for (int room = 0; room < 4; ++room) {
        EXPECT_EQ(ContentCounts::DecorCategoryNameCount(room), categories[room]) << room;
        EXPECT_EQ(ContentCounts::DecorOptionsCount(room, 0), 3) << room;
    }
    EXPECT_EQ(ContentCounts::DecorCategoryNameCount(9), 0);
}

}  // namespace
