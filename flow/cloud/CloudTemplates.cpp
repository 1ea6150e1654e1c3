/*
 * Builds the cloud-save window in code as a tree of game objects and registers the builder as a
 * template. BuildCloudSaveWindow makes the background, header, two save views and the slot list,
 * and stores the parts in the fields of WindowController, WCloudSave and PlayerDataView. The
 * helpers above it each create an object or add a component and return it, so that callers can go
 * on configuring it. Objects that no field holds, such as the date slots, can be told apart only
 * by their names and place in the tree.
 */
#include "flow/cloud/CloudTemplates.h"

#include <string>

#include "flow/cloud/PlayerDataView.h"
#include "flow/cloud/WCloudSave.h"
#include "flow/start/Settings.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color Ink = Color::RGBA8(90, 60, 40);

// The position is an offset from the object's anchors. Callers that move the anchors afterwards
// therefore give it relative to the new anchor point, not to the parent's centre.
GameObject* UiObject(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
    GameObject* o = GameObject::Create(name, parent, true);
    auto* rect = o->rectTransform();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return o;
}

// Sliced drawing keeps the sprite's borders at their own size while the middle stretches, so one
// sprite serves panels of many sizes.
engine::Image* Panel(GameObject* o, const char* sprite) {
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->type = engine::Image::Type::Sliced;
    return image;
}

// The size is both the starting font size and the upper bound for automatic sizing, so a long
// translation can shrink to fit but short text does not grow past the design size.
engine::Text* Label(GameObject* o, float size, Color color, engine::FontFace face = engine::FontFace::Body) {
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->font = face;
    text->autoSize = true;
    text->maxSize = size;
    return text;
}

// The text component goes on before LocalizedText, which supplies its content from the key. The
// object is returned, not the text, so callers that need the outline or a field reference fetch
// the component themselves.
GameObject* KeyLabel(const std::string& name, GameObject* parent, const char* key, Vector2 size, Vector2 position,
                     float fontSize, Color color, engine::FontFace face = engine::FontFace::Body) {
    GameObject* o = UiObject(name, parent, size, position);
    Label(o, fontSize, color, face);
    o->AddComponent<engine::LocalizedText>(key);
    return o;
}

// An icon and a value label named as the view fills it in.
GameObject* StatRow(const std::string& name, GameObject* parent, const char* icon, const std::string& textName,
                    float y) {
    GameObject* row = UiObject(name, parent, {220, 34}, {0, y});
    // Offsets are from the row's centre: the icon covers -105 to -75 and the label -65 to 105,
    // which leaves a gap of 10 between them.
    UiObject("icon", row, {30, 30}, {-90, 0})->AddComponent<engine::Image>(engine::Sprite(icon))->preserveAspect = true;
    Label(UiObject(textName, row, {170, 30}, {20, 0}), 22, Ink)->alignH = engine::TextAlignH::Left;
    return row;
}

GameObject* Spinner(const std::string& name, GameObject* parent, Vector2 position, float size) {
    GameObject* spinner = UiObject(name, parent, {size, size}, position);
    spinner->AddComponent<engine::Image>(engine::Sprite("cloud_spinner"))->preserveAspect = true;
    engine::Transform* t = spinner->transform();
    // One full turn every 1.2 seconds, without end. A full turn finishes at the starting angle, so
    // the restart does not show, and linear easing keeps the speed even across it.
    engine::Tweens::To<float>([t] { return t->localRotation; }, [t](float r) { t->localRotation = r; }, -360.0f, 1.2f)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(spinner);
    // Hidden until something is loading; the tween is set up here once, so showing the spinner
    // needs only SetActive.
    spinner->SetActive(false);
    return spinner;
}

// Builds one save's panel and fills the component's fields with its parts; the local and cloud
// sides differ only in name, caption key and horizontal place.
PlayerDataView* BuildView(const std::string& name, GameObject* window, const char* captionKey, float left) {
    GameObject* view = UiObject(name, window, {260, 370}, {left, -20});
    auto* rect = view->rectTransform();
    // Anchored to the middle of the window's left edge, so left is the distance from that edge to
    // the view's centre. At 150 and 430, views 260 wide cover 20 to 280 and 300 to 560 of the
    // window's 580.
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    Panel(view, "ui_slot");
    auto* component = view->AddComponent<PlayerDataView>();

    component->txtCaption =
        KeyLabel("txtCaption", view, captionKey, {240, 40}, {0, 160}, 26, Ink, engine::FontFace::Title)
            ->GetComponent<engine::Text>();
    GameObject* timestamp = UiObject("txtTimestamp", view, {240, 30}, {0, 124});
    component->txtTimestamp = Label(timestamp, 18, Color::RGBA8(140, 100, 60));

    GameObject* room = StatRow("Room", view, "cloud_room", "currentRoom", 80);
    // A child of the room row, so hiding the row hides the level badge too.
    GameObject* levelBg = UiObject("roomLevelBG", room, {34, 28}, {100, 0});
    Panel(levelBg, "ui_panel_header");
    Label(UiObject("roomLevelText", levelBg, {30, 26}), 18, Color::White(), engine::FontFace::Title);
    // The rows sit 38 apart, from 80 down to -72; a new row has to fit between the last one and
    // the button at -140.
    component->Room = room;
    component->Money = StatRow("Money", view, "coin", "txtMoney", 42);
    component->Gem = StatRow("Gem", view, "gem", "txtGem", 4);
    component->Decors = StatRow("Decors", view, "chair", "txtDecors", -34);
    component->GameLevel = StatRow("GameLevel", view, "star", "txtGameLevel", -72);

    GameObject* use = UiObject("btnUse", view, {170, 56}, {0, -140});
    Panel(use, "ui_button");
    component->btnUse = use->AddComponent<engine::Button>();
    GameObject* useLabel =
        KeyLabel("Label", use, "cloud_use", {150, 44}, {}, 24, Color::White(), engine::FontFace::Title);
    useLabel->GetComponent<engine::Text>()->outline = {2, Color(0, 0, 0, 0.45f)};

    component->loadingSpinner = Spinner("loadingSpinner", view, {0, 0}, 72);
    GameObject* message = UiObject("txtMessage", view, {230, 200}, {0, -10});
    component->txtMessage = Label(message, 22, Ink);
    // The message lies over the stat rows, so it starts hidden.
    message->SetActive(false);
    return component;
}

GameObject* BuildCloudSelect(GameObject* window) {
    GameObject* select = UiObject("cloudSelect", window, {180, 400}, {-100, -12});
    auto* rect = select->rectTransform();
    // Anchored to the right edge. With its centre at -100 and a width of 180 it covers 390 to 570
    // of the window, over much of the cloud view, which is why it starts inactive.
    rect->anchorMin = rect->anchorMax = {1, 0.5f};
    Panel(select, "ui_slot");
    UiObject("icon", select, {56, 56}, {0, 160})
        ->AddComponent<engine::Image>(engine::Sprite("cloud_icon"))
        ->preserveAspect = true;
    Spinner("loading_spinner", select, {0, 160}, 48);
    // One button per save slot, with the slot's index in the object's name, so the order must
    // follow CloudSaveSlots::Slot. Six slots run from y = 100 down to -150, and slot 0, the newest
    // save, gets its own sprite.
    for (int i = 0; i < CloudSaveSlots::Count; ++i) {
        GameObject* slot = UiObject("date (" + std::to_string(i) + ")", select, {160, 44}, {0, 100 - 50.0f * float(i)});
        Panel(slot, i == 0 ? "ui_button" : "ui_button_blue");
        slot->AddComponent<engine::Button>();
        Label(UiObject("text", slot, {150, 36}), 18, Color::White(), engine::FontFace::Title);
    }
    select->SetActive(false);
    return select;
}

// Development builds only: switch between the chooser with and without the
// backup slots, since nothing in the game opens it either way.
void AddDevelopmentButtons(GameObject* window, WCloudSave* chooser) {
    // The click handler holds a handle instead of a bare pointer, so it can find out that the
    // chooser is gone before calling it.
    engine::Handle<WCloudSave> target = chooser;
    const struct {
        const char* name;
        bool withBackups;
        float y;
    } buttons[] = {{"w/ Backups", true, -60}, {"w/o Backups", false, -110}};
    for (const auto& b : buttons) {
        // Measured from the window's top left corner: a width of 100 centred on -62 ends 12 short
        // of the edge, so the buttons stand outside the window.
        GameObject* button = UiObject(b.name, window, {100, 50}, {-62, b.y});
        auto* rect = button->rectTransform();
        rect->anchorMin = rect->anchorMax = {0, 1};
        Panel(button, "ui_button_grey");
        Label(UiObject("Label", button, {90, 40}), 16, Color::White())->SetText(b.name);
        // Copied out because the handler runs long after this loop and its table have ended.
        bool withBackups = b.withBackups;
        button->AddComponent<engine::Button>()->onClick.Subscribe([target, withBackups] {
            if (WCloudSave* w = target.Get()) w->ShowWithBackups(withBackups);
        });
    }
}

}  // namespace

GameObject* BuildCloudSaveWindow(GameObject* parent) {
    GameObject* window = UiObject("WCloudSave", parent, {580, 500});
    auto* controller = window->AddComponent<WindowController>();
    // Created before the other children so that they are drawn over it; its empty size is replaced
    // by FillParent.
    GameObject* background = UiObject("Background", window, {});
    background->rectTransform()->FillParent();
    Panel(background, "ui_panel");
    controller->background = background->transform();

    // The header strip slides to the window's top edge as the window opens.
    GameObject* header = UiObject("Header", window, {360, 64}, {0, 250});
    // The header's centre is at 250, half the window's height of 500, so the strip straddles the
    // top edge.
    auto* headerRect = header->rectTransform();
    Panel(header, "ui_panel_header");
    GameObject* title =
        KeyLabel("Title", header, "cloud_title", {330, 54}, {}, 30, Color::White(), engine::FontFace::Title);
    title->GetComponent<engine::Text>()->outline = {2, Color(0.35f, 0.18f, 0.02f, 0.7f)};
    controller->upperSlate = headerRect;

    auto* chooser = window->AddComponent<WCloudSave>();
    chooser->localView = BuildView("LocalView", window, "cloud_local_caption", 150);
    chooser->cloudView = BuildView("CloudView", window, "cloud_cloud_caption", 430);
    chooser->cloudSelect = BuildCloudSelect(window);
    if (Settings::developmentBuild) AddDevelopmentButtons(window, chooser);
    return window;
}

// Registers the function only; no window is built here.
void RegisterCloudTemplates() {
    engine::Resources::RegisterTemplate(std::string("Windows/") + CloudSaveWindowPath, BuildCloudSaveWindow);
}
