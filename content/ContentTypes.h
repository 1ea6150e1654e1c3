#pragma once
// Value types of content cells that are not plain C++ types.

struct Vector2 {
    float x = 0;
    float y = 0;
};
