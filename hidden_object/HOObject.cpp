/*
 * Keeps a scene object's listed flag in step with a shared count, pulses the alpha of animation
 * objects, and makes a linked shadow follow its object's visibility and alpha.
 */
#include "hidden_object/HOObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "hidden_object/rules/HORoundOptions.h"

void HOObject::SetListed(bool value) {
    // Leaving on an unchanged value keeps the shared count exact: setting true twice adds 1, not
    // 2.
    if (value == _listed) return;
    _listed = value;
    HORoundOptions::totalListedItems += value ? 1 : -1;
}

void HOObject::Start() {
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (type == HOObjectType::Animation) {
        if (engine::SpriteRenderer* sr = spriteRenderer.Get()) {
            // The endless tween reads through a handle, so it does not touch a renderer that is
            // gone.
            engine::Handle<engine::SpriteRenderer> h = sr;
            engine::Tweens::To<float>([h] { return h ? h->color.a : 0.f; },
                                      [h](float a) { if (h) h->color.a = a; }, 0.5f, 10)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(gameObject());
        }
    }
    if (rotValue != 0) transform()->localRotation = float(rotValue);
}

void HOObject::Update() {
    HOObject* s = shadow.Get();
    if (!s) return;
    if (s->gameObject()->activeSelf() != gameObject()->activeSelf()) s->gameObject()->SetActive(gameObject()->activeSelf());
    engine::SpriteRenderer* mine = spriteRenderer.Get();
    engine::SpriteRenderer* theirs = s->spriteRenderer.Get();
    if (mine && theirs) theirs->color = engine::Color(1, 1, 1, mine->color.a);
}
