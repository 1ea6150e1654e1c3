#pragma once
// Gives an object without a sprite a place in the world's draw order, so the
// touch hit test (topmost by sorting) ranks its collider where the scene
// wants it: an empty sprite renderer with this sorting layer and order.
#include <string>

#include "engine/core/Component.h"

class TouchForceSpriteOrdering : public engine::ComponentOf<TouchForceSpriteOrdering> {
public:
    static constexpr const char* kTypeName = "TouchForceSpriteOrdering";
    std::string sortingLayer = "Default";  // a sorting-layer name
    int sortingOrder = 0;

    void Start() override;
};
