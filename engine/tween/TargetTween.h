#pragma once
// The building block of shortcut tweens on engine types: a tween of one
// property of `target`, read and written through member functions (or any
// callables taking the object), that ends quietly when the target is
// destroyed. A shortcut is then one line:
//
//   Tween& DoFade(Image& image, float alpha, float duration) {
//       return TweenOn(image, &Image::Alpha, &Image::SetAlpha, alpha, duration);
//   }
#include <functional>

#include "engine/tween/Tweens.h"

namespace engine {

template <Tweenable T, class Owner, class Get, class Set>
Tween& TweenOn(Owner& target, Get get, Set set, T endValue, float duration) {
    Owner* object = &target;  // only called while the target is alive
    return Tweens::To<T>([object, get] { return static_cast<T>(std::invoke(get, *object)); },
                         [object, set](T value) { std::invoke(set, *object, value); }, endValue, duration)
        .SetTarget(ObjectHandle(object));
}

}  // namespace engine
