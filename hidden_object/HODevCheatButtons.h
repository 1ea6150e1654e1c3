#pragma once
// The round's two hidden developer buttons, "minus" and "plus" (top right),
// built only in development builds with the cheat switch on.
namespace engine {
class GameObject;
}
void BuildHODevCheatButtons(engine::GameObject* canvas);
