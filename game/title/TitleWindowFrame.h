#pragma once
// The common frame of the title's windows: a warm panel that the window
// controller opens and closes, a header ribbon with the title, a close
// button and a row of action buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

struct TitleWindowParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;    // the content goes here; it scales in with the window
    engine::GameObject* actions = nullptr;  // the bottom row of buttons
};

struct TitleWindowOptions {
    engine::Vector2 size{560, 400};
    std::string titleKey;
    bool closeButton = true;
    bool closableByPressingBack = true;
};

TitleWindowParts BuildTitleWindowFrame(engine::GameObject* parent, const std::string& name,
                                       const TitleWindowOptions& options);

struct TitleScrollText {
    engine::ScrollRect* scroll = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* view = nullptr;
};
// A vertical scroll view of `size` at `position` holding one wrapped text.
TitleScrollText BuildScrollText(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position,
                                float fontSize);
