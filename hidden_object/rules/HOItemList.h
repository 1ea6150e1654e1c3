#pragma once
// The item list of a hidden-object scene: one entry per scene object, in
// drawing order, read from an XML text resource, and the grammar of an
// entry's name. Item lists come from resources, so they are input: an entry
// that breaks the grammar is skipped with a log line, and a missing or
// unreadable list is reported to the caller.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Kinds of scene object; the values are the play field's.
enum class HOObjectType {
    Normal = 0,
    Background = 1,
    BackgroundNotTouchable = 2,
    Coin = 3,
    Logo = 4,
    Shadow = 5,
    Cookies = 6,
    Freeze = 7,
    Animation = 8,
    Event = 9,
};

// What an entry's flag text makes of it. ShadingZone leaves no object behind;
// Plain is drawn and never listed.
enum class HOEntryKind {
    BackgroundNotTouchable,
    Background,
    Shadow,
    Animation,
    ShadingZone,
    Coin,
    Logo,
    Cookies,
    Freeze,
    Event,
    Normal,
    Plain,
};

struct HOEntryName {
    std::string entryName;   // the whole name: also the sprite's name
    std::string baseName;    // before the first comma
    std::string flagText;    // after the first comma
    std::string searchName;  // what customers ask for
    HOEntryKind kind = HOEntryKind::Plain;
    bool sticky = false;
    int rotation = 0;  // degrees clockwise, from ",rot_N"
    float shade = 0;   // shading zones only
};

HOObjectType TypeOfKind(HOEntryKind kind);

// Reads an entry name; nullopt with the reason in `error` for a name without
// a comma, an unreadable rotation or an unreadable shade.
std::optional<HOEntryName> ParseEntryName(std::string_view entryName, std::string* error = nullptr);

struct XML_HOItemsData {
    struct ItemData {
        std::string name;
        float locX = 0;  // pixels from the picture's left edge to the sprite's
        float locY = 0;  // pixels from the picture's top edge to the sprite's
    };
    std::vector<ItemData> item;

    // Entries with a missing name or a coordinate that is not a number are
    // skipped with a log line. nullopt when the text is not an item list.
    static std::optional<XML_HOItemsData> Parse(std::string_view xmlText, std::string_view path = "");
    // Loads "XMLs/" + path; nullopt when the resource is missing or unreadable.
    static std::optional<XML_HOItemsData> Load(std::string_view path);
};
