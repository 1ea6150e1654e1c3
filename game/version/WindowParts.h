#pragma once
// The pieces the version, reward and rate windows are built from: a warm
// rounded panel with a header strip, labels that follow the language and
// clear buttons, laid out the way the window stack animates them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace WindowParts {

struct Frame {
    engine::GameObject* root = nullptr;
    engine::GameObject* background = nullptr;     // scaled open; content goes here
    engine::GameObject* actionButtons = nullptr;  // scaled open after the panel
    engine::GameObject* closeButton = nullptr;    // "Close Button", the corner x
};

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 position = {});
// A text showing the translation of `key` (none for an empty key).
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& key, float size,
                    engine::Vector2 box, engine::Vector2 position = {});
engine::GameObject* TextButton(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                               engine::Vector2 position, const char* sprite = "ui_button");
// A window root named `name` with a WindowController, a panel of `size`, a
// header strip with the title `titleKey` and, with `closable`, a corner
// close button named "close".
Frame Window(engine::GameObject* parent, const std::string& name, engine::Vector2 size, const std::string& titleKey,
             bool closable);

}  // namespace WindowParts
