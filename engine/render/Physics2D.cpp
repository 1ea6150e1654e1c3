/*
 * Finds the box colliders under a world point and orders them front to back. OverlapPointAll
 * filters by active state, layer mask and hit test, then sorts by key; OverlapPoint takes the
 * first of that result, or null when nothing was hit.
 */
#include "engine/render/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    // Testing in local space lets the transform's rotation and scale apply to the box without
    // computing its corners. Points exactly on an edge count as hits.
    Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
    return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

SortKey BoxCollider2D::GetSortKey() const {
    if (auto* r = gameObject()->GetComponentInParent<SpriteRenderer>()) return r->GetSortKey();
    return {SortingLayers::IndexOf("Default"), 0, transform()->position().z};
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 world, uint32_t layerMask) {
    // Each hit's sort key is looked up once, not in every comparison: a
    // cluttered room stacks hundreds of boxes under one finger.
    std::vector<std::pair<SortKey, BoxCollider2D*>> keyed;
    for (auto* c : GameObject::FindObjectsOfType<BoxCollider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        // Masking with 31 keeps the shift within 32 bits, where a larger one would be undefined;
        // layer 33 tests bit 1.
        if (!(layerMask & (1u << (c->gameObject()->layer & 31)))) continue;
        if (c->OverlapPoint(world)) keyed.emplace_back(c->GetSortKey(), c);
    }
    // Colliders with equal keys keep the order they were found in.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.InFrontOf(b.first); });
    std::vector<BoxCollider2D*> hits;
    hits.reserve(keyed.size());
    for (auto& k : keyed) hits.push_back(k.second);
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 world, uint32_t layerMask) {
    auto hits = OverlapPointAll(world, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
