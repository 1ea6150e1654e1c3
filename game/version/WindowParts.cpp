/*
 * Builds window object trees in code out of a few nested helpers. Node makes the sized and placed
 * object, Label and TextButton add components to it, and Window assembles a panel, header, button
 * row and optional corner button. The caller adds its own content to the pointers in the returned
 * Frame.
 */
#include "game/version/WindowParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"

namespace WindowParts {

namespace {
const engine::Color kBrown(0.33f, 0.2f, 0.1f, 1);

engine::Image* Sliced(engine::GameObject* o, const char* sprite) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    // Sliced drawing keeps the sprite's borders unstretched, so the same picture serves panels and
    // buttons of different sizes.
    image->type = engine::Image::Type::Sliced;
    return image;
}
}  // namespace

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 position) {
    auto* o = engine::GameObject::Create(name, parent, true);
    o->rectTransform()->sizeDelta = size;
    o->rectTransform()->anchoredPosition = position;
    return o;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& key, float size,
                    engine::Vector2 box, engine::Vector2 position) {
    auto* o = Node(name, parent, box, position);
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = kBrown;
    // With an empty key no LocalizedText is added, so nothing here competes with a text the caller
    // sets itself.
    if (!key.empty()) o->AddComponent<engine::LocalizedText>(key);
    return text;
}

engine::GameObject* TextButton(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                               engine::Vector2 position, const char* sprite) {
    auto* o = Node(name, parent, {190, 62}, position);
    Sliced(o, sprite);
    o->AddComponent<engine::Button>();
    auto* label = Label(o, "Label", labelKey, 26, {180, 56});
    // Label has already set the brown text colour, so the button's own style has to come after it.
    label->font = engine::FontFace::Title;
    label->color = engine::Color::White();
    label->outline = {2, engine::Color(0, 0, 0, 0.45f)};
    return o;
}

Frame Window(engine::GameObject* parent, const std::string& name, engine::Vector2 size, const std::string& titleKey,
             bool closable) {
    Frame frame;
    frame.root = Node(name, parent, size);
    frame.background = Node("Background", frame.root, size);
    Sliced(frame.background, "ui_panel");
    // For a window of 580 by 340 the header is 406 wide and sits at y = 170 - 8 = 162, so it
    // straddles the panel's top edge.
    auto* slate = Node("Upper Slate", frame.root, {size.x * 0.7f, 64}, {0, size.y / 2 - 8});
    Sliced(slate, "ui_panel_header");
    auto* title = Label(slate, "Title", titleKey, 30, {size.x * 0.66f, 56});
    title->font = engine::FontFace::Title;
    title->color = engine::Color::White();
    title->outline = {2, engine::Color(0.45f, 0.25f, 0.05f, 0.8f)};
    // In the same window the button row lies at y = -170 + 56 = -114.
    frame.actionButtons = Node("ActionButtons", frame.root, {size.x, 80}, {0, -size.y / 2 + 56});
    if (closable) {
        auto* corner = Node("Close Button", frame.root, {56, 56}, {size.x / 2 - 18, size.y / 2 - 18});
        // The clickable object is the inner one named "close", the name WReviewApp::OnButtonClick
        // compares with. Hiding frame.closeButton hides picture and label too, as both hang on
        // this object.
        frame.closeButton = Node("close", corner, {56, 56});
        Sliced(frame.closeButton, "ui_button_red");
        frame.closeButton->AddComponent<engine::Button>();
        auto* x = Label(frame.closeButton, "Label", "", 30, {50, 50});
        // The sign needs no translation, so the key is empty and the text is written directly.
        x->text = "X";
        x->font = engine::FontFace::Title;
        x->color = engine::Color::White();
    }
    // Added last, because the controller needs handles to the background and the header built
    // above.
    auto* controller = frame.root->AddComponent<WindowController>();
    controller->background = engine::Handle<engine::Transform>(frame.background->transform());
    controller->upperSlate = engine::Handle<engine::RectTransform>(slate->rectTransform());
    return frame;
}

}  // namespace WindowParts
