// The kit's display components on live objects: the fill gauge's picture,
// button and events, and a booster that turns up in the middle of a level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match_three/scene/BoostIcon.h"
#include "match_three/scene/HintRefillManager.h"
#include "match_three/scene/LevelManager.h"

using namespace match_three;

namespace {

// Gives each test its own engine on a manual clock. The tests never advance that clock, so what
// they check happens directly inside the calls and not on a later frame.
class KitComponents : public ::testing::Test {
protected:
    KitComponents() : eng(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true}) {}
    engine::Engine eng;
};

TEST_F(KitComponents, TheGaugeDrawsItsFillAndOpensItsButtonOnlyWhenFull) {
    engine::GameObject* o = engine::GameObject::Create("Bulb", nullptr, true);
    auto* button = o->AddComponent<engine::Button>();
    auto* fill = engine::GameObject::Create("Fill", o, true)->AddComponent<engine::Image>();
    // Added after the button, because the gauge looks on its own object for one when none was
    // assigned.
    auto* gauge = o->AddComponent<HintRefillManager>();
    EXPECT_EQ(gauge->button.Get(), button) << "its own object's button when none was given";
    gauge->fill = engine::Handle<engine::Image>(fill);
    gauge->SetMaxValue(4);
    int full = 0, empty = 0;
    gauge->TimerFullEvent.Subscribe([&] { ++full; });
    gauge->TimerEmptyEvent.Subscribe([&] { ++empty; });

    // Setting 0 on a gauge that is already at 0 still raises the empty event and closes the
    // button.
    gauge->SetValue(0);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(empty, 1);
    gauge->AddValue(HintRefillType::M3NormalChip, 3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
    EXPECT_FALSE(button->interactable);
    // If the kind were ignored, 3 + 3 would pass the maximum of 4 and open the button, so the
    // unchanged 0.75 proves the filter.
    gauge->AddValue(HintRefillType::M3Bomb, 3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f) << "another kind does not fill it";
    // 3 + 1 reaches the maximum of 4 exactly, which is enough to count as full.
    gauge->AddValue(HintRefillType::M3NormalChip, 1);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(full, 1);
    EXPECT_FLOAT_EQ(gauge->GetValue(), 4);
    gauge->SetValue(0);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(empty, 2);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
}

TEST_F(KitComponents, ABoosterThatTurnsUpMidLevelHidesAndOnTheMapLosesItsCheck) {
    engine::GameObject* levelObject = engine::GameObject::Create("Level", nullptr, true);
    auto* level = levelObject->AddComponent<LevelManager>();
    ASSERT_EQ(LevelManager::THIS.Get(), level);
    engine::GameObject* o = engine::GameObject::Create("Boost Bomb", nullptr, true);
    engine::GameObject* indicator = engine::GameObject::Create("Indicator", o, true);
    engine::GameObject* image = engine::GameObject::Create("Image", indicator, true);
    engine::GameObject* check = engine::GameObject::Create("Check", image, true);
    // The icon joins while no level is being played, and its first enabling changes neither the
    // object nor the check mark.
    o->AddComponent<BoostIcon>()->type = BoostType::Bomb;
    EXPECT_TRUE(o->activeSelf()) << "there when the scene starts: untouched";
    EXPECT_TRUE(check->activeSelf());

    // Switching the object off and on makes the icon react to being enabled again, which is where
    // it looks at the game status.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(check->activeSelf()) << "on the map the check goes";

    // The same off and on, now during play. The icon turns its own object off while being enabled,
    // so it is inactive right after SetActive(true).
    level->SetGameStatus(GameState::Playing);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(o->activeSelf()) << "in a level it does not offer itself";
}

}  // namespace
