/*
 * Plays a booster's effect as a short-lived object on the board's canvas. PlayBoostEffect builds
 * the picture, calls ShowEffect at once for the burst, grows the picture, and 0.6 s later
 * OnFinished asks the level to look for runs and destroys the object. The object's name links the
 * steps: BoostEffectName chooses it and ShowEffect bursts only when it contains
 * "random_color_item".
 */
#include "match_three/scene/BoostAnimation.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/ParticleSorting.h"
#include "ui/dialogs/DialogKit.h"

namespace match_three {

namespace {

constexpr float kEffectSeconds = 0.6f;

// Sets the starting scale at once, then tweens x and y together while z stays 1. The lambdas hold
// a bare transform pointer, so the tween must not outlive the object; SetTarget ties the two
// together.
void Scaled(engine::GameObject* o, float from, float to, float seconds) {
    engine::Transform* t = o->transform();
    t->localScale = {from, from, 1};
    engine::Tweens::To<float>([t] { return t->localScale.x; }, [t](float s) { t->localScale = {s, s, 1}; }, to,
                              seconds)
        .SetTarget(o);
}

// A white ring that opens out with a few sparks.
engine::GameObject* BuildCircleExpl(engine::GameObject* parent) {
    engine::GameObject* o = DialogKit::UiObject("CircleExpl", parent, {180, 180});
    auto* ring = o->AddComponent<engine::Image>(engine::Sprite("m3kit_circle_expl"));
    ring->raycastTarget = false;
    engine::GameObject* sparks = DialogKit::UiObject("Sparks", o, {10, 10});
    auto* p = sparks->AddComponent<engine::ParticleSystem>();
    p->sprite = engine::Sprite("ui_circle");
    p->bursts = {{0, 16}};
    p->duration = 0.4f;
    p->startLifetime = {0.25f, 0.4f};
    p->startSpeed = {160, 260};
    p->startSize = {8, 14};
    p->gravity = {0, 0};
    p->startColor = engine::Color(1, 0.93f, 0.55f, 1);
    p->endColor = engine::Color(1, 1, 1, 0);
    sparks->AddComponent<ParticleSorting>();
    // The growth lasts kCircleSeconds, the same time after which ShowEffect destroys the burst, so
    // the ring goes as it reaches 1.4. Change both together.
    Scaled(o, 0.3f, 1.4f, BoostAnimation::kCircleSeconds);
    return o;
}

}  // namespace

std::string BoostEffectName(BoostType type) { return type == BoostType::Random_color ? "random_color_item" : ""; }

void BoostAnimation::ShowEffect() {
    engine::GameObject* self = gameObject();
    if (self->name.find("random_color_item") == std::string::npos) return;
    // The builder is registered under its key on first use; later bursts find the template already
    // there.
    if (!engine::Resources::HasTemplate(kCircleExpl)) engine::Resources::RegisterTemplate(kCircleExpl, BuildCircleExpl);
    // The burst becomes a sibling of the picture, not a child, so it takes on neither the
    // picture's growing scale nor its destruction. Its position therefore has to be copied over.
    engine::GameObject* burst = engine::Resources::Instantiate(kCircleExpl, self->parent());
    if (auto* mine = self->rectTransform(); mine && burst->rectTransform()) {
        burst->rectTransform()->anchoredPosition = mine->anchoredPosition;
        burst->rectTransform()->UpdateLocalPosition();
    }
    engine::GameObject::Destroy(burst, kCircleSeconds);
}

void BoostAnimation::OnFinished(BoostType /*boostType*/) {
    if (LevelManager* level = LevelManager::THIS.Get()) level->FindMatchDelay();
    engine::GameObject::Destroy(gameObject());
}

engine::GameObject* PlayBoostEffect(engine::GameObject* parent, BoostType type, engine::Vector2 at) {
    const std::string name = BoostEffectName(type);
    if (name.empty() || !parent) return nullptr;
    engine::GameObject* o = DialogKit::UiObject(name, parent, {120, 120}, at);
    auto* picture = o->AddComponent<engine::Image>(engine::Sprite("m3_shuffle"));
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    auto* effect = o->AddComponent<BoostAnimation>();
    effect->ShowEffect();
    engine::Handle<BoostAnimation> h(effect);
    Scaled(o, 0.6f, 1.3f, kEffectSeconds);
    // The delay equals the growth time, so the picture finishes growing as OnFinished runs. The
    // handle is looked up only then: if the effect has gone early, nothing is called.
    engine::Tweens::DelayedCall(kEffectSeconds, [h, type] {
        if (BoostAnimation* a = h.Get()) a->OnFinished(type);
    }, false).SetTarget(o);
    return o;
}

}  // namespace match_three
