// The settings, language, name, quit and start windows.
#include "flow/start/LanguageChoice.h"
#include "core/player/PlayerName.h"
#include "game/title/TitleTemplates.h"
#include "game/title/TitleUi.h"
#include "game/title/TitleWindowFrame.h"
#include "game/title/WChangeLanguage.h"
#include "game/title/WChangeName.h"
#include "game/title/WConfirmExit.h"
#include "game/title/WSettings.h"
#include "game/title/WStartConfirmation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// A row card: an icon, a caption and room on the right for a control.
GameObject* RowCard(GameObject* parent, const std::string& name, const std::string& icon, const std::string& captionKey,
                    Vector2 position, Vector2 size = {440, 78}) {
    // Child positions count from the card's centre, so the left edge of a 440-wide card is at -220
    // and its icon is centred at -176.
    GameObject* card = TitleNode(name, parent, size, position);
    TitlePanel(card, "title_card");
    TitleNode("Icon", card, {50, 50}, {-size.x / 2 + 44, 0})
        ->AddComponent<engine::Image>(engine::Sprite(icon))
        ->preserveAspect = true;
    // From the icon to the control's left edge (a 130-wide control at x 130),
    // shrinking to fit, so a long caption never runs under the control.
    const float left = -size.x / 2 + 80, right = size.x / 2 - 175;
    // With the default width, left is -140 and right is 45, giving a box 185 wide centred at
    // -47.5. The control starts at 65, so 20 units stay free between them.
    GameObject* label = TitleNode("Caption", card, {right - left, size.y}, {(left + right) / 2, 0});
    engine::Text* t = TitleLabel(label, "Label", captionKey, 26, TitlePalette::Ink, engine::FontFace::Title);
    t->alignH = engine::TextAlignH::Left;
    t->wrap = false;
    t->autoSize = true;
    t->minSize = 12;
    t->maxSize = 26;
    return card;
}

// An on/off switch button: grey "off" underneath, the green "on" object above
// it shown while the thing plays.
GameObject* Switch(GameObject* card, const std::string& name, Vector2 position) {
    // The button carries `name`, which is what the window's click handler receives. What this
    // function returns is the "On" overlay, so the caller can show or hide it without touching the
    // button or its "off" caption.
    GameObject* button = TitleButton(card, name, "settings_off", position, {130, 54}, "ui_button_grey");
    GameObject* on = TitleNode("On", button, {130, 54});
    // Drawn over the switch; the tap still goes to the switch itself.
    TitlePanel(on, "ui_button")->raycastTarget = false;
    engine::Text* caption = TitleLabel(on, "Label", "settings_on", 22, Color::White(), engine::FontFace::Title);
    caption->outline = {2, TitlePalette::Outline};
    return on;
}

// The box fixes the area and the label fills it, so size and position belong to the box, not to
// the text.
engine::Text* Message(GameObject* panel, const std::string& key, Vector2 size, Vector2 position, float fontSize = 26) {
    GameObject* box = TitleNode("Message", panel, size, position);
    return TitleLabel(box, "Label", key, fontSize, TitlePalette::Ink);
}

}  // namespace

GameObject* BuildWSettings(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WSettings", {{560, 400}, "settings_title"});
    auto* settings = w.root->AddComponent<WSettings>();
    // Rows are 78 high and 92 apart, from y 80 to -12, which leaves 14 between them. Another row
    // needs a taller window, since this one already ends at -51 and the action row begins at -104.
    GameObject* music = RowCard(w.panel, "Music", "music", "settings_music", {0, 80});
    settings->musicIcon = Switch(music, "music", {130, 0});
    GameObject* sound = RowCard(w.panel, "Sound", "sound_on", "settings_sound", {0, -12});
    settings->soundIcon = Switch(sound, "sound", {130, 0});
    TitleButton(w.actions, "reset", "reset_game", {-120, 0}, {210, 62}, "ui_button_red");
    // The component gets a reference to this button, while "reset" is known by its name alone.
    settings->main_menu = TitleButton(w.actions, "main_menu", "settings_main_menu", {120, 0}, {210, 62}, "ui_button_blue");
    return w.root;
}

GameObject* BuildWChangeLanguage(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WChangeLanguage", {{660, 470}, "language_title"});
    auto* window = w.root->AddComponent<WChangeLanguage>();
    // The glow is made before the flags so that it is drawn beneath their cards.
    GameObject* glow = TitleNode("Flag Glow", w.panel, {150, 150});
    glow->AddComponent<engine::Image>(engine::Sprite("title_glow"))->preserveAspect = true;
    window->flagGlow = glow;
    for (int i = 0; i < LanguageCount(); ++i) {
        const std::string code = LanguageCodeOf(LanguageAt(i));
        // The first four languages fill the top row and the rest go below. Top cards sit at x
        // -213, -71, 71 and 213; indices 4 to 6 sit at -142, 0 and 142.
        const int row = i < 4 ? 0 : 1;
        const int column = row == 0 ? i : i - 4;
        // The lower row is centred for three cards. An eighth language would land at x 284 and
        // upset the balance, so change these numbers together with the language list.
        const float rowWidth = row == 0 ? 4 : 3;
        Vector2 at{(float(column) - (rowWidth - 1) / 2) * 142, row == 0 ? 110.0f : -20.0f};
        // The object name joins the code with an underscore and the sprite name with a hyphen. For
        // a code "en" they are "flag_en" and "flag-en", and the two must not be mixed up.
        GameObject* flag = TitleNode("flag_" + code, w.panel, {128, 112}, at);
        TitlePanel(flag, "title_card");
        flag->AddComponent<engine::Button>();
        TitleNode("Image", flag, {70, 58}, {0, 14})
            ->AddComponent<engine::Image>(engine::Sprite("flag-" + code))
            ->preserveAspect = true;
        GameObject* caption = TitleNode("Caption", flag, {114, 28}, {0, -36});
        engine::Text* t = TitleLabel(caption, "Label", "language_name_" + code, 17, TitlePalette::Ink);
        t->autoSize = true;
        t->maxSize = 17;
        t->minSize = 10;
        t->wrap = false;
        // Cards are added in LanguageAt order, so an index into this list is also a language
        // index.
        window->flagTransforms.emplace_back(flag);
    }
    TitleButton(w.actions, "cancel", "cancel_txt", {-120, 0}, {200, 62}, "ui_button_grey");
    TitleButton(w.actions, "select", "select_txt", {120, 0}, {200, 62});
    return w.root;
}

GameObject* BuildWChangeName(GameObject* parent) {
    // TitleSceneController compares the active window's name with "WChangeName" before it passes
    // on the return key, so renaming the root here would cut that link.
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WChangeName", {{540, 360}, "name_title"});
    Message(w.panel, "name_prompt", {440, 60}, {0, 80});
    GameObject* fieldObject = TitleNode("Name Field", w.panel, {400, 70}, {0, 0});
    TitlePanel(fieldObject, "title_card");
    auto* field = fieldObject->AddComponent<engine::InputField>();
    // The limit comes from the shared name constant, so the field follows when that changes.
    field->characterLimit = kMaxPlayerNameLength;
    GameObject* textBox = TitleNode("Text", fieldObject, {360, 60});
    // Typed text is a plain TitleText, because a translated label would write its own words into
    // it. The placeholder is a label and does follow the language.
    engine::Text* typed = TitleText(textBox, "Label", "", 30, TitlePalette::Ink, engine::FontFace::Title);
    typed->wrap = false;
    GameObject* placeholderBox = TitleNode("Placeholder", fieldObject, {360, 60});
    engine::Text* placeholder = TitleLabel(placeholderBox, "Label", "name_placeholder", 26, TitlePalette::SoftInk);
    field->textComponent = typed;
    field->placeholder = placeholder;
    // The component reads the field when it wakes.
    auto* window = w.root->AddComponent<WChangeName>();
    window->inputText = field;
    TitleButton(w.actions, "cancel", "cancel_txt", {-120, 0}, {200, 62}, "ui_button_grey");
    // TitleButton returns the object, so the Button component is fetched from it for the window to
    // keep.
    window->btnOk = TitleButton(w.actions, "ok", "ok", {120, 0}, {200, 62})->GetComponent<engine::Button>();
    return w.root;
}

GameObject* BuildWConfirmExit(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WConfirmExit", {{520, 350}, "exit_title"});
    w.root->AddComponent<WConfirmExit>();
    TitleNode("Door", w.panel, {80, 80}, {0, 85})->AddComponent<engine::Image>(engine::Sprite("title_exit"))->preserveAspect =
        true;
    // The door covers y 45 to 125 and this box -27 to 43, so they clear each other by 2. The
    // smaller font helps longer translations fit the 70-high box.
    Message(w.panel, "exit_message", {450, 70}, {0, 8}, 23);
    TitleButton(w.actions, "yes", "yes_exit", {-110, 0}, {190, 62}, "ui_button_red");
    TitleButton(w.actions, "no", "no_txt", {110, 0}, {190, 62});
    return w.root;
}

GameObject* BuildWStartConfirmation(GameObject* parent) {
    TitleWindowParts w = BuildTitleWindowFrame(parent, "WStartConfirmation", {{580, 400}, "start_title"});
    auto* window = w.root->AddComponent<WStartConfirmation>();
    Message(w.panel, "start_message", {500, 60}, {0, 118}, 22);
    // Builds one statistics card and returns its value text, so the window can write the number
    // later. Icon, caption and value are stacked without overlap: 5 to 59, -23 to 3 and -61 to
    // -23, inside a card reaching from -65 to 65.
    auto stat = [&](const std::string& name, const std::string& icon, const std::string& key, float x) {
        GameObject* card = TitleNode(name, w.panel, {220, 130}, {x, 0});
        TitlePanel(card, "title_card");
        TitleNode("Icon", card, {54, 54}, {0, 32})->AddComponent<engine::Image>(engine::Sprite(icon))->preserveAspect = true;
        TitleLabel(TitleNode("Caption", card, {200, 26}, {0, -10}), "Label", key, 19, TitlePalette::SoftInk);
        GameObject* valueBox = TitleNode("Value", card, {200, 38}, {0, -42});
        // The "0" is a starting value. It is plain text, not a label, because the figure is set by
        // code.
        engine::Text* value = TitleText(valueBox, "Label", "0", 32, TitlePalette::Ink, engine::FontFace::Title);
        return value;
    };
    // Cards 220 wide at x -125 and 125 leave 30 between them, and the two buttons below use the
    // same width and offsets, so the columns line up.
    window->levelCompleteText = stat("Levels", "trophy", "start_levels", -125);
    window->coinsOwnedText = stat("Coins", "coin", "start_coins", 125);
    window->newGameBtn = TitleButton(w.actions, "new_game", "start_new_game", {-125, 0}, {220, 62}, "ui_button_red")
                             ->GetComponent<engine::Button>();
    window->continueBtn =
        TitleButton(w.actions, "continue", "start_continue", {125, 0}, {220, 62})->GetComponent<engine::Button>();
    return w.root;
}
