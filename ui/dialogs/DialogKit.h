#pragma once
// The look shared by the generic windows: a cream rounded panel under an
// orange title ribbon, a round close button on the corner and big coloured
// buttons, at sizes that read well on the 1024 x 600 frame.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
class Button;
}  // namespace engine
class WindowController;

namespace DialogKit {

inline constexpr engine::Color kBrownText = engine::Color::RGBA8(92, 58, 33);
inline constexpr engine::Color kTitleOutline = engine::Color(0.42f, 0.22f, 0.04f, 0.85f);

struct WindowParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* background = nullptr;  // the panel; the window's contents go under it
    engine::GameObject* upperSlate = nullptr;  // the title ribbon
    engine::Text* title = nullptr;
    WindowController* controller = nullptr;
};

// A window root of `size` with its WindowController, panel and ribbon.
WindowParts BuildWindow(const std::string& name, engine::GameObject* parent, engine::Vector2 size);

engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                             engine::Vector2 position = {});
// A text filling `parent`; a non-empty key keeps it in the player's language.
engine::Text* Label(engine::GameObject* parent, const std::string& name, float size, engine::Color color,
                    const std::string& key = "", bool title = false);

enum class ButtonStyle { Green, Red, Blue, Grey };
// A button called `name` (the name its window's click handler gets) with a
// "Label" text.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                           engine::Vector2 position, ButtonStyle style = ButtonStyle::Green,
                           engine::Vector2 size = {190, 66});
// The direct child "Close Button" holding the round "close" button in the
// window's top-right corner.
engine::Button* MakeCloseButton(const WindowParts& window);
// The direct child "ActionButtons" along the panel's bottom.
engine::GameObject* MakeActionButtons(const WindowParts& window);

// The first text inside a button.
engine::Text* ButtonLabel(engine::Button* button);
// Writes a text that no longer follows a translation key.
void SetFixedText(engine::Text* text, const std::string& value);

}  // namespace DialogKit
