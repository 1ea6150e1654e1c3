#pragma once
// What a tween can be found by: a name, a number, or an object's handle (the
// object a group of tweens belongs to, e.g. a panel's transform).
#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

using TweenId = std::variant<std::monostate, std::string, int, HandleId>;

inline bool IsNullId(const TweenId& id) { return std::holds_alternative<std::monostate>(id); }

}  // namespace engine
