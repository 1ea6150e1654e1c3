#include "core/save/ContentCounts.h"

#include "content/generated/DecorData.h"
#include "core/RoomID.h"
#include "core/save/DecorCatalogue.h"

// The figures of the current content. Each function is the one place to
// point at the real table once it is built.

int ContentCounts::SceneRows() { return 16; }
int ContentCounts::AchievementRows() { return 9; }
int ContentCounts::HintToolRows() { return 3; }
int ContentCounts::DialogueEventRows() { return 10; }
int ContentCounts::CraftRows() { return 81; }
int ContentCounts::ItemRows() { return 46; }

int ContentCounts::BluePrintIdCount() { return 5; }
int ContentCounts::AdsTargetCount() { return 17; }
int ContentCounts::RoomIdCount() { return RoomIDCount; }
int ContentCounts::AmuletIdCount() { return 3; }
int ContentCounts::DialogueIdCount() { return 9; }
int ContentCounts::TotalCooldownIds() { return 22; }
int ContentCounts::HOSceneNameCount() { return 16; }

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
