/*
 * Starts the button's punch-scale tween when the object is enabled and kills it when disabled.
 */
#include "ui/widgets/TweenButtonScale.h"

#include "core/utilities/Utilities.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void TweenButtonScale::OnEnable() {
    // A pulse left from before would run beside the new one.
    engine::Tweens::KillTarget(engine::ObjectHandle(gameObject()));
    // Restoring first keeps the next line from taking a half-swung size as the rest scale, which
    // would let the button drift in size.
    if (pulsing) transform()->localScale = restScale;
    restScale = transform()->localScale;
    pulsing = true;
    Utilities::TweenPunchScaleButton(*gameObject());
}

void TweenButtonScale::OnDisable() {
    if (engine::Engine::isQuitting) return;
    engine::Tweens::KillTarget(engine::ObjectHandle(gameObject()));
    if (pulsing) transform()->localScale = restScale;
    pulsing = false;
}
