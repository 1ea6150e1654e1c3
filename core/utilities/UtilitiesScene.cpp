// Scene-object helpers: image fitting, size comparison, the button punch and
// the child search.
#include "core/utilities/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

// Hands the sprite's pixel size, the current rect size and both limits to FitSizeIntoRect, then
// writes the result back to the rect.
void Utilities::FitImageIntoRect(engine::Image& image, float maxWidth, float maxHeight) {
    const engine::Vector2 spriteSize = image.sprite.PixelSize();
    engine::RectTransform* rect = image.rectTransform();
    // A sprite with a zero side has no usable proportions, so the rect keeps its size and only a
    // warning is logged.
    if (!rect || spriteSize.x <= 0 || spriteSize.y <= 0) {
        engine::Log::Warning("[Utilities] FitImageIntoRect: image without a sprite or a rect, left as it is");
        return;
    }
    const engine::Vector2 fitted = FitSizeIntoRect(spriteSize, rect->rect().size(), maxWidth, maxHeight);
    rect->SetSizeWithCurrentAnchors(true, fitted.x);
    rect->SetSizeWithCurrentAnchors(false, fitted.y);
}

// Compares the sprites' pixel sizes, so the scale of the two objects plays no part.
bool Utilities::SimilarSize(const engine::SpriteRenderer& o1, const engine::SpriteRenderer& o2, float tolerance) {
    return SimilarSize(o1.sprite.PixelSize(), o2.sprite.PixelSize(), tolerance);
}

// Both lambdas hold the transform as a raw pointer, so they may run only while the target exists.
engine::Tween& Utilities::TweenPunchScaleButton(engine::GameObject& target) {
    engine::Transform* transform = target.transform();
    engine::ObjectHandle handle(&target);
    return engine::Tweens::Punch([transform] { return transform->localScale; },
                                 [transform](engine::Vector3 scale) { transform->localScale = scale; },
                                 engine::Vector3(0.07f, 0.07f, 0.07f), 1.5f, 0, 1.0f)
        .SetTarget(handle)
        .SetLoops(-1)
        .SetEase(engine::Ease::InBack);
}

// Searches depth first and returns null when nothing matches. Whatever parent.Find returns wins
// over the deeper search; after that, a match anywhere below an earlier child beats one below a
// later child, even if the later one is nearer.
engine::GameObject* Utilities::FindDeepChild(const engine::GameObject& parent, std::string_view name) {
    if (engine::GameObject* direct = parent.Find(name)) return direct;
    for (const auto& child : parent.Children())
        if (engine::GameObject* hit = FindDeepChild(*child, name)) return hit;
    return nullptr;
}
