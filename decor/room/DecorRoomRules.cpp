/*
 * Turns a room's state into names without drawing or keeping anything: a look chosen from the
 * variant entry is joined with a part name to make the key looked up in the room's sprite map.
 */
#include "decor/room/DecorRoomRules.h"

#include "decor/room/DecorLayout.h"

DecorLook ChooseDecorLook(int entry, bool hasDefault) {
    if (entry >= 0) return {DecorLookKind::Variant, entry};
    // A Hidden look has no drawing, so it must not reach DecorSpriteName, which would make
    // "sofa_-1" of it.
    return {hasDefault ? DecorLookKind::Default : DecorLookKind::Hidden, -1};
}

std::vector<std::string> DecorPartNames(const std::string& categoryName, const DecorItem& item) {
    const int parts = item.PartCount();
    std::vector<std::string> names;
    // The count is tested first, so front() is not read for an item with fewer than two parts.
    const bool numbered = parts >= 2 && !item.decorItemProperty.front().same_sprite;
    for (int k = 0; k < parts; ++k) names.push_back(numbered ? categoryName + "_" + std::to_string(k + 1) : categoryName);
    return names;
}

std::string DecorSpriteName(const std::string& partName, const DecorLook& look) {
    if (look.kind == DecorLookKind::Default) return partName + "_default";
    return partName + "_" + std::to_string(look.variant);
}

std::vector<std::string> HiddenLivingRoomPieces(int room, bool firstDecorTutorialShown,
                                                const std::function<int(int category)>& boughtCount) {
    std::vector<std::string> hidden;
    if (room != 0 || !firstDecorTutorialShown) return hidden;
    const std::pair<const char*, int> pieces[] = {{"table", 4}, {"flower", 6}, {"sofa", 8}, {"standing_lamp", 12}};
    for (const auto& [name, category] : pieces)
        if (boughtCount(category) == 0) hidden.push_back(name);
    return hidden;
}
