/*
 * Makes the ready-styled widgets that the developer screens are put together from. Box is the base
 * that sets size, position and an optional background, and Label adds text that fills whatever
 * object it is given. The button, toggle, drop-down and input builders combine the two and add the
 * interactive component. Size and position of a text are therefore chosen through the box around
 * it.
 */
#include "game/devtools/DevToolsWidgets.h"

#ifdef DWELLORY_DEVELOPMENT

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace devtools_ui {

GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, const char* sprite) {
    GameObject* o = GameObject::Create(name, parent, true);
    o->rectTransform()->sizeDelta = size;
    o->rectTransform()->anchoredPosition = position;
    // Without a sprite the box gets no Image and serves as a plain container. Sliced drawing lets
    // one sprite serve boxes of many sizes.
    if (sprite) o->AddComponent<engine::Image>(engine::Sprite(sprite))->type = engine::Image::Type::Sliced;
    return o;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& key, float size,
                    engine::TextAlignH align) {
    GameObject* o = GameObject::Create(name, parent, true);
    o->rectTransform()->FillParent();
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignH = align;
    text->color = Color::RGBA8(92, 56, 30);
    // Text with an empty key is left for code to write, such as captions, input and log output.
    if (!key.empty()) o->AddComponent<engine::LocalizedText>(key);
    return text;
}

GameObject* ButtonBox(GameObject* parent, const std::string& name, const std::string& key, Vector2 size,
                      Vector2 position, const char* sprite) {
    GameObject* o = Box(name, parent, size, position, sprite);
    o->AddComponent<engine::Button>();
    engine::Text* text = Label(o, "Label", key, 20);
    // Replaces Label's brown, and the outline keeps the white caption legible on the differently
    // coloured button sprites.
    text->color = Color::White();
    text->outline = {2, Color(0, 0, 0, 0.4f)};
    return o;
}

// Builds a row of 360 with the box at its left edge and the text beside it. The toggle sits on the
// small box, not on the row, so the returned component's object is the box.
engine::Toggle* LabelledToggle(GameObject* parent, const std::string& name, const std::string& key, Vector2 position,
                               bool on) {
    GameObject* row = Box(name, parent, {360, 34}, position);
    GameObject* box = Box("Box", row, {30, 30}, {-165, 0}, "ui_slot");
    GameObject* check = Box("Check", box, {20, 20}, {}, "ui_button");
    auto* toggle = box->AddComponent<engine::Toggle>();
    // Finds the Image that Box added for the check mark's sprite. It is assigned before the state
    // is set, so the toggle already has its mark by then.
    toggle->graphic = check->GetComponent<engine::Graphic>();
    toggle->SetIsOn(on, false);
    GameObject* label = Box("Text", row, {310, 34}, {20, 0});
    Label(label, "Label", key, 18, engine::TextAlignH::Left);
    return toggle;
}

engine::Dropdown* DropdownBox(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    GameObject* o = Box(name, parent, size, position, "ui_slot");
    auto* dropdown = o->AddComponent<engine::Dropdown>();
    dropdown->itemHeight = 30;
    // The caption has no key, as it shows the current choice; the debug panel's test choices are
    // read back from this text.
    dropdown->captionText = Label(o, "Caption", "", 18);
    return dropdown;
}

engine::InputField* InputBox(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    GameObject* o = Box(name, parent, size, position, "ui_slot");
    auto* field = o->AddComponent<engine::InputField>();
    field->textComponent = Label(o, "Text", "", 18);
    return field;
}

}  // namespace devtools_ui

#endif
