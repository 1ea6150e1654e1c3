/*
 * Builds the house's object tree in code: camera, world sprites, then the canvas with its panels.
 * The scene controller is added first, and the helpers below fill its handles as they create
 * objects, so later steps can use what earlier ones stored. Button object names double as the
 * click names that DecorSceneController::OnButtonClicked compares, so renaming a button cuts it
 * off from its action. Panels that should slide go through Slides; the rest are simply switched on
 * and off.
 */
#include "decor/scene/DecorSceneBuilder.h"

#include "decor/room/DecorBackgroundMaterial.h"
#include "decor/room/DecorItemsController.h"
#include "decor/scene/DecorCoinsBinding.h"
#include "decor/scene/DecorPanel.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/scene/OverlayMenuController.h"
#include "decor/scene/DecorSceneExtras.h"
#include "decor/shop/DecorItemSelectionController.h"
#include "decor/shop/DecorShopManager.h"
#include "economy/counters/CounterPanels.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/panels/PanelController.h"
#include "ui/widgets/InfiniteScrollView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color kInk = DialogKit::kBrownText;
// The variant row: slots of 150 with 20 between them, in a row just wide
// enough that its second slot rests at the centre (a slot rests at
// -width / 2 + spacing + i (slot + spacing) + slot / 2).
constexpr float kVariantSlot = 150;
constexpr float kVariantSpacing = 20;
// This makes 3 * 150 + 4 * 20 = 530. Slot 1 then rests at -265 + 20 + 170 + 75 = 0, the centre.
// Changing the slot or the spacing keeps this true, but another number of slots in the row does
// not.
constexpr float kVariantRowWidth = 3 * kVariantSlot + 4 * kVariantSpacing;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
    return DialogKit::UiObject(name, parent, size, position);
}

engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 size,
                       Vector2 position = {}) {
    GameObject* o = Node(name, parent, size, position);
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->preserveAspect = true;
    // Pictures lie on top of plates and buttons, so they must not catch the pointer meant for what
    // is below them.
    image->raycastTarget = false;
    return image;
}

// A round wooden button with an icon; its object name is the click name.
GameObject* IconButton(GameObject* parent, const std::string& name, const std::string& icon, Vector2 position,
                       float size = 72) {
    return DecorIconButton(parent, name, icon, position, size);
}

engine::Text* Caption(GameObject* parent, const std::string& name, float size, Color color, const std::string& key = "",
                      bool title = false) {
    engine::Text* text = DialogKit::Label(parent, name, size, color, key, title);
    text->alignH = engine::TextAlignH::Center;
    text->alignV = engine::TextAlignV::Middle;
    return text;
}

// A panel that slides to the given edge and back; `shown` is where it
// stands when the scene starts (the scene slides some in at once).
void Slides(GameObject* panel, DecorSceneController* scene, PanelDirection edge, bool shown) {
    auto* slide = panel->AddComponent<PanelController>();
    slide->hideDirection = edge;
    // The same distance serves each sliding panel, whichever edge it leaves by.
    slide->hideDistance = 220;
    auto* sliding = panel->AddComponent<DecorPanel>();
    sliding->scene = scene;
    // Without this handle DecorPanel::Show falls back to switching the object on and off, and
    // clicks are no longer ignored during a slide.
    sliding->slide = slide;
    // This must match how the panel really stands. An active panel marked as shown ignores the
    // first Show(true), while one marked as not shown slides in on it.
    sliding->shown = shown;
}

// Builds the bar with the coin box and the round buttons. It also stores topPanel, which
// BuildDecorScene hands to BuildDecorSceneExtras afterwards.
void BuildTopPanel(GameObject* canvas, DecorSceneController* scene) {
    GameObject* top = Node("Top Panel", canvas, {1024, 80}, {0, 258});
    scene->topPanel = top;
    GameObject* coins = Node("Coins Panel", top, {210, 54}, {-380, 0});
    auto* plate = coins->AddComponent<engine::Image>(engine::Sprite("ui_panel"));
    plate->type = engine::Image::Type::Sliced;
    Picture(coins, "Icon", "coin", {44, 44}, {-80, 0});
    engine::Text* amount = Caption(coins, "Text", 28, kInk, "", true);
    amount->gameObject()->rectTransform()->sizeDelta = {-70, -10};
    amount->gameObject()->rectTransform()->anchoredPosition = {20, 0};
    // RefreshCoins looks for the counter widget on the parent of this text, so the amount has to
    // stay a direct child of the coin box.
    scene->coinsText = amount;
    coins->AddComponent<CoinsPanelController>();
    coins->AddComponent<DecorCoinsBinding>()->scene = scene;
    // The button gets a holder of its own so the controller can hide it alone when achievements
    // are disabled. The holder has no DecorPanel and therefore vanishes without a slide, while the
    // bar around it stays.
    GameObject* achievement = Node("Achievement Button", top, {72, 72}, {250, 0});
    IconButton(achievement, "achievement", "trophy", {});
    scene->achievementButton = achievement;
    IconButton(top, "spinwheel", "decor_btn_spin", {170, 0});
    IconButton(top, "screenshot", "decor_btn_camera", {330, 0});
    IconButton(top, "observe", "decor_btn_observe", {410, 0});
    IconButton(top, "setting", "settings", {-250, 0});
    // Marked as not shown, so the controller's Start slides the bar in when the house appears.
    Slides(top, scene, PanelDirection::UP, false);
}

void BuildBottomPanels(GameObject* canvas, DecorSceneController* scene) {
    GameObject* map = Node("Map Button", canvas, {80, 80}, {-450, -250});
    IconButton(map, "map", "decor_btn_map", {}, 80);
    scene->mapPanel = map;
    // The map and decorate buttons are marked as already in place, because the controller's Start
    // asks only for the play, shop and top panels to come in.
    Slides(map, scene, PanelDirection::DOWN, true);
    GameObject* shop = Node("Shop Panel", canvas, {80, 80}, {-355, -250});
    IconButton(shop, "shop", "decor_btn_shop", {}, 80);
    scene->shopPanel = shop;
    Slides(shop, scene, PanelDirection::DOWN, false);
    GameObject* decor = Node("Decor Panel", canvas, {90, 90}, {240, -250});
    GameObject* decorate = IconButton(decor, "decor", "decor_btn_decorate", {}, 90);
    // The badge hangs on the button itself and so slides with it. It has no DecorPanel, which lets
    // checkCanBuyDecor switch it at once.
    GameObject* notif = Picture(decorate, "Notif", "notif_icon", {26, 26}, {34, 34})->gameObject();
    scene->decorNotif = notif;
    scene->decorPanel = decor;
    Slides(decor, scene, PanelDirection::DOWN, true);
    GameObject* play = Node("Play Button", canvas, {200, 76}, {400, -250});
    DialogKit::MakeButton(play, "play", "decor_play", {}, DialogKit::ButtonStyle::Green, {200, 76});
    scene->playPanel = play;
    Slides(play, scene, PanelDirection::DOWN, false);
    // Back shares the map button's place at (-450, -250). The two take turns: entering shopping
    // mode hides the map as back comes in, and CloseShop swaps them again.
    GameObject* back = Node("Back Panel", canvas, {80, 80}, {-450, -250});
    IconButton(back, "close_shop", "decor_btn_back", {}, 80);
    scene->backPanel = back;
    Slides(back, scene, PanelDirection::DOWN, false);
    // Inactive from the start, so the hide request in the controller's Start finds nothing to
    // slide out.
    back->SetActive(false);
    GameObject* info = Node("Observe Info", canvas, {700, 50}, {0, -250});
    Caption(info, "Text", 26, Color::White(), "decor_observe_info")->outline = {3, Color(0, 0, 0, 0.6f)};
    // The hint is switched on by the observe click and off again by EndObserving.
    info->SetActive(false);
    scene->observeInfo = info;
}

// Builds the panel for choosing a variant and returns its controller with the views filled in. The
// link to the shop is left to the caller, so the panel is not ready for use until BuildDecorScene
// has set it.
DecorItemSelectionController* BuildVariantPanel(GameObject* canvas) {
    GameObject* panel = Node("Decor Item Selection Panel", canvas, {640, 220}, {0, -178});
    auto* bg = panel->AddComponent<engine::Image>(engine::Sprite("ui_panel"));
    bg->type = engine::Image::Type::Sliced;
    auto* selection = panel->AddComponent<DecorItemSelectionController>();
    GameObject* view = Node("Scroll View BG", panel, {640, 220});
    IconButton(view, "Left Arrow", "decor_arrow_left", {-290, 0}, 56);
    IconButton(view, "Right Arrow", "decor_arrow_right", {290, 0}, 56);
    GameObject* slot = Node("Preview", panel, {150, 150}, {-180, 10});
    slot->AddComponent<engine::Image>(engine::Sprite("ui_slot"))->type = engine::Image::Type::Sliced;
    // The variant icons ride a wrapping row behind the frame's window; one
    // stands in the frame at a time, the next slides in from the side.
    slot->AddComponent<engine::RectMask2D>();
    // The carousel is given this object as its template. It stays inactive because it is a pattern
    // and not a slot to be seen, and it has the slot size that the row arithmetic assumes.
    GameObject* itemTemplate = Node("Variant Slot", panel, {kVariantSlot, kVariantSlot});
    Picture(itemTemplate, "Icon", "", {130, 130});
    itemTemplate->SetActive(false);
    // The row is 530 wide inside a frame of 150. A neighbour's centre lies 170 from the middle, so
    // its near edge is at 95, past the frame's edge at 75, and the mask hides it whole.
    GameObject* row = Node("Scroll View", slot, {kVariantRowWidth, kVariantSlot});
    row->AddComponent<engine::Image>()->color = Color::Clear();  // takes the drags
    auto* carousel = row->AddComponent<InfiniteScrollView>();
    carousel->itemWidth = carousel->itemHeight = kVariantSlot;
    carousel->spacing = kVariantSpacing;
    carousel->snapSpeed = 25;
    carousel->itemTemplate = itemTemplate;
    carousel->itemAsFirstIndex = 1;  // the second slot rests in the middle of the frame
    selection->scrollView = carousel;
    GameObject* title = Node("Title", panel, {330, 44}, {75, 72});
    selection->titleText = Caption(title, "Text", 30, kInk, "", true);
    GameObject* description = Node("Description", panel, {330, 80}, {75, 14});
    engine::Text* info = Caption(description, "Text", 19, kInk);
    info->wrap = true;
    selection->descriptionText = info;
    engine::Button* buy = DialogKit::MakeButton(panel, "buy", "", {75, -66}, DialogKit::ButtonStyle::Green, {220, 64});
    selection->buyImage = buy->gameObject()->GetComponent<engine::Image>();
    selection->priceText = DialogKit::ButtonLabel(buy);
    GameObject* close = Node("Close Button", panel, {52, 52}, {300, 92});
    DialogKit::SetFixedText(DialogKit::ButtonLabel(DialogKit::MakeButton(close, "close", "", {}, DialogKit::ButtonStyle::Red, {50, 50})), "X");
    // Hidden until a category is opened. DecorCoinsBinding also checks that the panel is active
    // before it refreshes it on a coin change.
    panel->SetActive(false);
    return selection;
}

// Builds the main menu as a full-screen shade with a card of buttons. It has no DecorPanel, so
// SetShown makes it appear and vanish without sliding.
void BuildOverlayMenu(GameObject* canvas, DecorSceneController* scene) {
    GameObject* overlay = Node("Overlay Menu", canvas, {1024, 600});
    auto* shade = overlay->AddComponent<engine::Image>(engine::Sprite("decor_overlay_backdrop"));
    // White keeps the backdrop's own colours, and the alpha lets a little of the room show
    // through.
    shade->color = Color(1, 1, 1, 0.9f);
    auto* menu = overlay->AddComponent<OverlayMenuController>();
    menu->decorSceneController = scene;
    GameObject* card = Node("Loading Container", overlay, {520, 380}, {0, 0});
    card->AddComponent<engine::Image>(engine::Sprite("ui_panel"))->type = engine::Image::Type::Sliced;
    GameObject* greeting = Node("Welcome Text", card, {460, 70}, {0, 130});
    menu->welcomeText = Caption(greeting, "Text", 40, kInk, "", true);
    DialogKit::MakeButton(card, "start", "decor_start", {0, 40}, DialogKit::ButtonStyle::Green, {280, 80});
    DialogKit::MakeButton(card, "change_name", "decor_change_name", {-120, -60}, DialogKit::ButtonStyle::Blue, {220, 60});
    DialogKit::MakeButton(card, "setting", "decor_settings", {120, -60}, DialogKit::ButtonStyle::Blue, {220, 60});
    DialogKit::MakeButton(card, "credit", "decor_credits", {-120, -135}, DialogKit::ButtonStyle::Grey, {220, 56});
    DialogKit::MakeButton(card, "reset", "decor_reset", {120, -135}, DialogKit::ButtonStyle::Red, {220, 56});
    // Whether the menu appears is decided later, in the controller's Start, from showMainMenu and
    // any running dialogue.
    overlay->SetActive(false);
    scene->overlayMenu = overlay;
}

}  // namespace

// Puts the whole scene together. The order matters: the controller exists before the helpers that
// write to it, and the shop and the variant panel are linked once both are there.
void BuildDecorScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();

    engine::Canvas* canvas = engine::Canvas::Create("Decor Canvas", 0);
    GameObject* root = canvas->gameObject();
    // The controller first: its creation runs start-up.
    auto* scene = root->AddComponent<DecorSceneController>();

    GameObject* outside = GameObject::Create("Outside View");
    auto* sky = outside->AddComponent<engine::SpriteRenderer>();
    sky->sprite = engine::Sprite("decor_outside_view");
    // The view sits behind the background at -10, so it is seen where the background draws
    // nothing. The controller shows it in room 0 only.
    sky->sortingOrder = -20;
    scene->outsideView = outside;
    GameObject* background = GameObject::Create("Background");
    auto* bg = background->AddComponent<engine::SpriteRenderer>();
    bg->sortingOrder = -10;
    // No sprite is given here, because the controller's Start picks it once the current room is
    // known.
    scene->background = bg;
    // The `decor-look` command finds the room's parts through this object's name, so the two must
    // change together.
    GameObject* items = GameObject::Create("Decor Items");
    scene->decorItemsController = items->AddComponent<DecorItemsController>();
    // The component lives on the background object, but the items controller is the one that holds
    // it.
    scene->decorItemsController->backgroundMaterial = background->AddComponent<DecorBackgroundMaterial>();

    // A tap on the room itself (behind every panel) ends observe mode and
    // closes the variant panel.
    GameObject* tap = Node("background", root, {1024, 600});
    // The image is invisible and only gives the button an area to hit. The lower-case object name
    // is the click name that leads to OnDecorItemTouch.
    tap->AddComponent<engine::Image>()->color = Color::Clear();
    tap->AddComponent<engine::Button>();

    BuildTopPanel(root, scene);
    BuildBottomPanels(root, scene);
    // Needs scene->topPanel, so it has to come after BuildTopPanel.
    BuildDecorSceneExtras(root, scene->topPanel.Get(), scene);
    // Just below the middle band of the screen, so the tutorial's arrow
    // comes from above a category button instead of over its neighbour.
    GameObject* bar = Node("Decor Shop Panel", root, {960, 100}, {0, -255});
    auto* shop = bar->AddComponent<DecorShopManager>();
    shop->decorSceneController = scene;
    shop->decorItemsController = scene->decorItemsController;
    shop->decorItemsContainer = Node("Content", bar, {960, 100});
    scene->decorShopPanel = bar;
    Slides(bar, scene, PanelDirection::DOWN, false);
    // Switched off after Slides has set it up. The bar first comes in when shopping mode starts.
    bar->SetActive(false);
    scene->decorShopManager = shop;
    DecorItemSelectionController* selection = BuildVariantPanel(root);
    selection->shop = shop;
    // The link goes both ways: the panel reaches the shop, and the shop leads others such as
    // DecorCoinsBinding to the panel.
    shop->decorateOptionsPanel = selection;
    BuildOverlayMenu(root, scene);
}
