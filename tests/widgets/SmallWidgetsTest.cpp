/*
 * Builds five small widgets on bare objects, one for each test, and checks what a user would
 * notice: a list closing, a button's scale, a font, a cursor and a switch. Widgets that set
 * themselves up on their own get a frame before the checks. The current font and the cursor hook
 * are static and outlive a test, so the tests that change them put them back at the end.
 */
#include "WidgetFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AutoHideDropdownIfClickOutside.h"
#include "ui/widgets/CustomCursorController.h"
#include "ui/widgets/FontSwitchManager.h"
#include "ui/widgets/ToggleController.h"
#include "ui/widgets/TweenButtonScale.h"

using SmallWidgetsTest = WidgetTest;

TEST_F(SmallWidgetsTest, DropdownClosesOnlyOnAPressOutside) {
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    engine::GameObject* o = Rect("Dropdown", {200, 300}, canvas->gameObject());
    auto* dropdown = o->AddComponent<engine::Dropdown>();
    dropdown->options = {{"One", {}}, {"Two", {}}};
    auto* hider = o->AddComponent<AutoHideDropdownIfClickOutside>();
    hider->dropdown = dropdown;
    Frames(1);
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    // The middle of the 1024 x 600 frame is the middle of the drop-down.
    EXPECT_FALSE(hider->HideIfOutside({512, 300}));
    EXPECT_TRUE(dropdown->IsExpanded());
    o->SetActive(false);
    o->SetActive(true);
    dropdown->Show();
    // The hider sits on the drop-down's own object, so this turns both off, and an inactive hider
    // must ignore even a press outside.
    hider->gameObject()->SetActive(false);
    // The drop-down spans 412 to 612 across and 150 to 450 up, so this point lies well outside.
    EXPECT_FALSE(hider->HideIfOutside({10, 10}));
    hider->gameObject()->SetActive(true);
    // Shown again because turning the object off may have closed the list.
    dropdown->Show();
    EXPECT_TRUE(hider->HideIfOutside({10, 10}));
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(SmallWidgetsTest, ButtonPulseRestartsWithoutDoubling) {
    engine::GameObject* button = Rect("Button", {100, 40});
    // A base scale other than 1 reveals a pulse that resets to a fixed size instead of the
    // button's own.
    button->transform()->localScale = {2, 2, 1};
    button->AddComponent<TweenButtonScale>();
    Seconds(0.4f);
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(button->GetHandleId())));
    // Taken while one pulse runs. The same count after each restart shows that the old pulse ended
    // and did not stack.
    const int running = engine::Tweens::ActiveCount();
    for (int i = 0; i < 3; ++i) {
        button->SetActive(false);
        Frames(1);
        // Turning the button off must stop the pulse and restore the scale. Otherwise the next
        // pulse would take a half-grown size as its base.
        EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(button->GetHandleId())));
        EXPECT_EQ(button->transform()->localScale, engine::Vector3(2, 2, 1));
        button->SetActive(true);
        Seconds(0.3f);
        EXPECT_EQ(engine::Tweens::ActiveCount(), running);
    }
}

TEST_F(SmallWidgetsTest, FontSwitchReachesInactiveTexts) {
    engine::GameObject* root = Rect("Root", {100, 100});
    auto* shown = Rect("Shown", {10, 10}, root)->AddComponent<engine::Text>();
    engine::GameObject* hidden = Rect("Hidden", {10, 10}, root);
    auto* hiddenText = hidden->AddComponent<engine::Text>();
    // Inactive before the switch component exists, so the search for texts has to include inactive
    // objects.
    hidden->SetActive(false);
    engine::GameObject::Create("Fonts")->AddComponent<FontSwitchManager>();
    EXPECT_EQ(FontSwitchManager::currentFontName, "Body");
    // The font changes before FontSwitchText is added, so that component must read the current
    // font when it starts and cannot rely on being told of a change.
    FontSwitchManager::SetCurrentFontAsset(engine::FontFace::Title);
    EXPECT_EQ(FontSwitchManager::currentFontName, "Title");
    root->AddComponent<FontSwitchText>();
    Frames(1);
    EXPECT_EQ(shown->font, engine::FontFace::Title);
    EXPECT_EQ(hiddenText->font, engine::FontFace::Title);
    // Puts the static font back for the tests that follow.
    FontSwitchManager::SetCurrentFontAsset(engine::FontFace::Body);
}

TEST_F(SmallWidgetsTest, CursorChangesOverTheObject) {
    std::vector<std::string> cursors;
    // The hook refers to the local vector, so it must be cleared before the test returns or it
    // would point at a dead object.
    CustomCursorController::setCursor = [&](const std::string& t) { cursors.push_back(t); };
    auto* c = Rect("Door", {10, 10})->AddComponent<CustomCursorController>();
    c->hoverTexture = "cursor_hand";
    c->normalTexture = "cursor_arrow";
    engine::PointerEventData data;
    c->OnPointerEnter(data);
    c->OnPointerExit(data);
    EXPECT_EQ(cursors, (std::vector<std::string>{"cursor_hand", "cursor_arrow"}));
    CustomCursorController::setCursor = nullptr;
}

TEST_F(SmallWidgetsTest, SwitchShowsItsState) {
    engine::GameObject* o = Rect("Switch", {120, 50});
    auto* toggle = o->AddComponent<engine::Toggle>();
    auto* look = o->AddComponent<Quillmoth::UI::ToggleController>();
    engine::GameObject* knob = Rect("Knob", {50, 50}, o);
    look->yellowButton = knob->rectTransform();
    look->onText = Rect("On", {40, 20}, o);
    look->offText = Rect("Off", {40, 20}, o);
    // The widget's toggle field is never assigned here; by the end of this frame it must have
    // found the Toggle on its own object.
    Frames(1);
    EXPECT_EQ(look->toggle.Get(), toggle);
    // Works out the knob's left edge from its pivot, so the check holds however the pivot is set.
    // In a switch 120 wide a knob of 50 goes from 0 to 120 - 50 = 70.
    auto left = [&] { return knob->rectTransform()->anchoredPosition.x - 50 * knob->rectTransform()->pivot.x; };
    EXPECT_FLOAT_EQ(left(), 0);
    EXPECT_FALSE(look->onText->activeSelf());
    EXPECT_TRUE(look->offText->activeSelf());
    // No frame follows, so the look must change within the SetIsOn call.
    toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(left(), 70);
    // Moving the knob must not stretch it.
    EXPECT_EQ(knob->rectTransform()->sizeDelta, engine::Vector2(50, 50));
    EXPECT_TRUE(look->onText->activeSelf());
    EXPECT_FALSE(look->offText->activeSelf());
    toggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(left(), 0);
    EXPECT_TRUE(look->offText->activeSelf());
}
