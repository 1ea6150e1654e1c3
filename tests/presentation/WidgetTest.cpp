/*
 * Drives the UI widgets with simulated pointer and keyboard input and checks what they report and
 * where they end up. Each test builds its objects under the canvas made in SetUp, turns canvas
 * points into screen points with S, and sends them through Tap, Down, Move and Up. Frames lets
 * time pass for keyboard input, scrolling motion and the closing of lists. The layout test uses no
 * input: it rebuilds the layout and measures rectangles.
 */
#include "PresentationFixture.h"

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {
// Notes button names in the order the clicks arrive. It sits on an ancestor of the buttons, not on
// the buttons themselves, so a click has to travel up the hierarchy to be noted.
class RecordingWindow : public ComponentOf<RecordingWindow>, public IButtonClickReceiver {
public:
    std::vector<std::string> clicks;
    void OnButtonClick(const std::string& name) override { clicks.push_back(name); }
};

class Widgets : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        canvas = Canvas::Create("Canvas");
    }
    GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size = {100, 40}) {
        GameObject* o = Ui(name, parent, size, at);
        o->AddComponent<Image>();
        o->AddComponent<Button>();
        return o;
    }
    // A vertical scroll view of 300 x 200 with content of `height` hanging
    // from its top.
    ScrollRect* MakeScrollView(float height, RectTransform*& content) {
        GameObject* view = Ui("Scroll View", canvas->gameObject(), {300, 200});
        view->AddComponent<Image>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = Ui("Content", view, {300, height})->rectTransform();
        // With anchor and pivot at the top centre, anchoredPosition.y is 0 when the content is at
        // its top and grows as it scrolls up. The largest offset is the content height minus the
        // 200 of the view.
        content->anchorMin = content->anchorMax = {0.5f, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content;
        return scroll;
    }
    // Screen point of a canvas point.
    static Vector2 S(Vector2 canvasPoint) { return {512 + canvasPoint.x, 300 - canvasPoint.y}; }
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(Widgets, ButtonClicksReachTheWindowByName) {
    GameObject* window = Ui("WShop", canvas->gameObject(), {600, 400});
    auto* receiver = window->AddComponent<RecordingWindow>();
    GameObject* panel = Ui("Panel", window, {600, 400});
    GameObject* buy = MakeButton("buy", panel, {-100, 0});
    MakeButton("close", panel, {100, 0});
    int direct = 0;
    // A direct subscriber works beside the route to the window: the one full tap on "buy" counts
    // here and also appears in the receiver's list.
    buy->GetComponent<Button>()->onClick.Subscribe([&] { ++direct; });

    Tap(S({-100, 0}));
    Tap(S({100, 0}));
    // Press on one button, release on the other: no click at all.
    Down(S({-100, 0}));
    Up(S({100, 0}));
    // Release back on the pressed button after wandering off: a click.
    Down(S({100, 0}));
    Move(S({100, 15}));
    Up(S({100, 0}));
    EXPECT_EQ(receiver->clicks, (std::vector<std::string>{"buy", "close", "close"}));
    EXPECT_EQ(direct, 1);

    // Not interactable, here or through a canvas group: nothing.
    buy->GetComponent<Button>()->interactable = false;
    Tap(S({-100, 0}));
    // The group sits on the window, so "close" is blocked from two levels up while its own flag is
    // untouched.
    window->AddComponent<CanvasGroup>()->interactable = false;
    Tap(S({100, 0}));
    EXPECT_EQ(receiver->clicks.size(), 3u);
    // Press called from code obeys the same flag as a tap and reports the refusal.
    EXPECT_FALSE(buy->GetComponent<Button>()->Press());
}

TEST_F(Widgets, AThrowingClickHandlerIsContained) {
    // The capture has to exist before the tap, or the logged exception would be missed. Echo is
    // switched off only around the expected error and is back on before the checks.
    LogCapture capture;
    Log::SetEcho(false);
    GameObject* b = MakeButton("boom", canvas->gameObject(), {0, 0});
    int after = 0;
    b->GetComponent<Button>()->onClick.Subscribe([] { throw std::runtime_error("bad handler"); });
    b->GetComponent<Button>()->onClick.Subscribe([&] { ++after; });
    Tap(S({0, 0}));
    Log::SetEcho(true);
    // The second subscriber runs although the first one threw, so one bad handler does not cut off
    // those after it.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(capture.Contains("bad handler"));
}

TEST_F(Widgets, ScrollViewDragCancelsTheChildPressAndATapStillClicks) {
    RectTransform* crt = nullptr;
    ScrollRect* scroll = MakeScrollView(600, crt);
    // Without inertia the content stays where the drag leaves it, which lets the offset below be
    // compared exactly.
    scroll->inertia = false;
    auto* receiver = scroll->gameObject()->AddComponent<RecordingWindow>();
    GameObject* item = MakeButton("Item 1", crt->gameObject(), {0, -50}, {280, 80});
    // Anchored to the top of the content, the item's y of -50 counts down from there: canvas y 100
    // - 50 = 50.
    item->rectTransform()->anchorMin = item->rectTransform()->anchorMax = {0.5f, 1};
    crt->UpdateLocalPosition();
    // The item's centre: content top is at the view's top (canvas y 100).
    Vector2 itemCentre = S({0, 50});

    Tap(itemCentre);
    EXPECT_EQ(receiver->clicks, std::vector<std::string>{"Item 1"});

    auto* button = item->GetComponent<Button>();
    Down(itemCentre);
    Move(itemCentre - Vector2(0, 5));  // under the threshold: still a press
    EXPECT_TRUE(button->IsPressed());
    Move(itemCentre - Vector2(0, 40));  // a drag upwards scrolls the content up
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(scroll->IsDragging());
    Up(itemCentre - Vector2(0, 40));
    EXPECT_EQ(receiver->clicks.size(), 1u) << "a drag is not a click";
    // The content follows the whole 40 from the press point, including the first 5 that did not
    // yet count as a drag.
    EXPECT_NEAR(crt->anchoredPosition.y, 40, 0.01f);
    // The normalized position is 1 at the top and 0 at the bottom. The range is 600 - 200 = 400,
    // so an offset of 40 gives 0.9, and setting 0 below gives an offset of 400.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 40.0f / 400.0f, 0.01f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(crt->anchoredPosition.y, 400, 0.01f);
}

TEST_F(Widgets, ElasticScrollSpringsBackAndInertiaGlides) {
    RectTransform* crt = nullptr;
    ScrollRect* scroll = MakeScrollView(1000, crt);
    // Pull down past the top: the content follows less than the finger.
    Down(S({0, 0}));
    for (int i = 1; i <= 10; ++i) Move(S({0, -10.0f * float(i)}));
    EXPECT_LT(crt->anchoredPosition.y, 0);
    EXPECT_GT(crt->anchoredPosition.y, -100);
    Up(S({0, -100}));
    // Ninety frames give the spring time to bring the content back to its top edge.
    Frames(90);
    EXPECT_NEAR(crt->anchoredPosition.y, 0, 0.5f);

    // A flick upwards keeps going after the release, slower and slower.
    Down(S({0, 0}));
    // The finger moves in several steps so that the scroll view has a movement to take its speed
    // from when it is released.
    for (int i = 1; i <= 6; ++i) Move(S({0, 20.0f * float(i)}));
    Up(S({0, 120}));
    float atRelease = crt->anchoredPosition.y;
    Frames(10);
    float later = crt->anchoredPosition.y;
    EXPECT_GT(later, atRelease + 20);
    Frames(300);
    EXPECT_NEAR(scroll->velocity.y, 0, 1);
    // The glide must also stop at the lower end: 1000 - 200 = 800, with half a unit of tolerance.
    EXPECT_LE(crt->anchoredPosition.y, 800.5f);
}

TEST_F(Widgets, LayoutGroupsAndFittersRebuildImmediately) {
    GameObject* list = Ui("List", canvas->gameObject(), {200, 0});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->padding = {10, 10, 5, 5};
    layout->spacing = 4;
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    // The list starts with height 0. The fitter takes its height from what the layout group asks
    // for, so both components are needed for the sum checked below.
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(Ui("Row", list, {50, 30}));
    Ui("Hidden", list, {50, 30})->SetActive(false);
    auto* ignored = Ui("Badge", list, {10, 10});
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(list->rectTransform());
    // Three rows, two gaps and the padding make 108. The inactive row and the badge that ignores
    // layout add neither height nor spacing.
    EXPECT_FLOAT_EQ(list->rectTransform()->rect().height, 5 + 30 * 3 + 4 * 2 + 5);
    for (int i = 0; i < 3; ++i) {
        Rect r = rows[std::size_t(i)]->rectTransform()->rect();
        EXPECT_FLOAT_EQ(r.width, 180);  // controlled: the width minus the padding
        Vector3 c[4];
        rows[std::size_t(i)]->rectTransform()->GetWorldCorners(c);
        float top = list->rectTransform()->WorldRect().yMax();
        // Corner 1 is the top left one. Each row starts one height and one gap below the last, 30
        // + 4 = 34, so the tops lie at 5, 39 and 73.
        EXPECT_FLOAT_EQ(top - c[1].y, 5 + float(i) * 34) << i;
    }

    GameObject* grid = Ui("Grid", canvas->gameObject(), {230, 300});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    // The cell size replaces the children's own 1 x 1. Two columns take 100 + 10 + 100 = 210 of
    // the 230, while a third would need 320.
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    for (int i = 0; i < 5; ++i) Ui("Cell", grid, {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    // Two columns fit in 230: the fifth cell starts the third row.
    Vector3 c[4];
    grid->GetChild(4)->rectTransform()->GetWorldCorners(c);
    Rect gr = grid->rectTransform()->WorldRect();
    EXPECT_FLOAT_EQ(c[1].x - gr.x, 0);
    // Index 4 is row 2, column 0, and two rows with their gaps are 2 x (50 + 10) = 120.
    EXPECT_FLOAT_EQ(gr.yMax() - c[1].y, 120);
}

TEST_F(Widgets, TogglesSlidersDropdownsAndInputFields) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles stand at x -100, -40 and 20. They are 40 wide and 60 apart, so a tap hits
        // just one of them.
        GameObject* o = Ui("Toggle", canvas->gameObject(), {40, 40}, {-100.0f + 60 * float(i), 200});
        o->AddComponent<Image>();
        auto* t = o->AddComponent<Toggle>();
        t->group = group;
        toggles.push_back(t);
    }
    Tap(S({-100, 200}));
    Tap(S({-40, 200}));
    Tap(S({-40, 200}));  // switching the only one off is not allowed in a group
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());

    GameObject* so = Ui("Slider", canvas->gameObject(), {200, 20}, {0, 100});
    so->AddComponent<Image>();
    auto* slider = so->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    Down(S({-50, 100}));  // a quarter along
    Move(S({60, 100}));
    Move(S({500, 100}));  // past the end: clamped
    Up(S({500, 100}));
    // The slider spans x -100 to 100. At -50 the value is 2.5, which rounds to 3; at 60 it is 8;
    // at 500 it is held at 10. The release adds no further event.
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));

    GameObject* d = Ui("Dropdown", canvas->gameObject(), {200, 40}, {0, 0});
    d->AddComponent<Image>();
    auto* dropdown = d->AddComponent<Dropdown>();
    dropdown->options = {{"English", {}}, {"Deutsch", {}}, {"Español", {}}};
    int chosen = -1;
    dropdown->onValueChanged.Subscribe([&](int v) { chosen = v; });
    Tap(S({0, 0}));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items hang under the caption, 44 high each: the second is around y -20 - 4 - 66.
    Tap(S({0, -20 - 4 - 44 - 22}));
    // Options count from 0, so the second item reports 1.
    EXPECT_EQ(chosen, 1);
    Frames();
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap(S({0, 0}));
    Tap(S({400, 250}));  // outside closes without a change
    Frames();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);

    GameObject* f = Ui("Name Field", canvas->gameObject(), {200, 40}, {0, -150});
    f->AddComponent<Image>();
    auto* field = f->AddComponent<InputField>();
    field->characterLimit = 5;
    std::string submitted;
    field->onSubmit.Subscribe([&](const std::string& s) { submitted = s; });
    // Text typed while no field has focus is dropped, not kept for the field that is focused next.
    Input::PushText("ignored");
    Frames();
    EXPECT_EQ(field->text(), "");
    Tap(S({0, -150}));
    EXPECT_TRUE(field->isFocused());
    Input::PushText("Zoë <b>x");
    Frames();
    // The limit counts characters, not bytes: "Zoë <" has five characters but six bytes, since ë
    // takes two. The rest is cut off, and "<" is kept as ordinary text.
    EXPECT_EQ(field->text(), "Zoë <");
    Input::PushKey("backspace");
    Frames();
    Input::PushKey("return");
    Frames();
    // Backspace removed the "<". Return submits what is left, including the trailing space, and
    // ends the focus.
    EXPECT_EQ(submitted, "Zoë ");
    EXPECT_FALSE(field->isFocused());
    field->contentType = InputField::ContentType::IntegerNumber;
    field->SetText("");
    // For whole numbers the filter keeps the leading minus sign and drops the letter between the
    // digits.
    EXPECT_EQ(field->Filter("-12a3"), "-123");
}
