#include "engine/render/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
    return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

SortKey BoxCollider2D::GetSortKey() const {
    if (auto* r = gameObject()->GetComponentInParent<SpriteRenderer>()) return r->GetSortKey();
    return {SortingLayers::IndexOf("Default"), 0, transform()->position().z};
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 world, uint32_t layerMask) {
    std::vector<BoxCollider2D*> hits;
    for (auto* c : GameObject::FindObjectsOfType<BoxCollider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!(layerMask & (1u << (c->gameObject()->layer & 31)))) continue;
        if (c->OverlapPoint(world)) hits.push_back(c);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](BoxCollider2D* a, BoxCollider2D* b) { return a->GetSortKey().InFrontOf(b->GetSortKey()); });
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 world, uint32_t layerMask) {
    auto hits = OverlapPointAll(world, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
