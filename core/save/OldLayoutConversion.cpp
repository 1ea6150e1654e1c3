// Conversion of a record of the previous save layout. Nothing in the game
// calls it yet; the result still needs Init to be completed and installed.
#include <stdexcept>
#include <string>

#include "core/RoomID.h"
#include "core/player/OldPlayerData.h"
#include "core/DialogueID.h"
#include "core/save/ContentCounts.h"
#include "core/save/RecordJsonReader.h"
#include "core/save/SaveManager.h"

// Turns the JSON text of an old save into a PlayerData of the current layout. The specialisation
// and field list below let the generic record reader fill an OldPlayerData, and
// ReadFromOldPlayerData then maps its fields group by group. The flat decor lists become per-room
// lists through ConvertCategory, which appends, so the rooms need their empty lists first and
// categories must arrive in catalogue order. Damaged text, a member of the wrong kind or a decor
// list that is too short throws before a record is returned.
template <>
struct IsRecordType<OldPlayerData> : std::true_type {};

// The specialisation above admits the type to the generic reader; this overload supplies its
// members. The reader needs both.
template <class R, class V> requires RecordOf<R, OldPlayerData>
void VisitFields(R& r, V&& v) {
    v("name", r.name);
    v("scoreArcade", r.scoreArcade);
    v("totalHint", r.totalHint);
    v("boughtFrontPorch", r.boughtFrontPorch);
    v("boughtFirePlace", r.boughtFirePlace);
    v("clearWebEvent", r.clearWebEvent);
    v("coinTut", r.coinTut);
    v("currentLevelArcade", r.currentLevelArcade);
    v("match3Level", r.match3Level);
    v("match3TutorStep", r.match3TutorStep);
    v("completedFrontPorchEvent", r.completedFrontPorchEvent);
    v("completedFireplaceEvent", r.completedFireplaceEvent);
    v("achievementCounter", r.achievementCounter);
    v("logoFound", r.logoFound);
    v("decorItemUnlocked", r.decorItemUnlocked);
    v("decorItemUnlocked2", r.decorItemUnlocked2);
    v("decorItemUnlocked3", r.decorItemUnlocked3);
    v("decorItemUnlocked4", r.decorItemUnlocked4);
    v("decorItemBought", r.decorItemBought);
    v("decorItemBought2", r.decorItemBought2);
    v("decorItemBought3", r.decorItemBought3);
    v("decorItemBought4", r.decorItemBought4);
    v("decorItemCurrentIdx", r.decorItemCurrentIdx);
    v("decorItemCurrentIdx2", r.decorItemCurrentIdx2);
    v("decorItemCurrentIdx3", r.decorItemCurrentIdx3);
    v("decorItemCurrentIdx4", r.decorItemCurrentIdx4);
}

namespace {

template <class T>
T At(const RecordList<T>& list, size_t i, const char* name) {
    // An absent list and a short one fail alike, so no category is converted from an invented
    // default.
    if (!list || i >= list->size())
        throw std::runtime_error(std::string("old save: ") + name + " is shorter than the decor catalogue");
    return (*list)[i];
}

// One category of room m from the old unlocked flag, bought flag and index.
void ConvertCategory(PlayerData& r, int room, int category, bool unlocked, bool bought, int index) {
    int32_t allVariants = 0;
    // Sets one bit per option: three options give 1 | 2 | 4 = 7.
    for (int v = 0; v < ContentCounts::DecorOptionsCount(room, category); ++v) allVariants |= 1 << v;
    // The old index counts from 1, so a bought item at index 2 becomes mask 1 << 1 = 2 and level
    // 1. Index 0 must be caught here, or the shift below would be by -1. Level 0 stands for index
    // 1 as well as for nothing in use; the bought mask tells them apart.
    const bool inUse = bought && index > 0;
    (*r.decorCategoryUnlocked)[size_t(room)].push_back(unlocked);
    (*r.decorItemUnlocked)[size_t(room)].push_back(unlocked ? allVariants : 0);
    (*r.decorItemBought)[size_t(room)].push_back(inUse ? 1 << (index - 1) : 0);
    (*r.decorItemLevel)[size_t(room)].push_back(inUse ? index - 1 : 0);
}

// For rooms whose categories sit in a single set of old lists, so category j reads position j in
// all three.
void ConvertRoom(PlayerData& r, int room, const RecordList<bool>& u,
                 const RecordList<bool>& b, const RecordList<int32_t>& k) {
    for (int j = 0; j < ContentCounts::DecorCategoryNameCount(room); ++j)
        ConvertCategory(r, room, j, At(u, size_t(j), "decorItemUnlocked"), At(b, size_t(j), "decorItemBought"),
                        At(k, size_t(j), "decorItemCurrentIdx"));
}

}  // namespace

std::unique_ptr<PlayerData> SaveManager::ReadFromOldPlayerData(std::string_view oldData) {
    OldPlayerData old;
    // The text "null" throws here, because the reader accepts only an object; PlayerDataFromJson
    // returns a null pointer for it instead.
    recordjson::Read(nlohmann::json::parse(oldData.begin(), oldData.end()), old);

    auto r = std::make_unique<PlayerData>();
    r->playerName = old.name;
    r->totalCoins = old.scoreArcade;
    r->nameChangeOffered = old.name && !old.name->empty();

    const int rooms = ContentCounts::RoomIdCount();
    // Gives each room an empty inner list, which ConvertCategory indexes by room. Rooms not
    // converted below keep theirs empty.
    r->decorItemBought.emplace(size_t(rooms));
    r->decorItemLevel.emplace(size_t(rooms));
    r->decorItemUnlocked.emplace(size_t(rooms));
    r->decorCategoryUnlocked.emplace(size_t(rooms));

    const int living = int(RoomID::LivingRoom);
    // Living room categories are spread over two sets of old lists, and the length of the first
    // unlocked list sets the split for the bought and index lists too. With 5 entries, category 7
    // reads position 7 - 5 = 2 of the second set. An absent first list puts the split at 0.
    const size_t firstSet = old.decorItemUnlocked ? old.decorItemUnlocked->size() : 0;
    for (int i = 0; i < ContentCounts::DecorCategoryNameCount(living); ++i) {
        const size_t at = size_t(i) < firstSet ? size_t(i) : size_t(i) - firstSet;
        const bool second = size_t(i) >= firstSet;
        ConvertCategory(*r, living, i,
                        At(second ? old.decorItemUnlocked2 : old.decorItemUnlocked, at, "decorItemUnlocked"),
                        At(second ? old.decorItemBought2 : old.decorItemBought, at, "decorItemBought"),
                        At(second ? old.decorItemCurrentIdx2 : old.decorItemCurrentIdx, at, "decorItemCurrentIdx"));
    }
    ConvertRoom(*r, int(RoomID::FrontPorch), old.decorItemUnlocked3, old.decorItemBought3,
                old.decorItemCurrentIdx3);
    ConvertRoom(*r, int(RoomID::Fireplace), old.decorItemUnlocked4, old.decorItemBought4,
                old.decorItemCurrentIdx4);

    // Slot 0 comes from the old record, slots 1 and 2 get fixed amounts and the others stay 0. The
    // writes need at least three amulet ids.
    r->currentAmulet = std::vector<int32_t>(size_t(ContentCounts::AmuletIdCount()), 0);
    (*r->currentAmulet)[0] = old.totalHint;
    (*r->currentAmulet)[1] = 5;
    (*r->currentAmulet)[2] = 3;

    r->roomUnlocked = std::vector<bool>(size_t(rooms), false);
    r->roomBought = std::vector<bool>(size_t(rooms), false);
    // The old record has only bought flags, so each one fills both lists. Both optionals must hold
    // a list before their addresses are taken.
    for (auto* list : {&*r->roomUnlocked, &*r->roomBought}) {
        (*list)[0] = true;
        (*list)[1] = old.boughtFrontPorch;
        (*list)[2] = old.boughtFirePlace;
    }
    r->logoFound = old.logoFound;
    r->achievementCounter = old.achievementCounter;

    std::vector<bool> shown(size_t(ContentCounts::DialogueIdCount()), false);
    shown[size_t(DialogueID::Cobweb_Cleaning)] = old.clearWebEvent;
    // Both levels start at 0 unless clearWebEvent is set; the tutorial tests below still use the
    // old level.
    r->currentLevelPlayed = old.clearWebEvent ? old.currentLevelArcade : 0;
    r->currentM3LevelPlayed = old.clearWebEvent ? old.match3Level : 0;
    shown[size_t(DialogueID::First_Time_Collect_Loose_Coin)] = old.coinTut;
    // Old level 2 marks only the first tutorial as shown, level 3 marks both.
    if (old.currentLevelArcade > 1) shown[size_t(DialogueID::HOG_Tutorial_1)] = true;
    if (old.currentLevelArcade > 2) shown[size_t(DialogueID::HOG_Tutorial_2)] = true;
    // An absent or empty first bought list throws here instead of counting as not bought.
    if (At(old.decorItemBought, 0, "decorItemBought")) shown[size_t(DialogueID::Decor_Tutorial_1)] = true;
    if (old.match3TutorStep > 8) shown[size_t(DialogueID::Match3_Tutorial)] = true;
    if (old.completedFrontPorchEvent) shown[size_t(DialogueID::First_Room_All_Decor_Bought)] = true;
    shown[size_t(DialogueID::Unlock_FrontPorch_Tutorial)] = old.completedFrontPorchEvent;
    shown[size_t(DialogueID::Unlock_Fireplace_Tutorial)] = old.completedFireplaceEvent;
    r->dialogueShowed = std::move(shown);
    return r;
}
