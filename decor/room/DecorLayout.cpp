/*
 * Turns a room's JSON text into one optional item per category. Load fetches the text and Parse
 * walks the categories, with Item deciding whether an entry can be drawn and Property reading one
 * look's arrays. Small faults inside an entry fall back to defaults, while a fault that leaves
 * nothing to draw empties that category's slot and is logged. The slots keep their order, so an
 * index is the same category here and in the controller.
 */
#include "decor/room/DecorLayout.h"

#include <nlohmann/json.hpp>

#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using nlohmann::json;

namespace {

std::string Where(int room, int category) {
    return "room " + std::to_string(room) + ", category " + std::to_string(category);
}

// An absent key or a value that is not an array gives nothing, which differs from an empty array.
// An entry that is not a string becomes the origin instead of being dropped, so the later entries
// still line up with their parts.
std::optional<std::vector<engine::Vector2>> Vectors(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return std::nullopt;
    std::vector<engine::Vector2> values;
    for (const json& entry : *found)
        values.push_back(entry.is_string() ? ParseLayoutVector(entry.get<std::string>()) : engine::Vector2{});
    return values;
}

std::optional<std::vector<int>> Ints(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return std::nullopt;
    std::vector<int> values;
    // Anything but an integer reads as 0 and keeps its place: [3, "x", 5] gives 3, 0, 5.
    for (const json& entry : *found) values.push_back(entry.is_number_integer() ? entry.get<int>() : 0);
    return values;
}

DecorItemProperty Property(const json& object) {
    DecorItemProperty property;
    // A variant that is not an object still takes up its slot, with no arrays, so the variants
    // after it keep their numbers.
    if (!object.is_object()) return property;
    property.pos = Vectors(object, "pos");
    property.scale = Vectors(object, "scale");
    property.sorting_order = Ints(object, "sorting_order");
    if (const auto same = object.find("same_sprite"); same != object.end() && same->is_boolean())
        property.same_sprite = same->get<bool>();
    return property;
}

// Null with the reason when the entry cannot be drawn.
std::optional<DecorItem> Item(const json& entry, std::string& reason) {
    if (!entry.is_object()) {
        reason = "the entry is not an object";
        return std::nullopt;
    }
    const auto variants = entry.find("decorItemProperty");
    if (variants == entry.end() || !variants->is_array() || variants->empty()) {
        reason = "it has no decorItemProperty entry 0";
        return std::nullopt;
    }
    DecorItem item;
    for (const json& variant : *variants) item.decorItemProperty.push_back(Property(variant));
    // Only entry 0 is held to this, because PartCount reads its pos without checking. Later
    // variants may lack pos, and their parts then keep the position they had.
    if (!item.decorItemProperty.front().pos || item.decorItemProperty.front().pos->empty()) {
        reason = "its decorItemProperty entry 0 has no pos";
        return std::nullopt;
    }
    if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) item.name = name->get<std::string>();
    if (const auto def = entry.find("defaultPos"); def != entry.end() && def->is_object()) item.defaultPos = Property(*def);
    if (const auto bubble = entry.find("bubble_pos"); bubble != entry.end() && bubble->is_string())
        item.bubble_pos = ParseLayoutVector(bubble->get<std::string>());
    if (const auto flip = entry.find("bubble_flip"); flip != entry.end() && flip->is_boolean())
        item.bubble_flip = flip->get<bool>();
    return item;
}

}  // namespace

engine::Vector2 ParseLayoutVector(std::string_view text) {
    // An empty text (or one without a comma) places nothing away from the origin.
    if (text.find(',') == std::string_view::npos) return {};
    return Utilities::ToVector2(text);
}

DecorLayout DecorLayout::Parse(std::string_view text, int room, int categoryCount) {
    DecorLayout layout;
    // Sized before parsing, so every return below has a slot per category; a negative count gives
    // none.
    layout.items.resize(static_cast<std::size_t>(std::max(categoryCount, 0)));
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    const json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        engine::Log::Error("[DecorItemsController] The layout of room " + std::to_string(room) +
                           " is not a JSON array; the room shows no decor");
        return layout;
    }
    for (int category = 0; category < categoryCount; ++category) {
        // With seven categories and five entries, categories 5 and 6 are logged and stay empty.
        // Entries beyond the category count are never looked at.
        if (category >= static_cast<int>(parsed.size())) {
            engine::Log::Error("[DecorItemsController] The layout has no entry for " + Where(room, category) +
                               "; the category is not drawn");
            continue;
        }
        std::string reason;
        layout.items[static_cast<std::size_t>(category)] = Item(parsed[static_cast<std::size_t>(category)], reason);
        if (!layout.items[static_cast<std::size_t>(category)])
            engine::Log::Error("[DecorItemsController] Skipping " + Where(room, category) + ": " + reason);
    }
    return layout;
}

DecorLayout DecorLayout::Load(int room, int categoryCount) {
    const std::string path = "DecorScene/decor_pos_" + std::to_string(room);
    const std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        engine::Log::Error("[DecorItemsController] Missing layout " + path);
        // Gives the same shape as a failed parse, a full set of empty slots, so callers need no
        // separate case for a missing resource.
        DecorLayout empty;
        empty.items.resize(static_cast<std::size_t>(std::max(categoryCount, 0)));
        return empty;
    }
    return Parse(*text, room, categoryCount);
}
