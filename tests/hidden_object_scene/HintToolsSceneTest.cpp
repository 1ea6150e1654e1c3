// The magnet's show and the thermometer on an engine without a window: the
// magnet comes down, sparks while it shakes and is gone after five seconds;
// the thermometer is built hidden, lives fifteen seconds once shown, and a
// drag moves it instead of the room until it is held at the frame's edge.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/MagnetController.h"
#include "hidden_object/ThermometerController.h"
#include "ui/dialogs/DialogKit.h"

namespace {

class HOHintTools : public ::testing::Test {
protected:
    // A member, so the engine already exists when SetUp registers the templates and a fresh one
    // serves every test.
    engine::Engine eng{std::make_unique<engine::ManualClock>(), engine::Engine::Options{true}};

    void SetUp() override {
        engine::Log::SetEcho(false);
        // Instantiate finds a template by its name, so both have to be registered before a test
        // builds anything.
        MagnetController::RegisterTemplate();
        ThermometerController::RegisterTemplate();
    }
    // The echo setting is shared by the whole program; leaving it off would silence the log for
    // later tests.
    void TearDown() override { engine::Log::SetEcho(true); }
    void Seconds(float s) {
        // Sixty frames to a second. The added 0.5 rounds to the nearest whole frame, so a product
        // that falls just short of a whole number does not lose one.
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) eng.RunFrame();
    }
};

TEST_F(HOHintTools, MagnetComesDownSparksWhileShakingAndLeavesAfterFiveSeconds) {
    engine::GameObject* magnet = engine::Resources::Instantiate(MagnetController::kTemplate);
    // The magnet destroys itself during the test, after which the raw pointer would dangle. The
    // handle gives null instead, and that is what the last check relies on.
    const engine::Handle<engine::GameObject> handle = magnet;
    const engine::Handle<engine::GameObject> sparks = magnet->GetComponent<MagnetController>()->magnetPS;
    // Reads through the handle on every call, so it may only be used while the magnet still
    // exists.
    auto y = [&] { return handle.Get()->transform()->localPosition.y; };
    Seconds(0.5f);
    // Half a second in, the magnet is between its start and its resting height of 0, which shows
    // that it glides and does not jump.
    EXPECT_GT(y(), 0.5f);
    EXPECT_LT(y(), 4.5f);
    EXPECT_FALSE(sparks.Get()->activeSelf());
    Seconds(1);  // 1.5 s: the first automatic find falls now
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_TRUE(sparks.Get()->activeSelf());
    Seconds(2);  // 3.5 s: the fifth
    EXPECT_TRUE(sparks.Get()->activeSelf());
    Seconds(1);  // 4.5 s: on its way up
    EXPECT_FALSE(sparks.Get()->activeSelf());
    EXPECT_GT(y(), 0.5f);
    EXPECT_FLOAT_EQ(handle.Get()->transform()->localRotation, 0) << "the shake ends level";
    Seconds(0.7f);
    // The waits add up to 5.2 s, a little past the five-second life.
    EXPECT_EQ(handle.Get(), nullptr);
}

class HOThermometerScene : public HOHintTools {
protected:
    engine::GameObject* canvas = nullptr;
    engine::GameObject* field = nullptr;
    HOSystem* system = nullptr;
    ThermometerController* thermo = nullptr;

    void SetUp() override {
        // The base SetUp has to come first, as it registers the template instantiated below.
        HOHintTools::SetUp();
        field = engine::GameObject::Create("HO Items Container");
        system = field->AddComponent<HOSystem>();
        canvas = DialogKit::UiObject("Customers", nullptr, {1024, 600});
        engine::GameObject* root = engine::Resources::Instantiate(ThermometerController::kTemplate, canvas);
        thermo = root->GetComponent<ThermometerController>();
        thermo->hoSystem = system;
        // The links go both ways: the system passes drags on to the thermometer, and the
        // thermometer clears the system's flag when its time is up.
        system->thermometerController = thermo;
        eng.RunFrame();
    }
    float Fill() const { return thermo->timeImg.Get()->fillAmount; }
};

TEST_F(HOThermometerScene, BuiltHiddenThenLivesFifteenSecondsOnceShown) {
    EXPECT_FALSE(thermo->gameObject()->activeSelf()) << "a normal round never shows it";
    // Longer than the whole fifteen-second life. The bar staying full shows that hidden time is
    // not counted.
    Seconds(20);
    EXPECT_FLOAT_EQ(Fill(), 1);

    // The flag and the active object are separate switches: the flag sends drags to the tool, and
    // the active object lets its time run. Showing it takes both.
    system->thermometerActivated = true;
    thermo->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(thermo->thermometerSize.z, 1);
    EXPECT_GT(thermo->thermometerSize.y, thermo->thermometerSize.x);
    Seconds(7.5f);
    // 7.5 of 15 s leaves half. The tolerance of 0.01 equals 0.15 s, or nine frames.
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    Seconds(7.4f);
    EXPECT_TRUE(thermo->gameObject()->activeSelf());
    // The waits since it was shown now add up to 15.1 s; the check before was made at 14.9 s.
    Seconds(0.2f);
    EXPECT_FALSE(thermo->gameObject()->activeSelf());
    EXPECT_FALSE(system->thermometerActivated);
    EXPECT_FLOAT_EQ(Fill(), 1) << "ready for the next time it is shown";
}

TEST_F(HOThermometerScene, ADragMovesTheThermometerAndScrollsTheRoomOnlyAtTheEdge) {
    system->thermometerActivated = true;
    thermo->gameObject()->SetActive(true);
    engine::RectTransform* rt = thermo->gameObject()->rectTransform();
    // A copy, so it keeps the old position even if the room moves.
    const engine::Vector3 start = field->transform()->localPosition;
    system->TouchMoved({500, 300}, {540, 300}, 1);
    EXPECT_GT(rt->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(field->transform()->localPosition.x, start.x) << "the room stays while the tool moves";

    // Forty more drags of 40 pixels make 1,600, more than the canvas is wide, so the tool is sure
    // to reach the edge.
    for (int i = 0; i < 40; ++i) system->TouchMoved({500, 300}, {540, 300}, 1);
    // Half the width is taken off because the anchored position is the middle of the tool; its
    // right side is what meets the bound.
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, HOThermometer::kBoundsRight - rt->sizeDelta.x / 2);

    system->thermometerActivated = false;
    const float held = rt->anchoredPosition.x;
    // Drags to the left, away from the edge. A tool that still listened would be free to follow,
    // so standing still proves that the flag decides.
    system->TouchMoved({540, 300}, {500, 300}, 1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, held) << "switched off, a drag pans the room again";
}

}  // namespace

namespace {

class HOCustomerExtrasScene : public HOHintTools {
protected:
    engine::GameObject* slot = nullptr;
    HOCustomer* customer = nullptr;
    engine::GameObject* bubble = nullptr;

    void SetUp() override {
        HOHintTools::SetUp();
        slot = DialogKit::UiObject("Customer 0", nullptr, {200, 90});
        customer = slot->AddComponent<HOCustomer>();
        bubble = DialogKit::UiObject("Bubble", slot, {104, 74}, {42, 4});
        // Four children come first, so the wish picture starts at sibling index 4. That makes the
        // mask's expected index of 3 a real position among neighbours.
        for (int i = 0; i < 4; ++i) DialogKit::UiObject("Other " + std::to_string(i), bubble, {10, 10});
        // The offset of 5 and 3 is deliberately not zero: a wish put back at its parent's centre
        // after the move under the mask would show up in WishCentre.
        engine::GameObject* wish = DialogKit::UiObject("Wish Image", bubble, {60, 40}, {5, 3});
        customer->itemWantedImage = wish->AddComponent<engine::Image>();
        for (int h = 0; h < 3; ++h)
            customer->heartImages[h] = DialogKit::UiObject("Heart", slot, {20, 20})->AddComponent<engine::Image>();
        eng.RunFrame();
    }
    engine::Vector2 WishCentre() const {
        // Measured in world space because the wish changes parents. Its local position may differ
        // under the mask, while the place on screen must not.
        return customer->itemWantedImage.Get()->gameObject()->rectTransform()->WorldRect().center();
    }
};

TEST_F(HOCustomerExtrasScene, TheHalfShownWishStaysInPlaceUnderOneMask) {
    const engine::Vector2 before = WishCentre();
    // The first call builds the mask and the later two must reuse it. A second mask would be
    // wrapped inside the first, and then its parent would no longer be the bubble.
    for (int i = 0; i < 3; ++i) {
        customer->UpdateHalfBakedPicture();
        eng.RunFrame();
        engine::GameObject* mask = customer->itemWantedImage.Get()->gameObject()->parent();
        ASSERT_EQ(mask->name, "Half Baked Mask");
        EXPECT_EQ(mask->parent(), bubble) << "one mask, however often it is asked for";
        EXPECT_EQ(mask->transform()->GetSiblingIndex(), 3);
        EXPECT_NEAR(WishCentre().x, before.x, 1e-3);
        EXPECT_NEAR(WishCentre().y, before.y, 1e-3);
        const engine::Vector2 m = mask->rectTransform()->sizeDelta;
        // Half of 60 by 40 is 1,200. Comparing the area lets the mask halve either side of the
        // picture.
        EXPECT_FLOAT_EQ(m.x * m.y, 60 * 40 / 2.0f);
    }
}

TEST_F(HOCustomerExtrasScene, TheSmileyRisesAndGoesAndTheHeartsHide) {
    customer->TweenSmiley();
    // Looks the smiley up by name each time instead of keeping a pointer, since it is removed when
    // its rise ends.
    auto smiley = [&]() -> engine::GameObject* {
        for (const auto& c : slot->Children())
            if (c->name == "Smiley") return c.get();
        return nullptr;
    };
    ASSERT_NE(smiley(), nullptr);
    Seconds(0.5f);
    ASSERT_NE(smiley(), nullptr);
    EXPECT_GT(smiley()->rectTransform()->anchoredPosition.y, 20) << "out-expo: most of the rise comes first";
    // 1.2 s after the start in all, by which time the smiley must have left the slot's children.
    Seconds(0.7f);
    EXPECT_EQ(smiley(), nullptr);

    customer->SetHeartVisible(false);
    // Hiding switches the heart objects off and does not just fade their pictures. Showing them
    // again has to bring back all three.
    for (auto& h : customer->heartImages) EXPECT_FALSE(h.Get()->gameObject()->activeSelf());
    customer->SetHeartVisible(true);
    for (auto& h : customer->heartImages) EXPECT_TRUE(h.Get()->gameObject()->activeSelf());
}

}  // namespace
