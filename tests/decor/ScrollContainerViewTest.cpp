// The drag list on a scene object: its slots follow the list's rules, show
// nothing without pictures, fit a picture into 65 x 65, and the end buttons
// and the wheel follow the list's ends.
#include <gtest/gtest.h>

#include "HouseEngine.h"

#include "decor/shop/ScrollContainerView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

class ScrollContainerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = StartHouseEngine("List");
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        engine::GameObject* root = engine::GameObject::Create("ScrollContainer", canvas->gameObject(), true);
        root->rectTransform()->sizeDelta = {200, 400};
        const auto starts = ScrollContainer::CenteredStarts(3, 100, ScrollContainer::Direction::VERTICAL);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* slot = engine::GameObject::Create("Scroll Item " + std::to_string(i), root, true);
            slot->rectTransform()->anchoredPosition = starts[static_cast<std::size_t>(i)];
            engine::GameObject* picture = engine::GameObject::Create("Image", slot, true);
            images.push_back(picture->AddComponent<engine::Image>());
        }
        up = engine::GameObject::Create("up", root, true);
        down = engine::GameObject::Create("down", root, true);
        view = root->AddComponent<ScrollContainerView>();
        view->list.unitPos = 100;
        view->upButton = up;
        view->downButton = down;
        eng->RunFrame();  // starts the list
    }
    void TearDown() override {
        eng.reset();
        engine::Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->RunFrame();
    }

    std::unique_ptr<engine::Engine> eng;
    std::vector<engine::Image*> images;
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
    ScrollContainerView* view = nullptr;
};

TEST_F(ScrollContainerViewTest, SlotsFollowTheListAndShowNothingWithoutPictures) {
    ASSERT_EQ(view->slots.size(), 3u) << "the end buttons are no slots";
    Frames(40);
    for (std::size_t i = 0; i < 3; ++i) {
        const ScrollItem& item = view->list.scrollItems[i];
        EXPECT_FALSE(item.IsSliding());
        EXPECT_EQ(view->slots[i]->anchoredPosition, item.position) << i;
        EXPECT_EQ(view->slots[i]->localScale.x, item.scale.x) << i;
        EXPECT_EQ(images[i]->color, engine::Color::Clear()) << "no pictures: every slot is see-through";
    }
    EXPECT_EQ(view->list.scrollItems[0].position.y, 0) << "the first slot slid one unit down, to the centre";
}

TEST_F(ScrollContainerViewTest, APictureIsFittedAndTheEndButtonsFollowTheEnds) {
    view->list.data = {"coin", "trophy", "settings", "camera"};
    view->list.resetToPosition(0);
    Frames(40);
    int shown = 0;
    for (engine::Image* image : images) {
        if (image->color != engine::Color::White()) continue;
        ++shown;
        const engine::Vector2 size = image->gameObject()->rectTransform()->sizeDelta;
        EXPECT_LE(size.x, ScrollContainerView::kPictureSize + 0.01f);
        EXPECT_LE(size.y, ScrollContainerView::kPictureSize + 0.01f);
    }
    // Sliding one unit back wrapped a slot to the top, where it shows the
    // item before the first: none.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(up->activeSelf(), view->list.UpButtonShown());
    EXPECT_EQ(down->activeSelf(), view->list.DownButtonShown());
    const int last = view->list.lastIdx;
    view->OnButtonClick("down");
    Frames(60);
    EXPECT_EQ(view->list.lastIdx, last + 1) << "one unit on";
    // The wheel moves the list only over the object named ScrollContainer.
    const int first = view->list.firstIdx;
    view->Wheel(-1, {-500, -500});
    Frames(60);
    EXPECT_EQ(view->list.firstIdx, first);
    view->gameObject()->AddComponent<engine::Image>();  // the list takes pointers
    view->Wheel(-1, {512, 300});                          // the middle of the frame
    Frames(60);
    EXPECT_EQ(view->list.firstIdx, first - 1);
}

}  // namespace
