/*
 * Each builder creates its object under the given parent and returns the part a caller goes on to
 * configure: the object itself for boxes and buttons, the component for the rest. Positions are
 * relative to the parent's anchor.
 */
#pragma once
// Small builders for the developer tools' templates.
#include <string>

#ifdef DWELLORY_DEVELOPMENT

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace devtools_ui {

// A null sprite gives a container without an image.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position,
                        const char* sprite = nullptr);
// Takes no size, because the text fills `parent`. An empty key leaves the text untranslated and
// blank until code sets it.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& key, float size,
                    engine::TextAlignH align = engine::TextAlignH::Center);
engine::GameObject* ButtonBox(engine::GameObject* parent, const std::string& name, const std::string& key,
                              engine::Vector2 size, engine::Vector2 position, const char* sprite = "ui_button");
engine::Toggle* LabelledToggle(engine::GameObject* parent, const std::string& name, const std::string& key,
                               engine::Vector2 position, bool on);
// The list comes back without options; the caller adds them.
engine::Dropdown* DropdownBox(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position);
engine::InputField* InputBox(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position);

}  // namespace devtools_ui

#endif
