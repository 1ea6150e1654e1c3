/*
 * Assembles the title's interface pieces in layers. TitleNode makes a sized object, TitlePanel
 * puts a stretchable image on it, and TitleText adds a child text that TitleLabel binds to a
 * translation key. The two button makers combine these with a Button component and return the
 * outer object, so callers can add children or fetch the component.
 */
#include "game/title/TitleUi.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* TitleNode(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* o = GameObject::Create(name, parent, true);
    auto* rt = o->rectTransform();
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return o;
}

engine::Image* TitlePanel(GameObject* object, const std::string& sprite) {
    auto* image = object->AddComponent<engine::Image>(engine::Sprite(sprite));
    // Slicing keeps the corners undistorted, so one sprite can serve panels of many sizes.
    image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* TitleText(GameObject* parent, const std::string& name, const std::string& text, float size, Color color,
                        engine::FontFace face) {
    GameObject* o = GameObject::Create(name, parent, true);
    o->rectTransform()->FillParent();
    auto* t = o->AddComponent<engine::Text>(text);
    t->fontSize = size;
    t->color = color;
    t->font = face;
    return t;
}

engine::Text* TitleLabel(GameObject* parent, const std::string& name, const std::string& key, float size, Color color,
                         engine::FontFace face) {
    // The text starts empty because LocalizedText supplies the words from the key. Use TitleText
    // for anything code writes itself.
    engine::Text* t = TitleText(parent, name, "", size, color, face);
    t->gameObject()->AddComponent<engine::LocalizedText>(key);
    return t;
}

GameObject* TitleButton(GameObject* parent, const std::string& name, const std::string& captionKey, Vector2 position,
                        Vector2 size, const std::string& sprite) {
    GameObject* o = TitleNode(name, parent, size, position);
    TitlePanel(o, sprite);
    o->AddComponent<engine::Button>();
    // For the default 200 by 64 button the caption starts at 64 * 0.42 = 26.88 and its box is 200
    // * 0.14 = 28 narrower than the button. Below a width of about 171 the fixed 24 takes over.
    engine::Text* caption = TitleLabel(o, "Label", captionKey, size.y * 0.42f, Color::White(), engine::FontFace::Title);
    // Clear of the rounded ends: long captions shrink instead of touching them.
    caption->rectTransform()->sizeDelta = {-std::max(24.0f, size.x * 0.14f), 0};
    caption->outline = {2, TitlePalette::Outline};
    caption->autoSize = true;
    caption->minSize = 12;
    caption->maxSize = size.y * 0.42f;
    caption->wrap = false;
    return o;
}

GameObject* TitleIconButton(GameObject* parent, const std::string& name, const std::string& icon, Vector2 position,
                            float diameter, const std::string& captionKey) {
    GameObject* o = TitleNode(name, parent, {diameter, diameter}, position);
    auto* disc = o->AddComponent<engine::Image>(engine::Sprite("title_round_button"));
    disc->preserveAspect = true;
    o->AddComponent<engine::Button>();
    GameObject* iconObject = TitleNode("Image", o, {diameter * 0.6f, diameter * 0.6f});
    iconObject->AddComponent<engine::Image>(engine::Sprite(icon))->preserveAspect = true;
    if (!captionKey.empty()) {
        // The box's centre lies 14 below the disc and its half height is 12, which leaves a gap of
        // 2. With a diameter of 76 it is 120 wide, centred at y -52.
        GameObject* under = TitleNode("Caption", o, {diameter + 44, 24}, {0, -diameter / 2 - 14});
        engine::Text* caption = TitleLabel(under, "Label", captionKey, 17, Color::White(), engine::FontFace::Title);
        caption->outline = {2, TitlePalette::Outline};
        caption->wrap = false;
        caption->autoSize = true;
        caption->minSize = 10;
        caption->maxSize = 17;
    }
    return o;
}
