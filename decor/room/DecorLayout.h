#pragma once
// The room layout resource ("DecorScene/decor_pos_<room>"): one JSON entry
// per category in catalogue order, telling where each part of the category
// stands in each look. The file is input: a category whose entry is missing
// or malformed is skipped (logged) and the rest of the room still draws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct DecorItemProperty {
    // Absent arrays stay absent: a part beyond an array keeps what it had.
    std::optional<std::vector<engine::Vector2>> pos;
    std::optional<std::vector<engine::Vector2>> scale;
    std::optional<std::vector<int>> sorting_order;
    bool same_sprite = false;
};

struct DecorItem {
    std::string name;
    std::optional<DecorItemProperty> defaultPos;
    std::vector<DecorItemProperty> decorItemProperty;  // per variant; entry 0 always has pos
    engine::Vector2 bubble_pos;
    bool bubble_flip = false;

    // Parts the category draws: the length of entry 0's pos.
    int PartCount() const { return static_cast<int>(decorItemProperty.front().pos->size()); }
};

struct DecorLayout {
    // One per category of the room; empty where the entry was skipped.
    std::vector<std::optional<DecorItem>> items;

    // Reads the layout of a room with `categoryCount` categories; what is
    // skipped goes to the log with the room and category.
    static DecorLayout Parse(std::string_view json, int room, int categoryCount);
    // The resource for the room, or an empty layout (logged) when it is missing.
    static DecorLayout Load(int room, int categoryCount);
};

// "x,y" in the invariant form; a half that does not read is 0.
engine::Vector2 ParseLayoutVector(std::string_view text);
