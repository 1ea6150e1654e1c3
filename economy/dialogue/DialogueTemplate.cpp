/*
 * Builds the dialogue's object tree in code and registers the character portraits as templates.
 * BuildDialogueManager adds the DialogueManager component first, then stores each important part
 * in its fields as that part is made, so the returned root is already wired. The portraits are not
 * part of that tree: they are built later, on request, by the functions RegisterDialogueTemplates
 * hands to Resources.
 */
#include "economy/dialogue/DialogueTemplate.h"

#include <string>

#include "core/CharacterID.h"
#include "economy/DialogueManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Templates.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// The offsets below are chosen against this size. Across, the portrait circle covers -311 to -161
// and the text box -159 to 311, both within the 320 on either side of the middle.
constexpr Vector2 kBoxSize{640, 176};

// For decoration that must not catch clicks: with raycastTarget off, the pointer reaches whatever
// lies behind the picture.
GameObject* Picture(const std::string& name, GameObject* parent, const char* sprite, Vector2 size, Vector2 at = {}) {
    GameObject* o = DialogKit::UiObject(name, parent, size, at);
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->type = engine::Image::Type::Sliced;
    image->raycastTarget = false;
    return o;
}

// A button whose label is its child "Text", as the player takes it at start.
engine::Button* BoxButton(GameObject* parent, const char* name, const char* sprite, Vector2 size, Vector2 at) {
    GameObject* o = DialogKit::UiObject(name, parent, size, at);
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->type = engine::Image::Type::Sliced;
    auto* button = o->AddComponent<engine::Button>();
    GameObject* label = DialogKit::UiObject("Text", o, {0, 0});
    label->rectTransform()->FillParent();
    // On a rect that fills its parent, sizeDelta is the difference from the parent's size, so a
    // 170 by 46 button leaves its label 150 by 38.
    label->rectTransform()->sizeDelta = {-20, -8};
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 24;
    text->font = engine::FontFace::Title;
    text->color = engine::Color::White();
    text->outline = {2, engine::Color(0, 0, 0, 0.4f)};
    // A long translation shrinks from 24 down to 14 to fit the button.
    text->autoSize = true;
    text->minSize = 14;
    text->maxSize = 24;
    return button;
}

// The numeric value of the ID makes both the object name and the sprite name, and the same text
// ends the template path. Renumbering CharacterID therefore means renaming the sprites as well.
GameObject* BuildPortrait(GameObject* parent, CharacterID id) {
    const std::string sprite = "dpbig_" + std::to_string(static_cast<int>(id));
    GameObject* o = DialogKit::UiObject("dpbig_" + std::to_string(static_cast<int>(id)), parent, {128, 128});
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return o;
}

}  // namespace

GameObject* BuildDialogueManager(GameObject* parent) {
    GameObject* root = FullFrame("DialogueManager", parent);
    auto* dialogue = root->AddComponent<DialogueManager>();

    // The box sits in the middle, clear of the bars along the top and bottom
    // edges that lines point at; a line's position moves it from there.
    GameObject* container = DialogKit::UiObject("Container", root, kBoxSize);
    auto* box = container->rectTransform();
    dialogue->rectTransform = box;

    GameObject* charBG = Picture("Char BG", container, "dialogue_portrait_bg", {150, 150}, {-236, -8});
    dialogue->charBG = charBG->rectTransform();
    // An empty holder, the same 128 by 128 as the portraits from BuildPortrait, so a portrait
    // placed in it fits the circle.
    GameObject* character = DialogKit::UiObject("Character", charBG, {128, 128});
    dialogue->charTransform = character->transform();

    GameObject* textbox = DialogKit::UiObject("Textbox", container, {470, 150}, {76, 4});
    dialogue->textbox = textbox->rectTransform();
    GameObject* bubble = Picture("Textbox BG", textbox, "dialogue_box", {470, 150});
    bubble->rectTransform()->FillParent();
    // Mirrors the bubble picture. The text is a sibling of the bubble and not its child, otherwise
    // its letters would be mirrored too.
    bubble->transform()->localScale.x = -1;
    dialogue->textboxBG = bubble->transform();
    GameObject* textHolder = DialogKit::UiObject("Text Box", textbox, {0, 0});
    textHolder->rectTransform()->FillParent();
    // Leaves 426 by 96 for the text, raised by 16. In the container's coordinates its lower edge
    // is at 4 + 16 - 48 = -28, just above the top of the buttons panel at -29, so long text does
    // not run under the buttons.
    textHolder->rectTransform()->sizeDelta = {-44, -54};
    textHolder->rectTransform()->anchoredPosition = {0, 16};
    auto* text = textHolder->AddComponent<engine::Text>();
    text->fontSize = 22;
    text->color = DialogKit::kBrownText;
    text->alignH = engine::TextAlignH::Left;
    text->autoSize = true;
    text->minSize = 14;
    text->maxSize = 22;
    dialogue->textboxText = text;

    GameObject* buttons = DialogKit::UiObject("Buttons Panel", container, {460, 50}, {76, -54});
    dialogue->buttonsPanel = buttons->rectTransform();
    // The first button is the right-hand one, covering 45 to 215 in the panel, and the second
    // covers -135 to 35, which leaves a gap of 10 between them.
    dialogue->firstButton = BoxButton(buttons, "button1", "ui_button", {170, 46}, {130, 0});
    dialogue->secondButton = BoxButton(buttons, "button2", "ui_button_blue", {170, 46}, {-50, 0});
    dialogue->skipButton = BoxButton(container, "skip", "ui_button_grey", {90, 36}, {270, 70});
    // The skip label has a fixed translation key. The other two buttons are left without a label
    // here, because theirs depend on the line being shown.
    dialogue->skipButton->gameObject()->Find("Text")->AddComponent<engine::LocalizedText>("dialogue_skip");

    // A child of the root and not of the container, so moving the box to a line's position does
    // not drag the arrow along.
    GameObject* arrow = DialogKit::UiObject("Arrow", root, {72, 72});
    // The arrow turns about its tip, so the tip (not its middle) lands on the
    // target's edge and the arrow never covers what it points at.
    arrow->rectTransform()->pivot = {1, 0.5f};
    auto* arrowImage = arrow->AddComponent<engine::Image>(engine::Sprite("dialogue_arrow"));
    arrowImage->preserveAspect = true;
    arrowImage->raycastTarget = false;
    dialogue->arrow = arrow;
    return root;
}

void RegisterDialogueTemplates() {
    // Starts at 1, so the entry at index 0 of the names gets no portrait template.
    for (int id = 1; id < static_cast<int>(kCharacterIDNames.size()); ++id) {
        const auto character = static_cast<CharacterID>(id);
        // The builder runs after this loop has ended, so it captures its own copy of the ID.
        engine::Resources::RegisterTemplate("AllScene/CharacterIcons/dpbig_" + std::to_string(id),
                                            [character](GameObject* parent) { return BuildPortrait(parent, character); });
    }
}
