#pragma once
// The pictures of a hidden-object scene. An entry's sprite is named with the
// whole entry name ("mantel clock,nm"), which has blanks and flags, so the
// sprites of a list are defined in code when its scene is built: the item's
// emoji (resources/Art/HiddenObject-items.txt, blanks written as "_") at the
// size the list's art table gives, shadows as its silhouette.
#include <string>
#include <string_view>

#include "hidden_object/rules/HOItemList.h"
#include "hidden_object/rules/HOSceneDescription.h"

namespace HOArt {

// Sizes of one list ("HO3_data_A", "Decor_data"); the table is read once.
HOSpriteSizeLookup SizesFor(std::string_view listName);
// The emoji name an entry is drawn with: the search name of coins and
// multi-instance objects, else the base name, blanks as "_".
std::string ItemArtName(const HOEntryName& entry);
// Defines a sprite for every entry of the list that has art and a size.
// Returns the number defined.
int DefineSceneSprites(const XML_HOItemsData& list, const HOSpriteSizeLookup& sizes);
// "HiddenObjectScene/BG/HO3_BG".
std::string BackgroundName(std::string_view sceneName);

}  // namespace HOArt
