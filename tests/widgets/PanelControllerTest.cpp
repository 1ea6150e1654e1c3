/*
 * Drives sliding panels, the press toggle and the shop mask, checking positions, flags and the
 * events raised when a slide ends. MakePanel puts a panel at its design position; TweenIn starts
 * 200 away from it and slides, and TweenOut slides to the out stop and turns the object inactive.
 * A slide lasts half a second, so tests look at 0.45 s for one still running and at 0.55 s for one
 * that has ended. The journal and globalTweens are shared through the fixture, so a leftover entry
 * would show in later checks.
 */
#include "WidgetFixture.h"
#include "ui/panels/ClickToToggleInOut.h"
#include "ui/panels/PanelController.h"
#include "ui/panels/SliderMaskController.h"

namespace {

// With startInside false, design is where the panel rests when in. With it true, design is the out
// stop, and the in stop lies 200 away on the side opposite to direction.
struct PanelSetup {
    PanelDirection direction = PanelDirection::DOWN;
    bool startInside = false;
    engine::Vector2 design{0, 50};
};

}  // namespace

class PanelTest : public WidgetTest {
protected:
    PanelController* MakePanel(const std::string& name, PanelSetup setup = {}) {
        engine::GameObject* o = Rect(name, {300, 80});
        // The position is set before the component is added, since the stops are measured from it.
        // Direction and startInside follow afterwards, so the controller has to read them later
        // than its creation.
        o->rectTransform()->anchoredPosition = setup.design;
        auto* panel = o->AddComponent<PanelController>();
        panel->hideDirection = setup.direction;
        panel->startInside = setup.startInside;
        return panel;
    }
    static engine::Vector2 Pos(PanelController* p) { return p->gameObject()->rectTransform()->anchoredPosition; }
};

TEST_F(PanelTest, SlidesBetweenItsStopsAndHidesWhenOut) {
    // inFrom is where TweenIn places the panel at once; inTo and outTo are where the slides end.
    struct Case {
        PanelSetup setup;
        engine::Vector2 inFrom, inTo, outTo;
    };
    // Down from y = 50 hides at 50 - 200 = -150. In the second case 50 is the out stop, so the
    // panel rests in at 250, though the first slide still starts at -150.
    const Case cases[] = {
        {{PanelDirection::DOWN, false, {0, 50}}, {0, -150}, {0, 50}, {0, -150}},
        {{PanelDirection::DOWN, true, {0, 50}}, {0, -150}, {0, 250}, {0, 50}},
        {{PanelDirection::LEFT, false, {10, 0}}, {-190, 0}, {10, 0}, {-190, 0}},
        {{PanelDirection::UP, false, {0, 0}}, {0, 200}, {0, 0}, {0, 200}},
        {{PanelDirection::RIGHT, true, {0, 0}}, {200, 0}, {-200, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        PanelController* panel = MakePanel("Panel", c.setup);
        bool inDone = false;
        panel->TweenIn([&] { inDone = true; });
        // Checked before any frame, so TweenIn itself must jump to the start.
        EXPECT_EQ(Pos(panel), c.inFrom);
        EXPECT_TRUE(panel->isTweening);
        Seconds(0.55f);
        EXPECT_EQ(Pos(panel), c.inTo);
        EXPECT_TRUE(inDone);
        EXPECT_FALSE(panel->isTweening);
        EXPECT_TRUE(panel->tweenedIn);

        panel->TweenOut();
        Seconds(0.55f);
        EXPECT_EQ(Pos(panel), c.outTo);
        EXPECT_FALSE(panel->tweenedIn);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        engine::GameObject::Destroy(panel->gameObject());
        // The frame lets the destroyed panel go before the next case builds its own.
        Frames(1);
    }
}

TEST_F(PanelTest, SlidesTakeHalfASecondOnUnscaledTimeUnlessTimeScaled) {
    PanelController* unscaled = MakePanel("Unscaled");
    PanelController* scaled = MakePanel("Scaled");
    scaled->timeScaleDependent = true;
    // Both slides begin in frozen game time, so only the panel that ignores the time scale can
    // move.
    engine::Time::timeScale = 0;
    unscaled->TweenIn();
    scaled->TweenIn();
    Seconds(0.45f);
    EXPECT_TRUE(unscaled->isTweening);
    Seconds(0.1f);
    EXPECT_FALSE(unscaled->isTweening);
    EXPECT_EQ(Pos(unscaled), engine::Vector2(0, 50));
    // Frozen game time holds the scaled panel at its start.
    EXPECT_TRUE(scaled->isTweening);
    EXPECT_EQ(Pos(scaled), engine::Vector2(0, -150));
    engine::Time::timeScale = 1;
    Seconds(0.55f);
    EXPECT_FALSE(scaled->isTweening);
    EXPECT_EQ(Pos(scaled), engine::Vector2(0, 50));
}

TEST_F(PanelTest, CanvasGroupTakesNoTapsWhileSliding) {
    PanelController* panel = MakePanel("Panel");
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->canvasGroup = group;
    panel->TweenIn();
    // Blocking stops within the TweenIn call, leaving no frame in which a tap could land on the
    // moving panel.
    EXPECT_FALSE(group->blocksRaycasts);
    Seconds(0.55f);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(PanelTest, TweenOutOnAnInactivePanelShowsTheSlide) {
    PanelController* panel = MakePanel("Panel");
    panel->gameObject()->SetActive(false);
    // The panel has to be switched on for the slide to be seen, and off again when it ends.
    panel->TweenOut();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    Seconds(0.25f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(PanelTest, DialogueEventsOnlyForTheirPanelsAndOnlyWhenTheSlideEnds) {
    PanelController* play = MakePanel("Play Button Panel");
    PanelController* menu = MakePanel("Menu Button Panel");
    PanelController* shop = MakePanel("Shop Button Panel");
    PanelController* other = MakePanel("Other Panel");
    // All four slide together. The journal holds event names without their panels, so the checks
    // fix how many raise each event: two going in and one going out.
    for (PanelController* p : {play, menu, shop, other}) p->TweenIn();
    Seconds(0.45f);
    EXPECT_TRUE(journal.empty());
    Seconds(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"event:panel_in", "event:panel_in"}));
    journal.clear();
    for (PanelController* p : {play, menu, shop, other}) p->TweenOut();
    Seconds(0.55f);
    EXPECT_EQ(journal, (std::vector<std::string>{"event:panel_out"}));
}

TEST_F(PanelTest, AnInterruptedSlideNeverCompletes) {
    PanelController* play = MakePanel("Play Button Panel");
    int inCompletions = 0, outCompletions = 0;
    play->TweenIn([&] { ++inCompletions; });
    Seconds(0.2f);
    // Kept so the next check can tell a slide from the current spot from one that first jumps to
    // the in stop.
    const engine::Vector2 midway = Pos(play);
    play->TweenOut([&] { ++outCompletions; });
    Frames(1);
    EXPECT_LT(Pos(play).y, midway.y);  // goes back from where it stood
    Seconds(0.6f);
    // The replaced slide drops its callback and its event. The empty journal also means that this
    // panel's finished slide out raised none.
    EXPECT_EQ(inCompletions, 0);
    EXPECT_EQ(outCompletions, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Pos(play), engine::Vector2(0, -150));
}

TEST_F(PanelTest, GlobalPanelIsListedOnlyWhileItSlides) {
    PanelController* panel = MakePanel("Panel");
    panel->isGlobal = true;
    // Slides are listed under the id of the panel's rect transform, so the expected entry is built
    // from that.
    const engine::TweenId id(panel->rectTransform.Id());
    panel->TweenIn();
    ASSERT_EQ(globalTweens.size(), 1u);
    EXPECT_EQ(globalTweens[0], id);
    // A scene change spares the listed slide.
    engine::Tweens::KillAllExcept(globalTweens);
    Seconds(0.55f);
    EXPECT_EQ(Pos(panel), engine::Vector2(0, 50));
    EXPECT_TRUE(globalTweens.empty());

    // Slides cut short by another slide leave no entry behind either.
    panel->TweenOut();
    // Each slide starts while the one before still runs. The replaced entries must go as the new
    // one is added, or the list would hold more than one.
    Seconds(0.1f);
    panel->TweenIn();
    Seconds(0.1f);
    panel->TweenOut();
    EXPECT_EQ(globalTweens.size(), 1u);
    Seconds(0.55f);
    EXPECT_TRUE(globalTweens.empty());

    panel->TweenIn();
    // A destroyed panel never completes its slide, so the entry has to be removed by another way
    // than the normal end.
    engine::GameObject::Destroy(panel->gameObject());
    Frames(1);
    EXPECT_TRUE(globalTweens.empty());
}

TEST_F(PanelTest, UpdateButtonsFollowsTheRecord) {
    PanelController* spin = MakePanel("Spinwheel Button Panel");
    PanelController* map = MakePanel("Map Button Panel");
    PanelController* other = MakePanel("Other Panel");
    // At 9 both named buttons hide; at 10 with the map unlocked both show. The other panel follows
    // neither value and stays active.
    levelPlayed = 9;
    for (PanelController* p : {spin, map, other}) p->UpdateButtons();
    EXPECT_FALSE(spin->gameObject()->activeSelf());
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
    levelPlayed = 10;
    mapUnlocked = true;
    for (PanelController* p : {spin, map}) p->UpdateButtons();
    EXPECT_TRUE(spin->gameObject()->activeSelf());
    EXPECT_TRUE(map->gameObject()->activeSelf());
}

TEST_F(PanelTest, PressTogglesThePanelInAndOut) {
    PanelController* panel = MakePanel("Panel");
    // Starts hidden, so the first press has to slide it in. Each press waits for the previous
    // slide to end.
    panel->gameObject()->SetActive(false);
    auto* toggle = panel->gameObject()->AddComponent<ClickToToggleInOut>();
    toggle->OnPressed();
    Seconds(0.55f);
    EXPECT_TRUE(panel->tweenedIn);
    EXPECT_FALSE(toggle->isOutside);
    toggle->OnPressed();
    Seconds(0.55f);
    EXPECT_FALSE(panel->tweenedIn);
    EXPECT_TRUE(toggle->isOutside);
}

TEST_F(PanelTest, ShopMaskOpensWithItsEventAndClosesWithout) {
    engine::GameObject* shop = Rect("Shop", {1024, 600});
    auto* mask = shop->AddComponent<SliderMaskController>();
    mask->masker = Rect("Masker", {800, 600}, shop)->rectTransform();
    // Closed is x = 1108 and open is 308, a travel of 800 that equals the masker's width.
    mask->masker->anchoredPosition = {1108, 0};
    mask->Open();
    Seconds(0.45f);
    EXPECT_TRUE(journal.empty());
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(mask->masker->anchoredPosition.x, 308);
    EXPECT_EQ(journal, (std::vector<std::string>{"event:shop_openned"}));
    // Passing false moves the mask at once, so no time is stepped from here on.
    mask->Close(false);
    EXPECT_FLOAT_EQ(mask->masker->anchoredPosition.x, 1108);
    mask->Open(false);
    EXPECT_FLOAT_EQ(mask->masker->anchoredPosition.x, 308);
    // The direct Open raises the event again, while Close added nothing.
    EXPECT_EQ(journal.size(), 2u);
}
