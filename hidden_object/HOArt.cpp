/*
 * Defines the sprites of a hidden-object list before they are drawn. DefineSceneSprites parses
 * each entry name, takes the picture from ItemArtName's definition and the size from the lookup
 * that SizesFor returns, and stores the result under the full entry name.
 */
#include "hidden_object/HOArt.h"

#include <algorithm>
#include <optional>

#include "engine/art/SpriteProvider.h"
#include "engine/core/Log.h"
#include "hidden_object/rules/HOItemSizes.h"

namespace HOArt {

HOSpriteSizeLookup SizesFor(std::string_view listName) {
    // The result of the first load is kept even if it failed; later calls then log the error again
    // and get a lookup that finds no size.
    static const std::optional<HOItemSizes> table = HOItemSizes::Load();
    if (!table) {
        engine::Log::Error("[HOArt] No art table " + std::string(HOItemSizes::kPath));
        return [](std::string_view) -> std::optional<engine::Vector2> { return std::nullopt; };
    }
    return table->ForList(listName);
}

std::string ItemArtName(const HOEntryName& entry) {
    std::string name = entry.kind == HOEntryKind::Coin || entry.flagText.find("nm,mul") != std::string::npos
                           ? entry.searchName
                           : entry.baseName;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

int DefineSceneSprites(const XML_HOItemsData& list, const HOSpriteSizeLookup& sizes) {
    engine::SpriteProvider& provider = engine::SpriteProvider::Instance();
    int defined = 0;
    for (const auto& item : list.item) {
        std::optional<HOEntryName> entry = ParseEntryName(item.name);
        // Names that do not parse and shading zones get no sprite.
        if (!entry || entry->kind == HOEntryKind::ShadingZone) continue;
        std::optional<engine::Vector2> size = sizes(item.name);
        const engine::SpriteDef* art = provider.Definition(ItemArtName(*entry));
        if (!size || !art) continue;
        // Works on a copy, so the shared art keeps its own size and can serve several entries.
        engine::SpriteDef def = *art;
        def.name = item.name;
        // Fractions are cut off: a width of 47.9 becomes 47.
        def.width = int(size->x);
        def.height = int(size->y);
        if (entry->kind == HOEntryKind::Shadow) def.params["silhouette"] = "#00000070";
        // An identical definition is counted but not defined again, so building the same scene
        // twice returns the same number.
        if (const engine::SpriteDef* old = provider.Definition(def.name); old && *old == def) {
            ++defined;
            continue;
        }
        provider.Define(std::move(def));
        ++defined;
    }
    return defined;
}

std::string BackgroundName(std::string_view sceneName) {
    return "HiddenObjectScene/BG/" + std::string(sceneName) + "_BG";
}

}  // namespace HOArt
