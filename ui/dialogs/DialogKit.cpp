/*
 * Builds the common parts of a dialog out of UI objects and components. BuildWindow makes the
 * root, panel and title ribbon and returns them as WindowParts; the button helpers read the root's
 * size from those parts to place their rows and corners. Text goes through Label, and SetFixedText
 * later replaces what a translation key would show. The objects are handed out as plain pointers
 * and hang under the parent the caller gave.
 */
#include "ui/dialogs/DialogKit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"

namespace DialogKit {

engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                             engine::Vector2 position) {
    engine::GameObject* o = engine::GameObject::Create(name, parent, true);
    auto* rt = o->rectTransform();
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    rt->UpdateLocalPosition();
    return o;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, float size, engine::Color color,
                    const std::string& key, bool title) {
    engine::GameObject* o = engine::GameObject::Create(name, parent, true);
    o->rectTransform()->FillParent();
    auto* t = o->AddComponent<engine::Text>();
    // Without a key the text starts with no translation component, and its owner is expected to
    // write it, usually through SetFixedText.
    if (!key.empty()) o->AddComponent<engine::LocalizedText>(key);
    t->fontSize = size;
    t->color = color;
    t->font = title ? engine::FontFace::Title : engine::FontFace::Body;
    t->autoSize = true;
    // Long translations may shrink to 60% of the asked size: a 26 label can go down to 15.6, and
    // it does not grow past 26.
    t->minSize = size * 0.6f;
    t->maxSize = size;
    return t;
}

// For a 540 x 340 window the ribbon is round(178.2) * 2 = 356 wide, and its centre sits at y = 170
// - 4 = 166, just under the panel's top edge. The controller is given the panel and ribbon here,
// while the title stays empty for the window to fill.
WindowParts BuildWindow(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
    WindowParts w;
    w.root = UiObject(name, parent, size);
    w.controller = w.root->AddComponent<WindowController>();

    w.background = UiObject("Background", w.root, size);
    auto* panel = w.background->AddComponent<engine::Image>(engine::Sprite("dialog_panel"));
    panel->type = engine::Image::Type::Sliced;
    w.controller->background = w.background->transform();

    // The same frame as the title's windows: one look for every window.
    // Whole, even pixel sizes keep the sliced ribbon free of seams.
    w.upperSlate = UiObject("Upper Slate", w.root, {std::round(size.x * 0.33f) * 2, 66}, {0, size.y * 0.5f - 4});
    auto* ribbon = w.upperSlate->AddComponent<engine::Image>(engine::Sprite("dialog_ribbon"));
    ribbon->type = engine::Image::Type::Sliced;
    ribbon->raycastTarget = false;
    engine::GameObject* titleBox = UiObject("Title Box", w.upperSlate, {0, 0});
    titleBox->rectTransform()->FillParent();
    // With the box stretched over the ribbon, a negative size is an inset: 18 units at each side
    // and 5 above and below.
    titleBox->rectTransform()->sizeDelta = {-36, -10};
    w.title = Label(titleBox, "Title", 32, engine::Color::White(), "", true);
    w.title->outline = {3, kTitleOutline};
    w.title->wrap = false;
    w.controller->upperSlate = w.upperSlate->rectTransform();
    return w;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                           engine::Vector2 position, ButtonStyle style, engine::Vector2 size) {
    const char* sprite = style == ButtonStyle::Red    ? "ui_button_red"
                         : style == ButtonStyle::Blue ? "ui_button_blue"
                         : style == ButtonStyle::Grey ? "ui_button_grey"
                                                      : "ui_button";
    engine::GameObject* o = UiObject(name, parent, size, position);
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->type = engine::Image::Type::Sliced;
    auto* button = o->AddComponent<engine::Button>();
    engine::GameObject* box = UiObject("Label Box", o, {0, 0});
    box->rectTransform()->FillParent();
    box->rectTransform()->sizeDelta = {-24, -12};
    engine::Text* label = Label(box, "Label", 28, engine::Color::White(), labelKey, true);
    label->outline = {2, engine::Color(0, 0, 0, 0.4f)};
    return button;
}

engine::Button* MakeCloseButton(const WindowParts& window) {
    const auto size = window.root->rectTransform()->sizeDelta;
    // The offset is from the window's centre, so a 540 x 340 window gets its cross at (256, 156),
    // 14 units in from the corner both ways.
    engine::GameObject* holder = UiObject("Close Button", window.root, {60, 60}, {size.x * 0.5f - 14, size.y * 0.5f - 14});
    engine::Button* close = MakeButton(holder, "close", "", {0, 0}, ButtonStyle::Red, {58, 58});
    engine::Text* cross = ButtonLabel(close);
    SetFixedText(cross, "\xE2\x9C\x95");  // a drawn cross, as on every window
    if (cross) {
        cross->font = engine::FontFace::Body;
        // The maximum is raised along with the size; left at MakeButton's 28, auto-sizing would
        // hold the cross below 30.
        cross->fontSize = cross->maxSize = 30;
        cross->outline = {2, kTitleOutline};
    }
    return close;
}

engine::GameObject* MakeActionButtons(const WindowParts& window) {
    const auto size = window.root->rectTransform()->sizeDelta;
    // In a 340 high window the row's centre is at -170 + 58 = -112, so its lower edge is 23 units
    // above the panel's bottom.
    return UiObject("ActionButtons", window.root, {size.x - 40, 70}, {0, -size.y * 0.5f + 58});
}

engine::Text* ButtonLabel(engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetFixedText(engine::Text* text, const std::string& value) {
    if (!text) return;
    // The translation component is switched off before writing, otherwise it could put its own
    // key's text back over this one.
    if (auto* localized = text->gameObject()->GetComponent<engine::LocalizedText>()) localized->SetEnabled(false);
    text->SetText(value);
}

}  // namespace DialogKit
