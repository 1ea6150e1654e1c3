#pragma once
// A hidden-object scene as plain data: every object its item list builds,
// where it stands, whether it shows and can be tapped, and the names the
// round lists. The play field turns it into scene objects; tests and
// benchmarks read it without a window.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/Random.h"
#include "hidden_object/rules/HOItemList.h"
#include "hidden_object/rules/HOModes.h"

// The scene picture is 1024 by 600 pixels shown at 100 pixels a world unit,
// centred on the origin.
struct HOSceneGeometry {
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr float kHalfWidth = 5.12f;
    static constexpr float kHalfHeight = 3.0f;
    // Hit boxes smaller than this on a side grow: pickups by 0.1, listed
    // objects by 0.15, so small things stay tappable with a finger.
    static constexpr float kSmallSide = 0.4f;
    static constexpr float kPickupGrowth = 0.1f;
    static constexpr float kListedGrowth = 0.15f;

    // World centre of a sprite whose top-left corner is at (locX, locY) pixels.
    static engine::Vector2 PositionFromPixels(float locX, float locY, engine::Vector2 sizeInPixels);
    static engine::Vector2 GrowHitBox(engine::Vector2 sizeInUnits, float growth);
};

struct HOSceneObject {
    std::string name;       // the object's name: the search name for searchable objects
    std::string entryName;  // the whole entry name, also its sprite's name
    std::string itemName;   // search name
    std::string pairName;   // base name
    HOEntryKind kind = HOEntryKind::Plain;
    HOObjectType type = HOObjectType::Normal;
    engine::Vector2 position;  // world centre
    engine::Vector2 size;      // world size of the sprite
    int sortingOrder = 0;
    bool visible = true;
    std::optional<engine::Vector2> hitBox;  // world size, centred on the object
    bool listed = false;
    bool sticky = false;
    int rotValue = 0;  // degrees about z; negative turns clockwise
    int shadow = -1;   // index of its shadow object
};

struct HOObjectRequestInfo {
    std::vector<int> items;  // object indices, in list order
    HOObjectType type = HOObjectType::Normal;
};

struct HOShadingZone {
    engine::Rect bounds;  // world units
    float shade = 0;
};

struct HOSceneDescription {
    std::vector<HOSceneObject> objects;
    std::map<std::string, HOObjectRequestInfo, std::less<>> requests;  // by search name
    std::map<std::string, std::pair<int, int>, std::less<>> pairs;  // base name -> (object, shadow), -1 when missing
    std::vector<std::string> itemNormal;                  // searchable names, list order, each once
    std::vector<std::string> listedItems;                 // in listing order; customers take from the front
    std::vector<HOShadingZone> shadingZones;
    std::vector<std::string> memoryFlashPicture;  // names shown at the start of a MemoryFlash round
    int listedCount = 0;                          // after any cap
    int lastListedIndex = 0;
    int skippedEntries = 0;

    const HOObjectRequestInfo* Request(std::string_view searchName) const;
    int InstanceCount(std::string_view searchName) const;
    int VisibleCount(std::string_view searchName) const;
};

// Sprite size in pixels by entry name; nullopt when the scene has no sprite.
using HOSpriteSizeLookup = std::function<std::optional<engine::Vector2>(std::string_view entryName)>;

struct HOSceneBuildInput {
    HOGameMode mode = HOGameMode::Classic;
    HOSearchMode searchMode = HOSearchMode::Picture;
    int level = 0;             // the player record's level count
    int listedCount = 0;       // objects to list (1 on level 0 and in item hunts)
    int listingStart = 0;      // the scene's kept listing position
    bool eventLevel = false;   // the listing starts at random
    // The round switches of HORoundOptions (coins shown, logos, hidden
    // normals, mirror, debug) are read as they stand.
};

class HOSceneBuilder {
public:
    HOSceneBuilder() = delete;
    // Builds every entry in order, then the visible coins, the logo, the
    // MemoryFlash picture and the listing. Entries that break the grammar or
    // have no sprite are skipped with a log line.
    static HOSceneDescription Build(const XML_HOItemsData& list, const HOSpriteSizeLookup& sizes,
                                    const HOSceneBuildInput& input, engine::Random& random = engine::Random::Shared());
    // The listing alone, on a built scene (clue search and puzzle fill do not list).
    static void SetListedItems(HOSceneDescription& scene, const HOSceneBuildInput& input, engine::Random& random);
};
