#include "core/save/ContentCounts.h"

#include <algorithm>

#include "content/generated/AchievementData.h"
#include "content/generated/BoosterData.h"
#include "content/generated/Craft.h"
#include "content/generated/DecorData.h"
#include "content/generated/DialogueEventData.h"
#include "content/generated/ItemCollection.h"
#include "content/generated/SceneInfo.h"
#include "core/DialogueID.h"
#include "core/RoomID.h"
#include "core/save/DecorCatalogue.h"
#include "core/utilities/RegularData.h"

// The sizes come from the tables and enumerations themselves, so a row
// added to a sheet grows the record's lists with it. The figures that stay
// written here belong to enumerations that live above the save code.

int ContentCounts::SceneRows() { return int(SceneInfo::Instance().Rows.size()); }
int ContentCounts::AchievementRows() { return int(AchievementData::Instance().Rows.size()); }
int ContentCounts::HintToolRows() { return int(BoosterData::Instance().Rows.size()); }
int ContentCounts::DialogueEventRows() { return int(DialogueEventData::Instance().Rows.size()); }
int ContentCounts::CraftRows() { return int(Craft::Instance().Rows.size()); }
int ContentCounts::ItemRows() { return int(ItemCollection::Instance().Rows.size()); }

int ContentCounts::BluePrintIdCount() { return int(kBluePrintIdNames.size()); }
int ContentCounts::AdsTargetCount() { return 17; }  // AdsTarget, with the ad gate
int ContentCounts::RoomIdCount() { return RoomIDCount; }
int ContentCounts::AmuletIdCount() { return int(kAmuletIDNames.size()); }
int ContentCounts::DialogueIdCount() { return int(kDialogueIDNames.size()); }
int ContentCounts::TotalCooldownIds() { return 22; }  // CooldownID, with the economy
int ContentCounts::HOSceneNameCount() { return 16; }  // the hidden-object scene names, with the round

const std::vector<ContentCounts::DecorRow>& ContentCounts::DecorRows() {
    static const std::vector<DecorRow> rows = [] {
        std::vector<DecorRow> r;
        for (const DecorDataRow& row : DecorData::Instance().Rows)
            if (!row.Currency_.empty()) r.push_back({row.RoomIdx_, row.CategoryIdx_, !row.Requirements_.empty()});
        return r;
    }();
    return rows;
}

int ContentCounts::DecorCategoryNameCount(int room) { return DecorCatalogue::Shipped().CategoryCount(room); }

int ContentCounts::DecorOptionsCount(int room, int category) {
    return static_cast<int>(DecorCatalogue::Shipped().Variants(room, category).size());
}
