/*
 * Plays the magnet's one-time show and registers the template it is built from. Start queues the
 * whole show as one sequence: down, shake with the sparks on, up, then destroy itself. A new
 * magnet therefore needs no further calls.
 */
#include "hidden_object/MagnetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "hidden_object/rules/HOHintTools.h"

using engine::GameObject;
using engine::Vector3;

namespace {
void SetSparks(const engine::Handle<GameObject>& sparks, bool on) {
    if (GameObject* g = sparks.Get()) g->SetActive(on);
}
}  // namespace

void MagnetController::Start() {
    engine::Transform* t = transform();
    // Lifts the magnet before the first tween reads its height. The tweens aim at the absolute
    // local heights 0 and kRise, so it comes down to its parent's zero height whatever y it was
    // placed at.
    t->localPosition.y += HOMagnet::kRise;
    auto y = [t] { return t->localPosition.y; };
    auto setY = [t](float v) { t->localPosition.y = v; };
    const engine::Handle<GameObject> sparks = magnetPS;
    const engine::Handle<GameObject> self = gameObject();
    engine::Sequence& show = engine::Tweens::CreateSequence();
    show.Append(engine::Tweens::To<float>(y, setY, 0, HOMagnet::kDescend));
    show.AppendCallback([sparks] { SetSparks(sparks, true); });
    // The rotation is a single angle, so it travels in the z of a vector, and only z has any shake
    // strength.
    show.Append(engine::Tweens::Shake([t] { return Vector3{0, 0, t->localRotation}; },
                                      [t](Vector3 v) { t->localRotation = v.z; }, HOMagnet::kShake,
                                      {0, 0, HOMagnet::kShakeStrength}, HOMagnet::kShakeVibrato,
                                      HOMagnet::kShakeRandomness, false));
    show.AppendCallback([sparks] { SetSparks(sparks, false); });
    show.Append(engine::Tweens::To<float>(y, setY, HOMagnet::kRise, HOMagnet::kAscend));
    show.AppendCallback([self] {
        if (GameObject* g = self.Get()) GameObject::Destroy(g);
    });
    show.SetTarget(gameObject());
}

void MagnetController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](GameObject* parent) {
        GameObject* magnet = GameObject::Create("Magnet", parent);
        auto* sr = magnet->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite("ho_magnet");
        sr->sortingOrder = 6000;
        GameObject* sparks = GameObject::Create("Magnet Sparks", magnet);
        auto* spark = sparks->AddComponent<engine::SpriteRenderer>();
        spark->sprite = engine::Sprite("ho_magnet_sparks");
        // One above the magnet's own order, so the sparks are drawn over it.
        spark->sortingOrder = 6001;
        sparks->transform()->localPosition = {0, -0.6f, 0};
        // Hidden until the sequence switches them on for the shake.
        sparks->SetActive(false);
        magnet->AddComponent<MagnetController>()->magnetPS = sparks;
        return magnet;
    });
}
