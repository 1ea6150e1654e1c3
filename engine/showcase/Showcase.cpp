/*
 * Builds a demonstration scene in code: a world of bobbing sprites and particles, and a UI canvas
 * with two panels. BuildShowcaseScene makes sure the texts are loaded, then runs BuildWorld and
 * BuildUi, which assemble objects through small helpers such as UiObject, Panel and MakeButton.
 * After that Bob moves the props, and tweens swing the coin and animate the second panel. Clicks
 * reach ShowcaseWindow on the canvas root, which picks the action from the button's object name,
 * so the names given at build time are part of the logic.
 */
#include "engine/showcase/Showcase.h"

#include <cmath>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace engine {

namespace {

// Both loops that use this list index it with i % 16, so that number must change with the count of
// names: too large a modulus reads past the end, too small a one leaves names unused.
const char* kItemSprites[] = {"teapot", "book", "candle", "cat", "apple", "cake", "flower", "guitar",
                              "umbrella", "glasses", "hat", "camera", "teddy", "mushroom", "vase", "key"};

GameObject* UiObject(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
    GameObject* o = GameObject::Create(name, parent, true);
    auto* rt = o->rectTransform();
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return o;
}

Image* Panel(GameObject* o, const char* sprite) {
    auto* image = o->AddComponent<Image>(Sprite(sprite));
    image->type = Image::Type::Sliced;
    return image;
}

// A label showing the translation of `key`.
Text* Label(GameObject* parent, const std::string& name, const std::string& key, float size, Color color,
            FontFace face = FontFace::Body) {
    GameObject* o = GameObject::Create(name, parent, true);
    o->rectTransform()->FillParent();
    auto* t = o->AddComponent<Text>();
    o->AddComponent<LocalizedText>(key);
    t->fontSize = size;
    t->color = color;
    t->font = face;
    return t;
}

// The object's name doubles as the button's identity: ShowcaseWindow compares it with "Open" and
// "Close", so renaming a button here without changing the handler leaves it dead.
GameObject* MakeButton(GameObject* parent, const std::string& name, const std::string& labelKey, Vector2 position,
                       const char* sprite = "ui_button") {
    GameObject* o = UiObject(name, parent, {180, 60}, position);
    Panel(o, sprite);
    o->AddComponent<Button>();
    Text* t = Label(o, "Label", labelKey, 26, Color::White(), FontFace::Title);
    t->outline = {2, Color(0, 0, 0, 0.45f)};
    return o;
}

// Handles the showcase's buttons by name, as the game's windows do.
class ShowcaseWindow : public ComponentOf<ShowcaseWindow>, public IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "ShowcaseWindow";
    Handle<GameObject> secondPanel;

    // The list items are buttons too and sit under the same canvas; their names, "Item 1" to "Item
    // 12", match neither branch and change nothing.
    void OnButtonClick(const std::string& buttonName) override {
        GameObject* panel = secondPanel.Get();
        if (!panel) return;
        Transform* t = panel->transform();
        if (buttonName == "Open") {
            // A closing tween that is still running would fight over the scale and then deactivate
            // the panel just reopened, so it is stopped before anything else.
            Tweens::KillTarget(panel);
            panel->SetActive(true);
            t->localScale = {0.2f, 0.2f, 1};
            if (auto* group = panel->GetComponent<CanvasGroup>()) {
                group->alpha = 0;
                UiTweens::Fade(*group, 1, 0.25f).SetUpdate(true);
            }
            // OutBack runs a little past 1 before settling, which gives the pop. SetTarget ties
            // the tween to the panel, and that is how KillTarget finds it on the next click.
            Tweens::To<float>([t] { return t->localScale.x; }, [t](float s) { t->localScale = {s, s, 1}; }, 1.0f, 0.35f)
                .SetEase(Ease::OutBack)
                .SetTarget(panel)
                .SetUpdate(true);
        } else if (buttonName == "Close") {
            Tweens::KillTarget(panel);
            Handle<GameObject> h(panel);
            // InBack swells slightly before shrinking to 0. The panel must stay active until the
            // tween ends, or the movement would not be seen, so deactivation waits for OnComplete.
            Tweens::To<float>([t] { return t->localScale.x; }, [t](float s) { t->localScale = {s, s, 1}; }, 0.0f, 0.2f)
                .SetEase(Ease::InBack)
                .SetTarget(panel)
                .SetUpdate(true)
                .OnComplete([h] {
                    if (h) h->SetActive(false);
                });
        }
    }
};

// Bobs a world sprite up and down.
class Bob : public ComponentOf<Bob> {
public:
    static constexpr const char* kTypeName = "Bob";
    float phase = 0;
    float baseY = 0;
    // The resting height is read once, so the object must be placed before Start runs; a later
    // change to y is overwritten by the next Update, while x stays free.
    void Start() override { baseY = transform()->localPosition.y; }
    void Update() override {
        // The swing is 0.08 to either side, and a full cycle takes 2 pi / 2.5, about 2.5 units of
        // Time::time. The phase is in radians, so props with phases 0 to 3 move out of step.
        transform()->localPosition.y = baseY + 0.08f * std::sin(float(Time::time) * 2.5f + phase);
    }
};

// The sorting orders form layers that must keep their gaps: the room at -100, the props at 0 to 3,
// the load sprites at 10 to 16 and the sparkles at 50.
void BuildWorld(const ShowcaseOptions& options) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform()->localPosition = {0, 0, -10};
    camObject->AddComponent<Camera>();

    GameObject* room = GameObject::Create("Room");
    auto* bg = room->AddComponent<SpriteRenderer>();
    bg->sprite = "room_living";
    bg->sortingOrder = -100;

    struct Prop {
        const char* sprite;
        Vector2 at;
    };
    const Prop props[] = {{"lamp", {1.2f, 0.4f}}, {"cat", {3.9f, -2.1f}}, {"teapot", {2.4f, -1.6f}}, {"vase", {4.4f, 0.9f}}};
    int index = 0;
    for (auto& p : props) {
        GameObject* o = GameObject::Create(p.sprite);
        o->transform()->localPosition = {p.at.x, p.at.y, 0};
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = p.sprite;
        r->sortingOrder = index;
        // The collider takes its size from the sprite, so the sprite has to be assigned first.
        o->AddComponent<BoxCollider2D>()->size = r->sprite.WorldSize();
        o->AddComponent<Bob>()->phase = float(index++);
    }

    GameObject* sparkles = GameObject::Create("Sparkles");
    sparkles->transform()->localPosition = {4.0f, 2.2f, 0};
    auto* ps = sparkles->AddComponent<ParticleSystem>();
    ps->sprite = "star";
    ps->loop = true;
    ps->rateOverTime = 12;
    ps->startLifetime = {0.8f, 1.4f};
    ps->startSpeed = {0.3f, 0.8f};
    ps->startSize = {0.12f, 0.22f};
    ps->gravity = {0, -0.3f};
    ps->sizeOverLifeEnd = 0.2f;
    ps->endColor = Color(1, 1, 1, 0);
    ps->sortingOrder = 50;

    // Benchmark load: a grid of sprites over the room.
    for (int i = 0; i < options.extraSprites; ++i) {
        GameObject* o = GameObject::Create("Load Sprite " + std::to_string(i));
        // The grid has 25 columns and 20 rows: sprite 30 falls in column 5, row 1, at (-2.95,
        // -2.51). From sprite 500 on the rows wrap, and new sprites land exactly on earlier ones,
        // which adds load without leaving the grid.
        float x = -5.0f + float(i % 25) * 0.41f, y = -2.8f + float((i / 25) % 20) * 0.29f;
        o->transform()->localPosition = {x, y, 0};
        o->transform()->localScale = {0.3f, 0.3f, 1};
        o->transform()->localRotation = float(i * 7 % 360);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = kItemSprites[i % 16];
        r->sortingOrder = 10 + i % 7;
    }
}

// The nesting is view, viewport, content, items: the viewport clips, the content carries the
// layout and moves, and the ScrollRect is given both at the end. The content comes to 12 * 56 for
// the items, 11 * 6 for the gaps and 8 for the padding, 746 in all, against a visible height of
// 190 - 12 = 178.
GameObject* BuildScrollView(GameObject* parent) {
    GameObject* view = UiObject("Scroll View", parent, {400, 190}, {0, -110});
    Panel(view, "ui_slot")->color = Color(1, 1, 1, 0.6f);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;

    GameObject* viewport = UiObject("Viewport", view, {0, 0});
    viewport->rectTransform()->FillParent();
    viewport->rectTransform()->sizeDelta = {-12, -12};
    viewport->AddComponent<RectMask2D>();
    // An invisible image so drags between the items still reach the view.
    viewport->AddComponent<Image>()->color = Color::Clear();

    GameObject* content = UiObject("Content", viewport, {0, 0});
    auto* crt = content->rectTransform();
    // Anchored and pivoted at the top edge, the content grows downwards as the fitter changes its
    // height, and the first item stays at the top.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 6;
    layout->padding = {4, 4, 4, 4};
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    for (int i = 0; i < 12; ++i) {
        GameObject* item = UiObject("Item " + std::to_string(i + 1), content, {380, 56});
        Panel(item, "ui_panel")->color = i % 2 ? Color(1, 0.97f, 0.9f) : Color::White();
        item->AddComponent<Button>();
        GameObject* icon = UiObject("Icon", item, {44, 44});
        auto* irt = icon->rectTransform();
        irt->anchorMin = irt->anchorMax = {0, 0.5f};
        irt->anchoredPosition = {34, 0};
        icon->AddComponent<Image>(Sprite(kItemSprites[i % 16]))->preserveAspect = true;
        // Stretched across the row, the label is 380 - 80 = 300 wide and, moved 30 right, runs
        // from 70 to 370, clear of the icon, which ends at 56.
        GameObject* label = UiObject("Label", item, {-80, 0});
        auto* lrt = label->rectTransform();
        lrt->anchorMin = {0, 0};
        lrt->anchorMax = {1, 1};
        lrt->anchoredPosition = {30, 0};
        auto* t = label->AddComponent<Text>();
        label->AddComponent<LocalizedText>("showcase_item", std::vector<std::string>{std::to_string(i + 1)});
        t->fontSize = 22;
        t->alignH = TextAlignH::Left;
        t->color = Color::RGBA8(70, 45, 30);
    }
    scroll->content = crt;
    scroll->viewport = viewport->rectTransform();
    return view;
}

// The CanvasGroup is what ShowcaseWindow fades. The panel is handed back inactive, so it stays
// hidden until the first click on Open.
GameObject* BuildSecondPanel(GameObject* canvas) {
    GameObject* panel = UiObject("Second Panel", canvas, {360, 400}, {250, 0});
    Panel(panel, "ui_panel");
    panel->AddComponent<CanvasGroup>();
    GameObject* header = UiObject("Header", panel, {300, 56}, {0, 160});
    Panel(header, "ui_panel_header");
    Label(header, "Title", "showcase_second_title", 26, Color::White(), FontFace::Title)->outline = {2, Color(0.4f, 0.2f, 0, 0.6f)};

    const char* icons[] = {"heart", "star", "gem", "magnifier", "binoculars", "magnet"};
    for (int i = 0; i < 6; ++i) {
        GameObject* icon = UiObject(icons[i], panel, {72, 72}, {-100.0f + float(i % 3) * 100, 70.0f - float(i / 3) * 90});
        icon->AddComponent<Image>(Sprite(icons[i]))->preserveAspect = true;
    }
    GameObject* barBg = UiObject("Bar", panel, {280, 30}, {0, -110});
    Panel(barBg, "ui_bar_bg");
    GameObject* fill = UiObject("Fill", barBg, {0, 0});
    fill->rectTransform()->FillParent();
    auto* fillImage = fill->AddComponent<Image>(Sprite("ui_bar"));
    fillImage->type = Image::Type::Filled;
    fillImage->fillAmount = 0.65f;
    GameObject* timer = UiObject("Timer", panel, {56, 56}, {130, -110});
    auto* radial = timer->AddComponent<Image>(Sprite("ui_circle"));
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = 2;
    radial->fillAmount = 0.7f;
    radial->color = Color::RGBA8(90, 180, 240);
    MakeButton(panel, "Close", "showcase_close", {0, -165}, "ui_button_red");
    panel->SetActive(false);
    return panel;
}

void BuildUi(const ShowcaseOptions& options) {
    Canvas* canvas = Canvas::Create("Showcase Canvas", 0);
    GameObject* root = canvas->gameObject();

    GameObject* main = UiObject("Main Panel", root, {460, 500}, {-250, 0});
    Panel(main, "ui_panel");
    // Both panels' buttons bubble up to the canvas, where the handler is.
    auto* window = root->AddComponent<ShowcaseWindow>();

    GameObject* header = UiObject("Header", main, {420, 64}, {0, 205});
    Panel(header, "ui_panel_header");
    Text* title = Label(header, "Title", "showcase_title", 30, Color::White(), FontFace::Title);
    title->outline = {2, Color(0.35f, 0.18f, 0.02f, 0.7f)};
    title->autoSize = true;
    title->minSize = 16;
    title->maxSize = 30;

    GameObject* subtitle = UiObject("Subtitle", main, {420, 40}, {0, 150});
    Label(subtitle, "Text", "showcase_subtitle", 22, Color::RGBA8(90, 60, 40));

    GameObject* coin = UiObject("Coin", main, {96, 96}, {-120, 70});
    coin->AddComponent<Image>(Sprite("coin"))->preserveAspect = true;
    Transform* ct = coin->transform();
    ct->localRotation = -12;
    // The start value comes from the getter, so the -12 set above makes this a swing from -12 to
    // 12 and back, 1.8 seconds for both ways, without end.
    Tweens::To<float>([ct] { return ct->localRotation; }, [ct](float r) { ct->localRotation = r; }, 12.0f, 0.9f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetTarget(coin);
    GameObject* gem = UiObject("Gem", main, {80, 80}, {-20, 70});
    gem->AddComponent<Image>(Sprite("gem"))->preserveAspect = true;

    MakeButton(main, "Open", "showcase_open", {110, 70});
    BuildScrollView(main);
    window->secondPanel = BuildSecondPanel(root);

    if (options.extraTexts > 0) {
        Canvas* load = Canvas::Create("Load Canvas", 5);
        for (int i = 0; i < options.extraTexts; ++i) {
            // Five texts to a row, rows running down without wrapping: text 7 is in column 2 of
            // row 1, at (0, 224).
            GameObject* o = UiObject("Load Text " + std::to_string(i), load->gameObject(), {190, 30},
                                     {-410.0f + float(i % 5) * 205, 280.0f - float(i / 5) * 56});
            auto* t = o->AddComponent<Text>("<b>" + std::to_string(i * 137 % 1000) + "</b> coins <sprite name=\"coin\">");
            t->fontSize = 18;
            t->color = Color(1, 1, 1, 0.85f);
            t->outline = {1, Color::Black()};
        }
    }
}

}  // namespace

// Loading comes first because the labels built below look up their keys. One showcase key answers
// for the whole table: if it is present, nothing is loaded. Nothing here removes an earlier
// showcase, so a second call adds a second set of objects.
void BuildShowcaseScene(const ShowcaseOptions& options) {
    // The game loads its texts at start-up; the showcase may run before that.
    if (!Localization::Instance().HasKey("showcase_title")) Localization::Instance().LoadFromResources();
    BuildWorld(options);
    BuildUi(options);
}

}  // namespace engine
