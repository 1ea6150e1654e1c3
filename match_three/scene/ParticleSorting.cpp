/*
 * At Start, puts the object's particle system and sprite renderer, whichever it has, on the first
 * sorting layer with the given order.
 */
#include "match_three/scene/ParticleSorting.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace match_three {

void ParticleSorting::Start() {
    // The layer list must not be empty, since front() needs an element.
    const std::string& first = engine::SortingLayers::All().front();
    if (auto* p = gameObject()->GetComponent<engine::ParticleSystem>()) {
        p->sortingLayerName = first;
        p->sortingOrder = sortingOrder;
    }
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) {
        r->sortingLayerName = first;
        r->sortingOrder = sortingOrder;
    }
}

}  // namespace match_three
