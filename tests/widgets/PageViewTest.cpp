/*
 * Checks paging in two layers: a built PageView is turned, filled and emptied, and the PagingMath
 * functions are called directly with plain numbers. Make sets up a container with a layout group,
 * two arrows and the wanted pages, and the tests then read the current page, the arrows and the
 * container's x. A page is shown by shifting the container left by whole page pitches, so x tells
 * which page is in view and whether a slide has finished.
 */
#include "WidgetFixture.h"
#include "ui/widgets/PageView.h"
#include "ui/widgets/PagingMath.h"

class PageViewTest : public WidgetTest {
protected:
    PageView* Make(int pages) {
        engine::GameObject* root = Rect("Pages", {400, 300});
        engine::GameObject* container = Rect("List", {400, 300}, root);
        // The spacing is part of the page offset: 20 + 400 gives a pitch of 420.
        container->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 20;
        auto* view = root->AddComponent<PageView>();
        view->listContainer = container;
        view->prevArrow = Rect("Prev", {40, 40}, root);
        view->nextArrow = Rect("Next", {40, 40}, root);
        view->itemWidth = 400;
        view->OnPageChanged = [this] { ++pageChanges; };
        for (int i = 0; i < pages; ++i) view->AddToList(Rect("Page " + std::to_string(i), {400, 300}));
        // Adding pages can raise OnPageChanged as well, so the count starts over and holds just
        // what a test causes.
        pageChanges = 0;
        return view;
    }
    // The pair is previous, then next.
    static std::pair<bool, bool> Arrows(PageView* v) {
        return {v->prevArrow->activeSelf(), v->nextArrow->activeSelf()};
    }
    static float X(PageView* v) { return v->listContainer->rectTransform()->anchoredPosition.x; }
    int pageChanges = 0;
};

TEST_F(PageViewTest, ArrowsAndOffsetFollowThePage) {
    PageView* v = Make(3);
    EXPECT_EQ(Arrows(v), std::make_pair(false, true));
    // Passing false skips the slide, so the offset can be checked without stepping time.
    v->NextPage(false);
    EXPECT_EQ(Arrows(v), std::make_pair(true, true));
    v->NextPage(false);
    EXPECT_EQ(Arrows(v), std::make_pair(true, false));
    EXPECT_TRUE(v->CurrentlyInLastPage());
    EXPECT_FLOAT_EQ(X(v), -2 * (20 + 400));
    // One change for each of the two turns; the refused third turn comes after this check.
    EXPECT_EQ(pageChanges, 2);
    // Past the last page nothing moves.
    v->NextPage(false);
    EXPECT_EQ(v->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(X(v), -840);
}

TEST_F(PageViewTest, AnimatedPageChangeRunsOnGameTime) {
    PageView* v = Make(3);
    v->NextPage();
    // A turn takes about half a second. Strictly between 0 and -420 means that the slide has begun
    // and not yet ended.
    Seconds(0.25f);
    EXPECT_GT(X(v), -420);
    EXPECT_LT(X(v), 0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(X(v), -420);
    engine::Time::timeScale = 0;
    // The turn is accepted while game time stands still, and the container stays at -420. The same
    // slide then runs once time resumes, with no second call.
    v->PreviousPage();
    Seconds(1);
    EXPECT_FLOAT_EQ(X(v), -420);
    engine::Time::timeScale = 1;
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(X(v), 0);
}

TEST_F(PageViewTest, RemovingOnTheLastPageStepsBackFirst) {
    PageView* v = Make(3);
    v->NextPage(false);
    v->NextPage(false);
    // Taken before the removal, since index 0 names another page afterwards.
    engine::GameObject* first = v->itemLists[0].Get();
    // Page 2 is in view and only pages 0 and 1 will remain, so the view must go to page 1 at x =
    // -420.
    v->RemoveFromList(0);
    EXPECT_EQ(v->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(v), -420);  // without animation
    EXPECT_EQ(v->ItemCount(), 2);
    EXPECT_EQ(Arrows(v), std::make_pair(true, false));
    // The page is detached within the call, so this is read before a frame passes.
    EXPECT_EQ(first->parent(), nullptr);
    Frames(1);
    EXPECT_EQ(v->listContainer->childCount(), 2);
}

TEST_F(PageViewTest, AddingAListLeavesThePagesWhereTheyAre) {
    PageView* v = Make(1);
    engine::GameObject* holder = Rect("Holder", {10, 10});
    engine::GameObject* a = Rect("A", {400, 300}, holder);
    engine::GameObject* b = Rect("B", {400, 300}, holder);
    // The list form registers both pages with a single change event and leaves their parents
    // alone. The single form further down moves its page into the container.
    v->AddToList({a, b});
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(v->ItemCount(), 3);
    engine::GameObject* c = Rect("C", {400, 300}, holder);
    // An unusual position, so that a reset or shift on changing the parent would be noticed.
    c->rectTransform()->anchoredPosition = {5, 6};
    v->AddToList(c);
    EXPECT_EQ(c->parent(), v->listContainer.Get());
    EXPECT_EQ(c->rectTransform()->anchoredPosition, engine::Vector2(5, 6));
}

TEST_F(PageViewTest, EmptyAndSinglePageViewsStayStill) {
    engine::LogCapture capture;
    PageView* empty = Make(0);
    empty->UpdateLayout();
    EXPECT_EQ(Arrows(empty), std::make_pair(false, false));
    empty->NextPage();
    empty->PreviousPage();
    // Removing from an empty view must do no more than log, and the page must not fall below 0.
    empty->RemoveFromList(0);
    Seconds(0.6f);
    EXPECT_EQ(empty->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(X(empty), 0);
    EXPECT_TRUE(capture.Contains("[PageView] No page 0 to remove"));

    PageView* one = Make(1);
    one->UpdateLayout();
    EXPECT_EQ(Arrows(one), std::make_pair(false, false));
    // Stepping back from page 0 would give -1; it has to stay at 0.
    one->RemoveFromList(0);
    EXPECT_EQ(one->ItemCount(), 0);
    EXPECT_EQ(one->CurrentPage(), 0);
}

TEST(PagingMath, ScrollToShowTheSelection) {
    // Content 1000 high in a 400 viewport; at p = 1 the band is -400 .. 0.
    struct Case {
        // Here p runs from 1 at the top to 0 at the bottom, y is the item's middle and h its
        // height. An empty position means that no scrolling is needed.
        const char* what;
        float p, y, h;
        std::optional<float> position;
    };
    // The 0.3 passed below adds that share of the item's height as a margin. For the second case
    // the bottom is -400 - 50 = -450, less 30 gives -480, and the band's bottom sits there at p =
    // 520 / 600. Above and far below work out to 680 / 600 and -1080 / 600, which clamp to 1 and
    // 0.
    const Case cases[] = {
        {"inside the band", 1, -200, 100, std::nullopt},
        // Bottom -450 lies below -400: the band's bottom goes to -480.
        {"just below", 1, -400, 100, (1000 - 480) / 600.0f},
        // Top 0 + 50 lies above the band (-1000 .. -600) at p = 0.
        {"above", 0, 0, 100, 1.0f},
        {"far below clamps", 1, -2000, 100, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PagingMath::ScrollToShow(1000, 400, c.p, c.y, c.h, 0.3f), c.position) << c.what;
    // Content no taller than the viewport has nothing to scroll, and no NaN.
    EXPECT_EQ(PagingMath::ScrollToShow(400, 400, 1, -900, 100, 0.3f), std::nullopt);
    // The scroll range is negative here, 100 - 400, and zero in the checks on either side.
    EXPECT_EQ(PagingMath::ScrollToShow(100, 400, 0.5f, -900, 100, 0.3f), std::nullopt);
    EXPECT_EQ(PagingMath::ScrollToShow(0, 0, 0, 0, 0, 0.3f), std::nullopt);
}

TEST(PagingMath, ArrowsOffsetsAndRemoval) {
    struct Case {
        int page, count;
        bool prev, next;
    };
    // Previous needs a page before this one and next a page after it, so a single page and an
    // empty view show neither.
    const Case cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false},
                          {0, 1, false, false}, {0, 0, false, false}};
    for (const Case& c : cases) {
        const auto a = PagingMath::Arrows(c.page, c.count);
        EXPECT_EQ(a.previous, c.prev) << c.page << "/" << c.count;
        EXPECT_EQ(a.next, c.next) << c.page << "/" << c.count;
    }
    EXPECT_FLOAT_EQ(PagingMath::PageOffsetX(2, 20, 400), -840);
    // The last of three pages steps back to 1. Page 1 of three stays, as it still exists among the
    // two left, and the result never drops below 0.
    EXPECT_EQ(PagingMath::PageAfterRemoval(2, 3), 1);
    EXPECT_EQ(PagingMath::PageAfterRemoval(1, 3), 1);
    EXPECT_EQ(PagingMath::PageAfterRemoval(0, 1), 0);
    EXPECT_EQ(PagingMath::PageAfterRemoval(0, 0), 0);
}
