// Grayscale and shimmer on a sprite or UI image.
#include "core/utilities/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Applies grayscale and shimmer through a SpriteEffect component that is reused if the object has
// one and added otherwise. Since both effects share that component, removing grayscale may destroy
// it only when nothing else on it is in use.
constexpr float kShimmerStrength = 0.6f;
constexpr float kShimmerSpeed = 0.5f;  // sweeps per second

engine::SpriteEffect& EffectOf(engine::GameObject& object) {
    if (auto* effect = object.GetComponent<engine::SpriteEffect>()) return *effect;
    return *object.AddComponent<engine::SpriteEffect>();
}

// Compares with a default-constructed effect. A new visual field on SpriteEffect must be added
// here, or removing grayscale would discard it along with the component.
bool OnlyGrayscaleInUse(const engine::SpriteEffect& effect) {
    const engine::SpriteEffect plain;
    return effect.overlayColor == plain.overlayColor && effect.clip == plain.clip &&
           effect.circleFade == plain.circleFade && effect.shimmerStrength == plain.shimmerStrength;
}

}  // namespace

engine::SpriteEffect* Utilities::AddGrayscaleEffect(engine::GameObject& object) {
    engine::SpriteEffect& effect = EffectOf(object);
    effect.grayscale = 1;
    return &effect;
}

void Utilities::RemoveGrayscaleEffect(engine::GameObject& object) {
    auto* effect = object.GetComponent<engine::SpriteEffect>();
    // A component without grayscale is left alone, even if its other fields are at their defaults.
    if (!effect || effect->grayscale <= 0) return;
    if (OnlyGrayscaleInUse(*effect)) engine::GameObject::Destroy(effect);
    else effect->grayscale = 0;
}

engine::SpriteEffect* Utilities::AddShimmerEffect(engine::GameObject& object) {
    engine::SpriteEffect& effect = EffectOf(object);
    effect.shimmerStrength = kShimmerStrength;
    effect.shimmerSpeed = kShimmerSpeed;
    return &effect;
}
