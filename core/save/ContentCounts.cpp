#include "core/save/ContentCounts.h"

#include "core/RoomID.h"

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

namespace {
// Categories per room; every category has three variants and each room's
// first unlock group (categories 0 to 2) has no requirements.
constexpr int CategoriesPerRoom[] = {19, 18, 13, 14};
constexpr int VariantsPerCategory = 3;
constexpr int FirstGroupSize = 3;
}  // namespace

const std::vector<ContentCounts::DecorRow>& ContentCounts::DecorRows() {
    static const std::vector<DecorRow> rows = [] {
        std::vector<DecorRow> r;
        for (int room = 0; room < int(std::size(CategoriesPerRoom)); ++room)
            for (int category = 0; category < CategoriesPerRoom[room]; ++category)
                for (int variant = 0; variant < VariantsPerCategory; ++variant)
                    r.push_back({room, category, category >= FirstGroupSize});
        return r;
    }();
    return rows;
}

int ContentCounts::DecorCategoryNameCount(int room) {
    return room >= 0 && room < int(std::size(CategoriesPerRoom)) ? CategoriesPerRoom[room] : 0;
}

int ContentCounts::DecorOptionsCount(int, int) { return VariantsPerCategory; }
