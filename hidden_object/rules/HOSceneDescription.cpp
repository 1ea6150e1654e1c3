/*
 * Turns an item list into a scene held as plain data, then decides what shows and what the round
 * lists. Each entry is parsed, sized and stored as an object or a shading zone, with requests and
 * pairs pointing back into the object list by index. Those indices hold because objects are only
 * ever appended. Passes for coins, logo, MemoryFlash picture, shadows and listing then change the
 * built objects, and their order matters. The round switches must be set before the build starts.
 */
#include "hidden_object/rules/HOSceneDescription.h"

#include <algorithm>
#include <set>

#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HOListing.h"
#include "hidden_object/rules/HORoundOptions.h"

// Pixel y runs downwards and world y upwards, so y is flipped, and half the sprite's size moves
// the corner to the centre. A 100 by 50 sprite at (0, 0) has w = 0.5 and h = 0.25, which gives
// (-5.12 + 0.5, 6 - 3.25) = (-4.62, 2.75).
engine::Vector2 HOSceneGeometry::PositionFromPixels(float locX, float locY, engine::Vector2 sizeInPixels) {
    float w = sizeInPixels.x / kPixelsPerUnit / 2;
    float h = sizeInPixels.y / kPixelsPerUnit / 2;
    return {locX / kPixelsPerUnit - kHalfWidth + w, 2 * kHalfHeight - (locY / kPixelsPerUnit + kHalfHeight + h)};
}

// Each side is judged by itself and the growth is added, not clamped to the limit: 0.3 by 1.0 with
// a growth of 0.15 becomes 0.45 by 1.0. A side of exactly 0.4 stays as it is.
engine::Vector2 HOSceneGeometry::GrowHitBox(engine::Vector2 size, float growth) {
    if (size.x < kSmallSide) size.x += growth;
    if (size.y < kSmallSide) size.y += growth;
    return size;
}

// The pointer leads into the requests map, so it must not outlive the scene or be kept across a
// copy of it. Null means that no searchable entry had this name.
const HOObjectRequestInfo* HOSceneDescription::Request(std::string_view searchName) const {
    auto it = requests.find(searchName);
    return it == requests.end() ? nullptr : &it->second;
}

int HOSceneDescription::InstanceCount(std::string_view searchName) const {
    const HOObjectRequestInfo* request = Request(searchName);
    return request ? static_cast<int>(request->items.size()) : 0;
}

int HOSceneDescription::VisibleCount(std::string_view searchName) const {
    const HOObjectRequestInfo* request = Request(searchName);
    if (!request) return 0;
    int count = 0;
    for (int i : request->items) count += objects[static_cast<std::size_t>(i)].visible ? 1 : 0;
    return count;
}

namespace {

// The position in the list becomes the sorting order and can differ from the object's index, since
// skipped entries and shading zones add no object.
void BuildEntry(HOSceneDescription& scene, std::set<std::string, std::less<>>& normalNames,
                const XML_HOItemsData::ItemData& item, const HOSpriteSizeLookup& sizes, int position) {
    std::string error;
    std::optional<HOEntryName> entry = ParseEntryName(item.name, &error);
    if (!entry) {
        engine::Log::Error("[HOSceneBuilder] skipped entry " + std::to_string(position) + ": " + error);
        ++scene.skippedEntries;
        return;
    }
    // Without a lookup function no entry has a size, so all of them end up skipped.
    std::optional<engine::Vector2> pixels = sizes ? sizes(entry->entryName) : std::nullopt;
    if (!pixels) {
        engine::Log::Error("[HOSceneBuilder] skipped entry " + std::to_string(position) + ": no sprite \"" +
                           entry->entryName + "\"");
        ++scene.skippedEntries;
        return;
    }
    HOSceneObject object;
    object.name = entry->entryName;
    object.entryName = entry->entryName;
    object.kind = entry->kind;
    object.type = TypeOfKind(entry->kind);
    object.position = HOSceneGeometry::PositionFromPixels(item.locX, item.locY, *pixels);
    object.size = *pixels / HOSceneGeometry::kPixelsPerUnit;
    object.sortingOrder = position;

    // The kinds handled in this switch return early: they get no request, so they can be neither
    // counted by name nor listed.
    switch (entry->kind) {
        case HOEntryKind::Background:
        case HOEntryKind::BackgroundNotTouchable:
            scene.objects.push_back(std::move(object));
            return;
        case HOEntryKind::ShadingZone: {
            engine::Vector2 corner = object.position - object.size / 2;
            scene.shadingZones.push_back({engine::Rect(corner.x, corner.y, object.size.x, object.size.y), entry->shade});
            return;
        }
        case HOEntryKind::Shadow: {
            object.itemName = entry->searchName;
            object.pairName = entry->baseName;
            int index = static_cast<int>(scene.objects.size());
            scene.objects.push_back(std::move(object));
            // The object and its shadow may come in either order, and whichever comes second makes
            // the link. If the shadow is stored first at index 3, the pair is (-1, 3), and an
            // object then stored at index 7 makes it (7, 3) and takes 3 as its shadow.
            auto& pair = scene.pairs.try_emplace(entry->baseName, -1, -1).first->second;
            pair.second = index;
            if (pair.first >= 0) scene.objects[static_cast<std::size_t>(pair.first)].shadow = index;
            return;
        }
        case HOEntryKind::Animation:
            object.itemName = entry->searchName;
            scene.objects.push_back(std::move(object));
            return;
        default:
            break;
    }

    // The index is noted before the object is stored, so nothing may be appended to the objects
    // between here and the push_back at the end.
    int index = static_cast<int>(scene.objects.size());
    HOObjectRequestInfo& request = scene.requests[entry->searchName];
    request.items.push_back(index);
    object.itemName = entry->searchName;
    object.pairName = entry->baseName;
    auto& pair = scene.pairs.try_emplace(entry->baseName, -1, -1).first->second;
    pair.first = index;
    if (pair.second >= 0) object.shadow = pair.second;

    engine::Vector2 pickupBox = HOSceneGeometry::GrowHitBox(object.size, HOSceneGeometry::kPickupGrowth);
    switch (entry->kind) {
        case HOEntryKind::Coin:
            request.type = HOObjectType::Coin;
            // With coins on, all of them start visible with a hit box, and ShowCoins hides the
            // surplus afterwards.
            if (HORoundOptions::numberOfCoinsShowed < 1) object.visible = false;
            else object.hitBox = pickupBox;
            break;
        case HOEntryKind::Logo:
        case HOEntryKind::Cookies:
        case HOEntryKind::Freeze:
        case HOEntryKind::Event:
            request.type = TypeOfKind(entry->kind);
            // These start hidden but already carry their hit box, so ShowLogo has only the visible
            // flag to set.
            object.visible = false;
            object.hitBox = pickupBox;
            break;
        case HOEntryKind::Normal:
            // A name enters itemNormal at its first object only, while the request collects them
            // all: three objects of one name give one searchable name with three indices.
            if (normalNames.insert(entry->searchName).second) scene.itemNormal.push_back(entry->searchName);
            request.type = HOObjectType::Normal;
            object.sticky = entry->sticky;
            object.rotValue = HORoundOptions::mirrorObjects ? entry->rotation : -entry->rotation;
            object.name = entry->searchName;
            if (HORoundOptions::hideAllNormalItems) object.visible = false;
            break;
        default:
            break;
    }
    object.type = request.type;
    scene.objects.push_back(std::move(object));
}

// Hides a random surplus instead of choosing which coins to show. With 5 coins built and 2 to
// show, 3 are hidden; with 2 or fewer built, none is. The positions drawn are places in the
// request's item list, which then lead to object indices.
void ShowCoins(HOSceneDescription& scene, engine::Random& random) {
    auto it = scene.requests.find("coin");
    if (HORoundOptions::numberOfCoinsShowed < 1 || it == scene.requests.end()) return;
    int k = static_cast<int>(it->second.items.size());
    int toHide = k - HORoundOptions::numberOfCoinsShowed;
    if (toHide <= 0) return;
    std::vector<int> positions(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) positions[static_cast<std::size_t>(i)] = i;
    for (int p : Utilities::GetRandomIndex(positions, toHide, nullptr, random))
        scene.objects[static_cast<std::size_t>(it->second.items[static_cast<std::size_t>(p)])].visible = false;
}

void ShowLogo(HOSceneDescription& scene, engine::Random& random) {
    auto it = scene.requests.find("quillmothlogo");
    // The checks stand before the first draw, so a scene that cannot show a logo uses up no random
    // numbers.
    if (!HORoundOptions::showLogos || it == scene.requests.end() || it->second.items.empty()) return;
    if (random.Range(1, 100) > 50) return;
    int pick = random.Range(0, static_cast<int>(it->second.items.size()));
    scene.objects[static_cast<std::size_t>(it->second.items[static_cast<std::size_t>(pick)])].visible = true;
}

// Draws up to eight different names and shows the first object of each. A drawn name leaves
// itemNormal, so the listing that follows cannot pick it: 20 names leave 12 to list from. If the
// names run out early, those already drawn stay in the picture.
void ShowMemoryFlashPicture(HOSceneDescription& scene, engine::Random& random) {
    for (int i = 0; i < 8; ++i) {
        if (scene.itemNormal.empty()) {
            engine::Log::Error("[HOSceneBuilder] content error: a MemoryFlash scene needs 8 searchable names");
            return;
        }
        int pick = random.Range(0, static_cast<int>(scene.itemNormal.size()));
        // This has to be a copy, because the erase below shifts the names that a reference would
        // point at.
        std::string name = scene.itemNormal[static_cast<std::size_t>(pick)];
        const HOObjectRequestInfo* request = scene.Request(name);
        if (request && !request->items.empty()) scene.objects[static_cast<std::size_t>(request->items.front())].visible = true;
        scene.memoryFlashPicture.push_back(name);
        scene.itemNormal.erase(scene.itemNormal.begin() + pick);
    }
}

// Runs after the passes that change visibility, otherwise a hidden coin or normal item would leave
// its shadow behind. Shadows that no object links to keep their own flag.
void SyncShadows(HOSceneDescription& scene) {
    for (HOSceneObject& object : scene.objects)
        if (object.shadow >= 0) scene.objects[static_cast<std::size_t>(object.shadow)].visible = object.visible;
}

}  // namespace

HOSceneDescription HOSceneBuilder::Build(const XML_HOItemsData& list, const HOSpriteSizeLookup& sizes,
                                         const HOSceneBuildInput& input, engine::Random& random) {
    HOSceneDescription scene;
    std::set<std::string, std::less<>> normalNames;
    for (std::size_t i = 0; i < list.item.size(); ++i)
        BuildEntry(scene, normalNames, list.item[i], sizes, static_cast<int>(i));
    ShowCoins(scene, random);
    ShowLogo(scene, random);
    if (input.mode == HOGameMode::MemoryFlash) ShowMemoryFlashPicture(scene, random);
    SyncShadows(scene);
    if (!HORoundOptions::clueSearchMode && !HORoundOptions::puzzleFillMode) SetListedItems(scene, input, random);
    return scene;
}

// Walks the eligible names from a start position, shuffles the result and marks the objects behind
// each chosen name. It works on itemNormal as the earlier passes left it, so positions count only
// the names still in there.
void HOSceneBuilder::SetListedItems(HOSceneDescription& scene, const HOSceneBuildInput& input, engine::Random& random) {
    int count = static_cast<int>(scene.itemNormal.size());
    std::vector<bool> eligible(static_cast<std::size_t>(count));
    int eligibleCount = 0;
    for (int p = 0; p < count; ++p) {
        eligible[static_cast<std::size_t>(p)] =
            HOListing::IsEligible(scene.InstanceCount(scene.itemNormal[static_cast<std::size_t>(p)]), input.mode, input.searchMode);
        eligibleCount += eligible[static_cast<std::size_t>(p)] ? 1 : 0;
    }
    // The max keeps the range from being empty when the scene has no name or a single one.
    int start = input.eventLevel ? random.Range(0, std::max(1, count - 1)) : input.listingStart;
    int listedCount = HORoundOptions::debugMode ? eligibleCount : input.listedCount;

    HOListingWalk walk = HOListing::Walk(eligible, start, listedCount);
    // Kept outside the scene as well because HOUtilities::IncreaseHOPlayedCount saves it as the
    // scene's listing position. It comes from the walk, so neither the shuffle nor the fixed
    // positions below change it.
    HOGameplayManager::lastListedIndex = walk.lastListedIndex;
    scene.lastListedIndex = walk.lastListedIndex;
    std::vector<int> taken = walk.taken;
    Utilities::ShuffleList(taken, random);
    if (HOListing::UsesLevelOneFixedPositions(input.level, count, listedCount)) taken = HOListing::LevelOneFixedPositions();
    scene.listedCount = static_cast<int>(taken.size());

    for (int p : taken) {
        const std::string& name = scene.itemNormal[static_cast<std::size_t>(p)];
        if (const HOObjectRequestInfo* request = scene.Request(name)) {
            for (int i : request->items) {
                HOSceneObject& object = scene.objects[static_cast<std::size_t>(i)];
                object.listed = true;
                // Computed from the sprite's size, not from an earlier hit box, so listing an
                // object again does not make its box grow twice.
                object.hitBox = HOSceneGeometry::GrowHitBox(object.size, HOSceneGeometry::kListedGrowth);
            }
        }
        scene.listedItems.push_back(name);
    }
}
