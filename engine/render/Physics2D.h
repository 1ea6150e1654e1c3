#pragma once
// 2D box colliders and point queries for touches. Hits come topmost first:
// by the sort key of the sprite renderer on the collider's object (or its
// nearest parent with one), so what is drawn on top is what is touched.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class BoxCollider2D : public ComponentOf<BoxCollider2D> {
public:
    static constexpr const char* kTypeName = "BoxCollider2D";
    Vector2 size{1, 1};  // local units
    Vector2 offset;
    bool OverlapPoint(Vector2 world) const;
    SortKey GetSortKey() const;
};

class Physics2D {
public:
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 world, uint32_t layerMask = Layers::Everything);
    static BoxCollider2D* OverlapPoint(Vector2 world, uint32_t layerMask = Layers::Everything);
};

}  // namespace engine
