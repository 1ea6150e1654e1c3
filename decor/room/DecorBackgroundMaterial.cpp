/*
 * Keeps blend values by name and mirrors each one set to the alpha of the child sprite of that
 * name; the value is stored even when no such child or renderer exists.
 */
#include "decor/room/DecorBackgroundMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void DecorBackgroundMaterial::SetFloat(const std::string& name, float value) {
    floats[name] = value;
    engine::Transform* layer = transform()->Find(name);
    if (engine::SpriteRenderer* renderer = layer ? layer->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->color.a = value;
}

float DecorBackgroundMaterial::GetFloat(const std::string& name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0.0f : found->second;
}
