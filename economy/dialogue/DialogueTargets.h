#pragma once
// Where the scene objects a tutorial line names are, seen from the dialogue's
// own canvas: interface objects by their rect, world objects through the
// main camera, so the arrow finds a button and a hidden item alike.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace DialogueTargets {

struct Placement {
    engine::Vector2 centre;    // canvas units of the reference's canvas
    engine::Vector2 halfSize;  // zero when the object has neither a rect nor a box collider
};

// The box collider wins over the rect when an object has both.
Placement Locate(const engine::GameObject& target, const engine::GameObject* reference);

// Every object of that name in the loaded scenes, active or not.
std::vector<engine::GameObject*> AllNamed(const std::string& name);

// The line's position, moved just enough that the whole box stays inside
// the design frame (some lines were placed for a larger screen). The box is
// anchored in the middle of the frame.
engine::Vector2 KeepBoxOnScreen(const engine::RectTransform& box, engine::Vector2 position);

}  // namespace DialogueTargets
