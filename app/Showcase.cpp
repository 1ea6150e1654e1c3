#include "app/Showcase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
// Turns slowly, so a frame of the showcase is never quite still.
class Spinner : public engine::ComponentOf<Spinner> {
public:
    static constexpr const char* kTypeName = "Spinner";
    float degreesPerSecond = 45;
    void Update() override { transform()->localRotation += degreesPerSecond * engine::Time::deltaTime; }
};
}  // namespace

void RegisterShowcaseScene(int buildIndex) {
    engine::Engine::Current().Scenes().Register(buildIndex, "Showcase", [] {
        using namespace engine;
        auto* root = GameObject::Create("Showcase");
        auto* star = GameObject::Create("Star", root);
        star->AddComponent<Spinner>();
        Transform* t = star->transform();
        Tweens::To<float>([t] { return t->localScale.x; },
                          [t](float s) { t->localScale = {s, s, 1}; }, 1.25f, 0.8f)
            .SetTarget(star)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    });
}
