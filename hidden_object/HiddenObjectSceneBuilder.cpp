// The round's scene: the room with its objects (world, layer 8), and over it
// the customer column, the top bar with time and served count, the hint
// buttons and the pause button.
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "hidden_object/HOArt.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HODevCheatButtons.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HOTouch.h"
#include "hidden_object/HiddenObjectScene.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/MagnetController.h"
#include "hidden_object/ThermometerController.h"
#include "hidden_object/TimerManager.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/windows/HOWindows.h"
#include "ui/dialogs/DialogKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The scene builds this many slots whatever the mode. StartRound in the controller then switches
// off and drops those past customerCount: with a count of 3, slots 3 and 4 go. A count above five
// gets no extra slots, since nothing there adds any.
constexpr int kMostCustomers = 5;
constexpr Color kInk = Color::RGBA8(92, 58, 33);

// With raycastTarget off the picture takes no touches, so a tap on a button's icon reaches the
// button under it. preserveAspect keeps a picture that isn't square in shape inside the size
// given.
engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
    GameObject* o = DialogKit::UiObject(name, parent, size, at);
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The text starts empty and shrinks from fontSize down to 10 to fit its box, so fontSize has to
// stay above 10; the callers here pass 15 or more. BuildCustomer replaces the lower limit for the
// wish text.
engine::Text* Caption(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize, Color color) {
    GameObject* o = DialogKit::UiObject(name, parent, size, at);
    auto* t = o->AddComponent<engine::Text>("");
    t->fontSize = fontSize;
    t->color = color;
    t->autoSize = true;
    t->minSize = 10;
    t->maxSize = fontSize;
    return t;
}

// Builds slot i at kOutsideX, where it waits for its TweenIn. Slots sit 96.5 apart from top to
// bottom: slot 0 at y 200, slot 1 at 103.5, slot 4 at -186. A slot is 90 high, which leaves a gap
// of 6.5, so a taller card needs a wider step.
HOCustomer* BuildCustomer(GameObject* container, int i) {
    GameObject* slot = DialogKit::UiObject("Customer " + std::to_string(i), container, {200, 90},
                                           {HOCustomer::kOutsideX, (2 - 0.965f * float(i)) * 100});
    auto* customer = slot->AddComponent<HOCustomer>();
    customer->custIdx = i;
    auto* card = slot->AddComponent<engine::Image>(engine::Sprite("ho_customer_card"));
    card->type = engine::Image::Type::Sliced;
    card->raycastTarget = false;
    customer->custImg = Picture(slot, "Portrait", "char_1", {66, 66}, {-62, 8});
    GameObject* bubble = DialogKit::UiObject("Bubble", slot, {104, 74}, {42, 4});
    auto* bubbleImage = bubble->AddComponent<engine::Image>(engine::Sprite("ho_bubble"));
    bubbleImage->type = engine::Image::Type::Sliced;
    bubbleImage->raycastTarget = false;
    // The picture and the text share the middle of the bubble and would overlap if both were on,
    // so the text starts hidden.
    customer->itemWantedImage = Picture(bubble, "Wish Image", "", {60, 60}, {});
    customer->itemWantedText = Caption(bubble, "Wish Text", HOCustomer::kWishTextBox, {}, 17, kInk);
    customer->itemWantedText->minSize = HOCustomer::kWishTextMinSize;
    customer->itemWantedText->gameObject()->SetActive(false);
    for (int h = 0; h < 3; ++h)
        customer->heartImages[h] = Picture(slot, "Heart " + std::to_string(h), "heart", {20, 20}, {-84.0f + 22 * h, -34});
    customer->valueIcon = Picture(slot, "Value Icon", "ho_coin", {18, 18}, {10, -36});
    customer->valueText = Caption(slot, "Value", {70, 20}, {52, -36}, 15, kInk);
    GameObject* coin = DialogKit::UiObject(HOCustomer::kCoinName, slot, {64, 64}, {220, 0});  // in the column once the slot has gone
    coin->AddComponent<engine::Image>(engine::Sprite("ho_coin"))->preserveAspect = true;
    coin->AddComponent<engine::Button>();
    coin->SetActive(false);
    customer->coin = coin;
    return customer;
}

// The name carries the tool number: i = 0 makes "hint1", and the controller's OnButtonClick turns
// the digit back into 0. The same i is the place in hintButtons and hintButtonTexts and the
// AmuletID whose count is shown, so the name, both arrays and the order of the tools have to
// change together.
GameObject* HintButton(GameObject* bar, int i, const char* icon, float x, HiddenObjectSceneController* controller) {
    GameObject* b = DialogKit::UiObject("hint" + std::to_string(i + 1), bar, {70, 70}, {x, 0});
    auto* disc = b->AddComponent<engine::Image>(engine::Sprite("ui_slot"));
    disc->type = engine::Image::Type::Sliced;
    b->AddComponent<engine::Button>();
    Picture(b, "Icon", icon, {52, 52}, {0, 4});
    GameObject* countBack = DialogKit::UiObject("Count", b, {30, 24}, {24, -24});
    countBack->AddComponent<engine::Image>(engine::Sprite("ho_bar"))->raycastTarget = false;
    controller->hintButtonTexts[i] = Caption(countBack, "Count Text", {28, 22}, {}, 16, Color::White());
    controller->hintButtons[i] = b;
    return b;
}

}  // namespace

// Creates the camera, the controller on the canvas, the play field and then the interface, linking
// them by handles on the way. The controller's Awake has run before its links are filled in, so
// work that needs the field or the customers waits for StartRound.
void BuildHiddenObjectScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();

    // The controller comes first: its creation runs start-up, which the rest
    // of the scene relies on.
    engine::Canvas* canvas = engine::Canvas::Create("HO Canvas", 0);
    GameObject* ui = canvas->gameObject();
    // The controller sits on the canvas root, so the round's buttons reach it.
    GameObject* controllerObject = ui;
    auto* controller = controllerObject->AddComponent<HiddenObjectSceneController>();
    controller->uiCanvas = ui;

    GameObject* field = GameObject::Create("HO Items Container");
    field->layer = HOSystem::kObjectLayer;
    auto* system = field->AddComponent<HOSystem>();
    // HOTouch finds the play field with GetComponent on its own object, so it has to sit beside
    // HOSystem; on another object its touches would be dropped.
    field->AddComponent<HOTouch>();
    system->hoSceneController = controller;
    controller->hoSystem = system;
    GameObject* background = GameObject::Create("Background", field);
    auto* bg = background->AddComponent<engine::SpriteRenderer>();
    // The scene name is read right after the play field was added, so it has to be filled in while
    // that component is created, not in a later step such as Start.
    bg->sprite = engine::Sprite(HOArt::BackgroundName(system->currentSceneName));
    bg->sortingOrder = -10;
    system->backgroundSR = bg;

    // The customer column.
    GameObject* column = DialogKit::UiObject("Customers Column", ui, {210, 600}, {-407, 0});
    auto* shade = column->AddComponent<engine::Image>();
    shade->color = Color(0.25f, 0.15f, 0.08f, 0.35f);
    shade->raycastTarget = false;
    GameObject* container = DialogKit::UiObject("Customers Canvas", ui, {1024, 600});
    controller->customersContainer = container;
    // Slots are pushed in index order, so customers[i] and custIdx agree and a customer can be
    // looked up by its number.
    for (int i = 0; i < kMostCustomers; ++i) controller->customers.push_back(BuildCustomer(container, i));

    // The top bar: time left and customers served.
    GameObject* top = DialogKit::UiObject("Top Bar", ui, {560, 46}, {150, 272});
    auto* topImage = top->AddComponent<engine::Image>(engine::Sprite("ho_bar"));
    topImage->type = engine::Image::Type::Sliced;
    GameObject* timerBack = DialogKit::UiObject("Game Timer", top, {300, 22}, {-90, 0});
    timerBack->AddComponent<engine::Image>(engine::Sprite("ui_bar_bg"))->type = engine::Image::Type::Sliced;
    auto* timer = controllerObject->AddComponent<TimerManager>();
    auto* fill = DialogKit::UiObject("Fill", timerBack, {300, 22})->AddComponent<engine::Image>(engine::Sprite("ho_timer_fill"));
    fill->type = engine::Image::Type::Filled;
    timer->fill = fill;
    controller->timerManager = timer;
    controller->customersText = Caption(top, "Customers Text", {150, 36}, {185, 0}, 22, Color::White());

    // Hint tools and pause along the bottom right.
    GameObject* bar = DialogKit::UiObject("Hint Bar", ui, {330, 80}, {330, -255});
    HintButton(bar, 0, "ho_magnifier", -120, controller);
    HintButton(bar, 1, "ho_binoculars", -40, controller);
    HintButton(bar, 2, "ho_magnet", 40, controller);
    // The tutorial points at the pause button by its holder's name.
    GameObject* pauseHolder = DialogKit::UiObject("Pause Button", bar, {62, 62}, {125, 0});
    // OnButtonClick compares with this inner name, while the tutorial looks for the holder's name,
    // so the two objects can't be merged or renamed without changing those users.
    GameObject* pause = DialogKit::UiObject("pause", pauseHolder, {62, 62});
    pause->AddComponent<engine::Image>(engine::Sprite("ui_slot"))->type = engine::Image::Type::Sliced;
    pause->AddComponent<engine::Button>();
    Picture(pause, "Icon", "ho_pause", {40, 40}, {});

    // The penalty notice over the field.
    GameObject* penalty = DialogKit::UiObject("Penalty Text", ui, {420, 60}, {100, 0});
    auto* penaltyBack = penalty->AddComponent<engine::Image>(engine::Sprite("ho_bar"));
    penaltyBack->type = engine::Image::Type::Sliced;
    penaltyBack->raycastTarget = false;
    engine::Text* penaltyLabel = DialogKit::Label(penalty, "Text", 24, Color::White(), "ho_penalty");
    (void)penaltyLabel;
    penalty->SetActive(false);
    system->penaltyText = penalty;
    BuildHODevCheatButtons(ui);
}

// Kept apart from the scene builder, which doesn't call it: templates and sound groups are
// registered at start-up, so they have to be in place before a round opens its windows or plays
// its clicks.
void RegisterHiddenObjectTemplates() {
    RegisterHOWindowTemplates();
    MagnetController::RegisterTemplate();
    ThermometerController::RegisterTemplate();
    // A find plays the next of seven rising clicks; coins chime.
    engine::SoundManager& sounds = engine::SoundManager::Instance();
    sounds.RegisterGroup("click", {"click_1", "click_2", "click_3", "click_4", "click_5", "click_6", "click_7"});
    sounds.RegisterGroup("coin_click", {"coin_click_1", "coin_click_2", "coin_click_3"});
    sounds.RegisterGroup("coin_spawn", {"coin_spawn_1", "coin_spawn_2", "coin_spawn_3"});
}
