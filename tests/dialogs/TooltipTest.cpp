// The tooltip's placement table, its fades on game time and the floating
// reward texts on unscaled time.
#include <algorithm>

#include "DialogFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tooltips/GotSomethingTextPool.h"
#include "ui/tooltips/ShowTooltipOnClick.h"
#include "ui/tooltips/HideTooltipOnDrag.h"

namespace {

// One row of the placement table: where on the panel the arrow sits, how far the panel moves from
// the point, and how the arrow is turned. The offsets are kept as factors, so the expected values
// follow from any panel size.
struct ArrowCase {
    TooltipArrow arrow;
    // The arrow's anchor as a fraction of the panel: 0 is left or bottom, 1 is right or top.
    float ax, ay;
    // Offsets as multiples of: W, H and the offset.
    float dxW, dxOffset, dyH, dyOffset;
    // In degrees; the arrow at rest points left, and 90, -90 and 180 turn it to the top, bottom
    // and right edges.
    float rotation;
};

}  // namespace

// Panel sizes are in pixels and offsets in units of 100 pixels, so 0.005 is half the size. The
// factors put the arrow on the point: TOP_LEFT has its arrow at 0.1 of the width, 0.4 widths left
// of the centre, so the panel moves right by 0.004 times the width.
TEST(TooltipPlacementTable, EveryArrowAnchorsAndOffsetsThePanel) {
    const ArrowCase cases[] = {
        {TooltipArrow::TOP, 0.5f, 1, 0, 0, -0.005f, -1, 90},
        {TooltipArrow::TOP_LEFT, 0.1f, 1, 0.004f, 0, -0.005f, -1, 90},
        {TooltipArrow::TOP_RIGHT, 0.9f, 1, -0.004f, 0, -0.005f, -1, 90},
        {TooltipArrow::BOTTOM, 0.5f, 0, 0, 0, 0.005f, 1, -90},
        {TooltipArrow::BOTTOM_LEFT, 0.1f, 0, 0.004f, 0, 0.005f, 1, -90},
        {TooltipArrow::BOTTOM_RIGHT, 0.9f, 0, -0.004f, 0, 0.005f, 1, -90},
        {TooltipArrow::LEFT, 0, 0.5f, 0.005f, 1, 0, 0, 0},
        {TooltipArrow::LEFT_TOP, 0, 0.8f, 0.005f, 1, -0.003f, 0, 0},
        {TooltipArrow::LEFT_BOTTOM, 0, 0.2f, 0.005f, 1, 0.003f, 0, 0},
        {TooltipArrow::RIGHT, 1, 0.5f, -0.005f, -1, 0, 0, 180},
        {TooltipArrow::RIGHT_TOP, 1, 0.8f, -0.005f, -1, -0.003f, 0, 180},
        {TooltipArrow::RIGHT_BOTTOM, 1, 0.2f, -0.005f, -1, 0.003f, 0, 180},
    };
    // With these, TOP_LEFT moves the panel by 0.004 * 200 = 0.8 across and -0.005 * 90 - 0.4 =
    // -0.85 down, and LEFT moves it 1.4 to the right.
    const float w = 200, h = 90, offset = 0.4f;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrow));
        // The point enters none of the expected values: with a chosen arrow the offset depends on
        // size and distance alone.
        TooltipPlacement p = PlaceTooltip(c.arrow, {1, 1}, {w, h}, offset);
        EXPECT_EQ(p.arrow, c.arrow);
        EXPECT_FLOAT_EQ(p.arrowAnchor.x, c.ax);
        EXPECT_FLOAT_EQ(p.arrowAnchor.y, c.ay);
        EXPECT_NEAR(p.panelOffset.x, c.dxW * w + c.dxOffset * offset, 1e-5f);
        EXPECT_NEAR(p.panelOffset.y, c.dyH * h + c.dyOffset * offset, 1e-5f);
        EXPECT_FLOAT_EQ(p.arrowRotation, c.rotation);
    }
}

// Height picks the edge: above 0 the arrow is on top and the panel hangs below the point, at 0 or
// lower it is the other way round. Sideways, only positions past 4 or -4 pick a corner; exactly 4
// still counts as the middle.
TEST(TooltipPlacementTable, AutoPicksTheRowFromThePosition) {
    struct {
        engine::Vector2 at;
        TooltipArrow expected;
    } cases[] = {
        {{-5, 1}, TooltipArrow::TOP_LEFT},     {{5, 1}, TooltipArrow::TOP_RIGHT},
        {{4, 3}, TooltipArrow::TOP},           {{-4, 3}, TooltipArrow::TOP},
        {{0, 0}, TooltipArrow::BOTTOM},        {{-4.01f, 0}, TooltipArrow::BOTTOM_LEFT},
        {{4.5f, -2}, TooltipArrow::BOTTOM_RIGHT}, {{0, 0.01f}, TooltipArrow::TOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(ResolveTooltipArrow(TooltipArrow::AUTO, c.at), c.expected);
    }
    // This point would give TOP_LEFT under AUTO.
    EXPECT_EQ(ResolveTooltipArrow(TooltipArrow::RIGHT, {-5, 1}), TooltipArrow::RIGHT) << "a chosen arrow stays";
}

// Runs one row of the table through the real panel. No arrow, width or distance is given, so the
// defaults are checked as well: AUTO, 200 and 0.5.
TEST_F(DialogTest, TheTooltipPanelHangsBelowAPointNearTheLeftEdge) {
    tooltips->ShowTooltip("Magnifier", "Shows you where a hidden object is.", {-5, 1});
    ASSERT_TRUE(tooltips->IsShowing());
    EXPECT_EQ(tooltips->lastArrow(), TooltipArrow::TOP_LEFT);
    auto* arrow = tooltips->tooltipArrowRectTransform.Get();
    EXPECT_FLOAT_EQ(arrow->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(arrow->anchorMax.y, 1);
    EXPECT_FLOAT_EQ(arrow->localRotation, 90);
    const engine::Rect size = tooltips->tooltipRectTransform->rect();
    EXPECT_FLOAT_EQ(size.width, 200);
    EXPECT_GT(size.height, 30) << "the panel grows with its two texts";
    const engine::Vector2 at = tooltips->tooltipRectTransform->anchoredPosition;
    // Anchored positions are pixels, 100 to a unit: -5 + 0.004 * 200 puts the panel at -4.2.
    EXPECT_NEAR(at.x / 100, -5 + 0.004f * size.width, 1e-4f);
    // The height depends on the texts, so it is read from the panel. At 90 pixels the result would
    // be 1 - 0.45 - 0.5 = 0.05.
    EXPECT_NEAR(at.y / 100, 1 - 0.005f * size.height - 0.5f, 1e-4f);
}

TEST_F(DialogTest, EmptyTitleOrTextHidesThatPartAndThemesColourThePanel) {
    tooltips->ShowTooltip("", "Only a text", {0, 0}, TooltipArrow::AUTO, 200, 0.5f, 4, TooltipTheme::Black);
    EXPECT_FALSE(tooltips->tooltipTitle->gameObject()->activeSelf());
    EXPECT_TRUE(tooltips->tooltipDescription->gameObject()->activeSelf());
    EXPECT_EQ(tooltips->tooltipDescription->color, engine::Color::White());
    EXPECT_EQ(tooltips->tooltipWidget->GetComponent<engine::Image>()->color, engine::Color::Black());

    // No theme is given this time, so the panel must go back to white: the black of the last call
    // does not stick, nor does the hidden title.
    tooltips->ShowTooltip("Only a title", "");
    EXPECT_TRUE(tooltips->tooltipTitle->gameObject()->activeSelf());
    EXPECT_FALSE(tooltips->tooltipDescription->gameObject()->activeSelf());
    EXPECT_EQ(tooltips->tooltipWidget->GetComponent<engine::Image>()->color, engine::Color::White());
}

TEST_F(DialogTest, TheTooltipFadesInStaysAndFadesOutOnGameTime) {
    tooltips->ShowTooltip("Title", "Text", {0, 0}, TooltipArrow::AUTO, 200, 0.5f, 2);
    EXPECT_FLOAT_EQ(tooltips->tooltipCG->alpha, 0);
    Seconds(0.6f);
    EXPECT_NEAR(tooltips->tooltipCG->alpha, 1, 1e-3f);
    Seconds(2.0f);
    EXPECT_FALSE(tooltips->IsShowing()) << "gone half a second after its duration";
    EXPECT_EQ(std::count(globalTweens.begin(), globalTweens.end(), engine::TweenId{std::string("tooltip")}), 1)
        << "the fades survive a scene change; listed once";

    // Shown before the pause, so the fade-in is waiting at its start and the alpha stays at 0 all
    // the time.
    tooltips->ShowTooltip("Title", "Text");
    engine::Time::timeScale = 0;
    Seconds(6);
    EXPECT_TRUE(tooltips->IsShowing()) << "paused game time holds the tooltip";
    EXPECT_FLOAT_EQ(tooltips->tooltipCG->alpha, 0);
}

TEST_F(DialogTest, ASecondTooltipReplacesTheFirstAndHideIsImmediate) {
    tooltips->ShowTooltip("First", "One");
    Seconds(0.4f);
    tooltips->ShowTooltip("Second", "Two");
    EXPECT_FLOAT_EQ(tooltips->tooltipCG->alpha, 0) << "fades in again from nothing";
    EXPECT_EQ(tooltips->tooltipTitle->GetText(), "Second");
    // The first tooltip would be 4.2 seconds old by now and the second is only 3.8. A fade-out
    // left over from the first would have hidden the panel.
    Seconds(3.8f);
    EXPECT_TRUE(tooltips->IsShowing()) << "the first one's fade-out was cancelled";

    tooltips->HideTooltipImmediately();
    EXPECT_FALSE(tooltips->IsShowing());
    EXPECT_FLOAT_EQ(tooltips->tooltipCG->alpha, 0);
    // A tween still running would go on changing the alpha of the hidden panel.
    EXPECT_FALSE(engine::Tweens::IsTweening(std::string("tooltip")));
}

// Each new text starts 0.3 units below the last while others are showing, and the count of visible
// texts gives its place. The game is paused throughout, so every move seen here runs on unscaled
// time.
TEST_F(DialogTest, FloatingTextsStackRiseOrSinkAndMoveAtTimeScaleZero) {
    engine::Time::timeScale = 0;
    std::vector<engine::RectTransform*> shown;
    for (int i = 0; i < 3; ++i) {
        // Text objects come from a pool, so the new one is found as the active text not yet in the
        // list.
        tooltips->ShowGotSomethingText("+10");
        // The one just shown is the active text with the highest place in the pool.
        for (auto* t : tooltips->textPool()->poolObject()->GetComponentsInChildren<engine::Text>(false))
            if (std::find(shown.begin(), shown.end(), t->rectTransform()) == shown.end())
                shown.push_back(t->rectTransform());
    }
    ASSERT_EQ(shown.size(), 3u);
    // 0.5 less 0.3 for each text already up: 0, 1 and 2 of them.
    const float starts[] = {0.5f, 0.2f, -0.1f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shown[i]->anchoredPosition.y / 100, starts[i], 1e-4f);
    EXPECT_EQ(tooltips->totalGotSomethingTextVisible, 3);

    Seconds(2.1f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(shown[i]->anchoredPosition.y / 100, starts[i] + 0.35f, 1e-3f) << "risen while paused";
        EXPECT_FALSE(shown[i]->gameObject()->activeSelf()) << "back in the pool";
    }
    // Back to zero, or the next text would start too low.
    EXPECT_EQ(tooltips->totalGotSomethingTextVisible, 0);

    // With no other text up there is no stacking, so this one starts at exactly 2.5.
    tooltips->ShowGotSomethingText("-5", {1, 2.5f}, engine::Color(0, 0, 0, 1), 30, 1);
    auto texts = tooltips->textPool()->poolObject()->GetComponentsInChildren<engine::Text>(false);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->color, engine::Color::Black()) << "an opaque black stays black";
    EXPECT_FLOAT_EQ(texts[0]->fontSize, 30);
    Seconds(1.1f);
    // The same 0.35 downwards: 2.5 - 0.35 = 2.15. The text is back in the pool by now but keeps
    // its last position, so the pointer can still be read.
    EXPECT_NEAR(texts[0]->rectTransform()->anchoredPosition.y / 100, 2.15f, 1e-3f) << "high texts sink";
}

TEST_F(DialogTest, ClearColourGivesWhiteAndThePoolGrowsPastTwenty) {
    // No frame runs between the calls, so no text can return to the pool and all 25 are in use
    // together.
    for (int i = 0; i < 25; ++i) tooltips->ShowGotSomethingText(std::to_string(i), {1, 1});
    EXPECT_EQ(tooltips->textPool()->InUse(), 25);
    EXPECT_GE(tooltips->textPool()->Size(), 25);
    auto texts = tooltips->textPool()->poolObject()->GetComponentsInChildren<engine::Text>(false);
    // No colour was passed; an unset colour is drawn as white.
    EXPECT_EQ(texts.front()->color, engine::Color::White());
}

namespace {
// A button whose image is the only hint to its reward: the component's own texts stay empty, so
// the sprite's name decides what the tooltip says.
engine::GameObject* TooltipButton(engine::GameObject* parent, const std::string& sprite) {
    engine::GameObject* o = engine::GameObject::Create("Reward Button", parent, true);
    o->rectTransform()->sizeDelta = {80, 80};
    o->AddComponent<engine::Image>(engine::Sprite(sprite));
    o->AddComponent<engine::Button>();
    o->AddComponent<ShowTooltipOnClick>();
    return o;
}
}  // namespace

TEST_F(DialogTest, AClickOnARewardShowsItsNameAndDescription) {
    engine::GameObject* button = TooltipButton(overlay, "magnifier");
    // In units this is (-3, 1.5): above 0, so the arrow is on top, and not far enough left for a
    // corner.
    button->rectTransform()->anchoredPosition = {-300, 150};
    Frames(1);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(tooltips->IsShowing());
    EXPECT_EQ(tooltips->tooltipTitle->GetText(), "Magnifier");
    EXPECT_EQ(tooltips->tooltipDescription->GetText(), "") << "amulets carry no description";
    EXPECT_EQ(tooltips->lastArrow(), TooltipArrow::TOP) << "above the middle, -3 is not past -4";

    engine::GameObject* chest = TooltipButton(overlay, "gold_chest");
    Frames(1);
    chest->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(tooltips->tooltipTitle->GetText(), "Gold Chest");
    EXPECT_EQ(tooltips->tooltipDescription->GetText(), "Chest");

    // Destroyed at once and checked without a frame, so the hiding happens in the destruction
    // itself.
    engine::GameObject::DestroyImmediate(chest);
    EXPECT_FALSE(tooltips->IsShowing()) << "a destroyed button takes its tooltip with it";
}

// A name that cannot be read as a reward must not escape as an exception from the click; it ends
// in a log entry that names the component and the sprite.
TEST_F(DialogTest, ASpriteThatIsNoRewardLogsAndShowsNoTooltip) {
    engine::GameObject* button = TooltipButton(overlay, "teapot");
    Frames(1);
    engine::LogCapture capture;
    EXPECT_NO_THROW(button->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(tooltips->IsShowing());
    EXPECT_TRUE(capture.Contains("[ShowTooltipOnClick]"));
    EXPECT_TRUE(capture.Contains("teapot"));
}

TEST_F(DialogTest, TextsGivenOnTheComponentAreTranslatedUnlessRaw) {
    // No image on this one, so the texts can come only from the component's fields.
    engine::GameObject* o = engine::GameObject::Create("Info Button", overlay, true);
    o->AddComponent<engine::Button>();
    auto* tip = o->AddComponent<ShowTooltipOnClick>();
    tip->tooltipTitleText = "reward_gem";
    tip->tooltipDescriptionText = "reward_gem_info";
    tip->toolTipTheme = TooltipTheme::Black;
    Frames(1);
    o->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(tooltips->tooltipTitle->GetText(), "Gems");
    EXPECT_EQ(tooltips->tooltipDescription->color, engine::Color::White());

    tip->isRawText = true;
    // The same key again, now shown as it stands and not looked up as "Gems".
    o->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(tooltips->tooltipTitle->GetText(), "reward_gem");

    // Hidden first, as the tooltip of the last press would still be showing and spoil the check
    // below.
    tooltips->HideTooltipImmediately();
    tip->tooltipTitleText.clear();
    tip->tooltipDescriptionText.clear();
    o->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(tooltips->IsShowing()) << "nothing to say, nothing shown";
}

// The distance is sideways and taken from where the drag began, so OnBeginDrag has to come first.
// Moving up or down does not count: the first step goes 60 pixels vertically and keeps the
// tooltip.
TEST_F(DialogTest, ADragHidesTheTooltipOnlyPastTenPixels) {
    engine::GameObject* list = engine::GameObject::Create("List", overlay, true);
    auto* hide = list->AddComponent<HideTooltipOnDrag>();
    engine::PointerEventData data;
    data.position = {300, 200};
    tooltips->ShowTooltip("T", "D");
    hide->OnBeginDrag(data);
    data.position = {310, 260};
    hide->OnDrag(data);
    EXPECT_TRUE(tooltips->IsShowing()) << "10 pixels sideways keep it";
    // 21 pixels from the last event but 11 from the start, to the left this time, so both
    // directions count.
    data.position = {289, 200};
    hide->OnDrag(data);
    EXPECT_FALSE(tooltips->IsShowing()) << "11 from where the drag began hide it";
}
