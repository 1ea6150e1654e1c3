#pragma once
// Sprite sizes of the item lists' entries, from the art table that is
// written with the lists ("HiddenObjectScene/ItemSizes.tsv": list, entry, width,
// height in pixels). Until the scene sprites exist this is what places and
// sizes each object.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "hidden_object/rules/HOSceneDescription.h"

class HOItemSizes {
public:
    static constexpr const char* kPath = "HiddenObjectScene/ItemSizes.tsv";

    // Rows that do not read are skipped with a log line.
    static HOItemSizes Parse(std::string_view text);
    static std::optional<HOItemSizes> Load(std::string_view path = kPath);

    // Sizes of one list ("HO3_data_A", "Decor_data"); the lookup holds a copy.
    HOSpriteSizeLookup ForList(std::string_view listName) const;
    std::size_t ListCount() const { return lists.size(); }

private:
    std::map<std::string, std::map<std::string, engine::Vector2, std::less<>>, std::less<>> lists;
};
