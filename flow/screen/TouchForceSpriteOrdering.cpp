/*
 * Puts a new sprite renderer on its own object at start, carrying the configured sorting layer and
 * order.
 */
#include "flow/screen/TouchForceSpriteOrdering.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void TouchForceSpriteOrdering::Start() {
    auto* renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
    renderer->sortingLayerName = sortingLayer;
    renderer->sortingOrder = sortingOrder;
}
