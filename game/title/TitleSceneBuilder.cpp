// The title scene: a cosy living room with the logo, the greeting, the play
// button and a row of round buttons.
#include "flow/start/Constants.h"
#include "game/title/CreditsController.h"
#include "game/title/EnvelopeController.h"
#include "game/title/TitleCharacterController.h"
#include "game/title/TitleScene.h"
#include "game/title/TitleSceneController.h"
#include "game/title/TitleUi.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Adds a decorative sprite that keeps its proportions and lets presses through. The image is
// returned so callers can change those defaults or reach its object.
engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size,
                       Vector2 position, float rotation = 0) {
    GameObject* o = TitleNode(name, parent, size, position);
    o->transform()->localRotation = rotation;
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A gentle endless sway or bob, so the room feels alive.
void Sway(GameObject* o, float degrees, float seconds) {
    engine::Transform* t = o->transform();
    // Starting at one extreme makes the endless yoyo swing evenly around upright. The plant, with
    // 3 degrees and 2.2 seconds, goes from -3 to 3 and needs 4.4 seconds to swing there and back.
    t->localRotation = -degrees;
    engine::Tweens::To<float>([t] { return t->localRotation; }, [t](float r) { t->localRotation = r; }, degrees, seconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(o);
}

void Bob(GameObject* o, float height, float seconds) {
    auto* rt = o->rectTransform();
    // The resting height is read once, so the tween's end is fixed. For the title character, at
    // -95 with a height of 10, the movement runs between -95 and -85. The setter takes x afresh
    // each time and so leaves sideways placement alone.
    const float base = rt->anchoredPosition.y;
    engine::Tweens::To<float>([rt] { return rt->anchoredPosition.y; },
                              [rt](float y) { rt->anchoredPosition = {rt->anchoredPosition.x, y}; }, base + height,
                              seconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(o);
}

// Creation order is drawing order, so the background comes first and the warm light last, over the
// furniture. None of these images takes presses, which keeps the room from blocking the controls.
void BuildRoom(GameObject* canvas) {
    GameObject* room = TitleNode("Room", canvas, {1024, 600});
    auto* bg = room->AddComponent<engine::Image>(engine::Sprite("title_background"));
    bg->raycastTarget = false;
    Picture(room, "Picture", "title_picture", {110, 110}, {-330, 160}, -3);
    GameObject* shelf = TitleNode("Shelf", room, {170, 16}, {-400, 12});
    TitlePanel(shelf, "title_shelf")->raycastTarget = false;
    Picture(room, "Books", "title_books", {78, 78}, {-425, 50});
    Picture(room, "Teapot", "title_teapot", {56, 56}, {-360, 42});
    // The rug gives up its proportions so that the sprite fills the flat 460 by 90 area.
    Picture(room, "Rug", "title_rug", {460, 90}, {250, -165})->preserveAspect = false;
    Picture(room, "Sofa", "title_sofa", {230, 230}, {-370, -75});
    GameObject* plant = Picture(room, "Plant", "title_plant", {140, 140}, {455, -95})->gameObject();
    Sway(plant, 3, 2.2f);
    GameObject* cat = Picture(room, "Cat", "title_cat", {110, 110}, {215, -120})->gameObject();
    Sway(cat, 2, 1.6f);
    GameObject* glow = TitleNode("Warm Light", room, {1024, 600});
    glow->AddComponent<engine::Image>(engine::Sprite("title_warm_light"))->raycastTarget = false;
}

// The logo returns its root so the scene controller can keep it as gameTitle. The cheat button is
// centred at the same point as the house, and being added later it lies on top.
GameObject* BuildLogo(GameObject* canvas, TitleSceneController* controller) {
    GameObject* logo = TitleNode("Game Title", canvas, {520, 130}, {0, 205});
    TitlePanel(logo, "title_logo")->raycastTarget = false;
    engine::Text* name =
        TitleText(logo, "Name", Constants::TITLE_NAME, 76, Color::RGBA8(255, 247, 230), engine::FontFace::Title);
    name->outline = {4, Color::RGBA8(120, 50, 14)};
    name->wrap = false;
    Picture(logo, "House", "title_house", {96, 96}, {-250, 52}, -10);
    Picture(logo, "Sparkle", "title_sparkle", {50, 50}, {250, 50}, 12);
    // The hidden cheat button sits on the house.
    GameObject* cheat = TitleNode("cheat", logo, {90, 90}, {-250, 52});
    // A fully clear image gives the button an area to press without showing anything. It keeps its
    // raycastTarget setting, unlike the pictures around it.
    cheat->AddComponent<engine::Image>()->color = Color::Clear();
    // The subscription can outlive the controller, so it is resolved through a handle at each
    // click.
    engine::Handle<TitleSceneController> handle(controller);
    cheat->AddComponent<engine::Button>()->onClick.Subscribe([handle] {
        if (TitleSceneController* title = handle.Get()) title->OnCheatButtonClick();
    });
    return logo;
}

void BuildGreeting(GameObject* canvas, TitleSceneController* controller) {
    GameObject* card = TitleNode("Welcome", canvas, {470, 60}, {0, 100});
    TitlePanel(card, "title_card")->raycastTarget = false;
    // The label starts empty and is handed to the controller as the place for the greeting.
    engine::Text* welcome = TitleText(card, "Label", "", 30, TitlePalette::Ink, engine::FontFace::Title);
    // With wrapping off, a long player name shrinks the text from 30 down to 14 at the least and
    // stays on one line.
    welcome->autoSize = true;
    welcome->maxSize = 30;
    welcome->minSize = 14;
    welcome->wrap = false;
    controller->playerNameTMP = welcome;
}

void BuildCharacter(GameObject* canvas) {
    // A whole figure standing on the rug, clear of the window frame.
    GameObject* character = TitleNode("Title Character", canvas, {150, 225}, {392, -95});
    character->AddComponent<engine::Image>(engine::Sprite("title_granny"))->preserveAspect = true;
    // The figure is only decoration, so presses pass through it to whatever lies behind.
    character->GetComponent<engine::Image>()->raycastTarget = false;
    character->AddComponent<TitleCharacterController>();
    Bob(character, 10, 1.4f);
}

void BuildButtons(GameObject* canvas, TitleSceneController* controller) {
    // A soft glow breathes behind the play button and draws the eye to it.
    GameObject* glow = TitleNode("Play Glow", canvas, {360, 150}, {0, -15});
    auto* glowImage = glow->AddComponent<engine::Image>(engine::Sprite("title_glow"));
    glowImage->raycastTarget = false;
    // The alpha moves between the image's starting value and 0.35, taking 1.1 seconds each way.
    engine::Tweens::To<float>([glowImage] { return glowImage->color.a; }, [glowImage](float a) { glowImage->color.a = a; },
                              0.35f, 1.1f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(glow);
    // Shares its centre with the glow and is made after it, so it is drawn on top. The glow is 360
    // by 150 against the button's 280 by 92 and shows 40 at each side and 29 above and below.
    TitleButton(canvas, "play", "title_play", {0, -15}, {280, 92}, "title_play_button");

    // A wooden shelf along the front of the room carries the round buttons.
    GameObject* bar = TitleNode("Bottom Bar", canvas, {880, 118}, {0, -236});
    TitlePanel(bar, "title_bar")->raycastTarget = false;
    // One row for each round button: its name, its icon sprite and the key of its caption. The
    // position in the array is the position on the shelf, from left to right.
    struct Round {
        const char* name;
        const char* icon;
        const char* caption;
    };
    const Round buttons[] = {
        {"setting", "settings", "title_settings"},   {"language", "flag-EN", "title_language"},
        {"change_name", "title_pencil", "title_name"}, {"achievement", "trophy", "title_achievements"},
        {"credit", "title_scroll", "title_credits"},  {"facebook", "title_social", "title_social"},
        {"more_game", "title_games", "title_more_games"},
    };
    const float spacing = 120;
    // Centres the row on the shelf. Seven buttons give -(7 - 1) * 120 / 2 = -360 for the first and
    // 360 for the last; at 70 wide they reach 395 to each side, within the shelf's 440. The count
    // is turned into a float before the minus sign, since negating the unsigned size would wrap
    // around.
    float x = -float(std::size(buttons) - 1) * spacing / 2;
    for (const Round& b : buttons) {
        GameObject* o = TitleIconButton(bar, b.name, b.icon, {x, 14}, 70, b.caption);
        // Comparing through std::string compares the characters; two plain char pointers would
        // compare addresses. The controller keeps this button, whose icon starts as the English
        // flag.
        if (std::string(b.name) == "language") controller->languageButton = o;
        x += spacing;
    }
}

// Builds the intro letter in its resting state and gives the controllers their handles. The
// controller sits on the envelope, above the letter in the tree, and answers the click of the
// button named "letter_play".
void BuildEnvelope(GameObject* canvas, TitleSceneController* controller) {
    GameObject* envelope = TitleNode("Envelope", canvas, {1024, 600});
    // The half-clear shade has no sprite and covers the full 1024 by 600 frame, dimming the room.
    // It is not taken out of raycasts as the decorative pictures are.
    auto* shade = envelope->AddComponent<engine::Image>();
    shade->color = Color(0.16f, 0.08f, 0.02f, 0.55f);
    auto* envelopeController = envelope->AddComponent<EnvelopeController>();
    Picture(envelope, "Envelope Body", "title_envelope", {260, 260}, {0, -40});

    // The letter is a canvas of its own (full frame) so its order can rise
    // above the envelope; the paper sits inside it.
    GameObject* letter = TitleNode("Letter", envelope, {1024, 600});
    envelopeController->letter = letter->AddComponent<engine::Canvas>();
    GameObject* paper = TitleNode("Paper", letter, {560, 400}, {0, 10});
    TitlePanel(paper, "title_window_panel");
    GameObject* textBox = TitleNode("Text", paper, {480, 250}, {0, 45});
    // Left empty here; PlayEnvelopeAnimation fills it in at each opening.
    engine::Text* text = TitleText(textBox, "Label", "", 24, TitlePalette::Ink);
    text->lineSpacing = 1.15f;
    envelopeController->letterText = text;
    GameObject* play = TitleButton(paper, "letter_play", "play_txt", {0, -140}, {240, 70}, "title_play_button");
    // Relies on TitleButton naming its caption child "Label" and giving it a Text. If that name
    // changes, this lookup breaks.
    envelopeController->playButtonText = play->Find("Label")->GetComponent<engine::Text>();
    // The letter stays in the envelope until the opening's event brings it out.
    letter->SetActive(false);
    // Both nodes start inactive and wake in two steps: PlayEnvelopeAnimation activates the
    // envelope, and OnEnvelopeOpen the letter once the envelope has grown in.
    envelope->SetActive(false);
    controller->envelopeController = envelopeController;
}

// A panel of thanks that can pop in over the title; nothing opens it by
// default (the credit button opens the credits window).
void BuildCreditsPanel(GameObject* canvas) {
    GameObject* panel = TitleNode("Credits Panel", canvas, {420, 260});
    TitlePanel(panel, "title_window_panel");
    TitleLabel(panel, "Label", "credits_text", 22, TitlePalette::Ink);
    // Alpha starts at 0 so that the first Show fades in from nothing. Show finds this group again
    // and does not add another.
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0;
    panel->AddComponent<CreditsController>();
    panel->SetActive(false);
}

}  // namespace

// Builds the camera, the canvas and then the layers from back to front. The later builders take
// the controller because they store handles in it or connect clicks to it.
void BuildTitleScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    // The camera stands 10 units in front of the canvas plane at z = 0.
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();

    // Sorting order 0 is the base that the letter's own canvas rises above when it opens.
    engine::Canvas* canvas = engine::Canvas::Create("Title Canvas", 0);
    GameObject* root = canvas->gameObject();
    // The controller first: its creation runs start-up, which the rest of the
    // scene may rely on.
    auto* controller = root->AddComponent<TitleSceneController>();
    BuildRoom(root);
    BuildCharacter(root);
    controller->gameTitle = BuildLogo(root, controller);
    BuildGreeting(root, controller);
    BuildButtons(root, controller);
    BuildCreditsPanel(root);
    // Comes last so that the envelope and its shade cover the room, the buttons and the credits
    // panel.
    BuildEnvelope(root, controller);
}
