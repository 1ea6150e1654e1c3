// The results tally on real texts, frame by frame: lines appear in turn, the
// coins line ends on its exact value, skipping (or putting the window away)
// completes it, and a stopped tally raises nothing.
#include <gtest/gtest.h>

#include <memory>

#include "core/utilities/Utilities.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "hidden_object/LevelCompleteTextAnim.h"
#include "ui/dialogs/DialogKit.h"

namespace {

class TallyAnim : public ::testing::Test {
protected:
    engine::Engine eng{std::make_unique<engine::ManualClock>(), engine::Engine::Options{true}};
    engine::GameObject* root = nullptr;
    LevelCompleteTextAnim* tally = nullptr;
    engine::Text* served = nullptr;
    engine::Text* coins = nullptr;
    int completions = 0;

    void SetUp() override {
        engine::Log::SetEcho(false);
        root = DialogKit::UiObject("Background", nullptr, {620, 430});
        served = DialogKit::Label(DialogKit::UiObject("Served", root, {250, 80}, {-140, 95}), "Text", 28,
                                  engine::Color::White());
        coins = DialogKit::Label(DialogKit::UiObject("Coins", root, {250, 80}, {140, 95}), "Text", 28,
                                 engine::Color::White());
        tally = root->AddComponent<LevelCompleteTextAnim>();
        tally->lineTexts = {served, coins};
        tally->LevelCompleteAnimationCompleted.Subscribe([this] { ++completions; });
        eng.RunFrame();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    void Start() { tally->StartAnimation({"Customers served\n3", "Coins earned\n"}, {1}, {{1, {0.0, 1234.0}}}); }
    void Seconds(float s) {
        // Rounds to whole frames of a sixtieth of a second. The added half keeps a product just
        // under a whole number from losing a frame: 0.1 s gives 6.5, cut to 6 frames.
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) eng.RunFrame();
    }
    static std::string Final() { return "Coins earned\n" + Utilities::GetIcon("money") + "1,234"; }
};

TEST_F(TallyAnim, LinesAppearInTurnAndTheCoinsEndOnTheirValue) {
    Start();
    EXPECT_EQ(served->text, "") << "nothing shows before the first frame has passed";
    Seconds(0.1f);
    EXPECT_EQ(served->text, "Customers served\n3");
    EXPECT_LT(served->color.a, 1) << "the first line is still fading in";
    EXPECT_EQ(coins->text, "") << "the next line waits its turn";
    // Together with the 6 frames above this makes 60, one second into the tally, when the first
    // line is fully shown and the coins are still counting.
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(served->color.a, 1);
    EXPECT_NE(coins->text, "");
    EXPECT_NE(coins->text, Final()) << "halfway through the count";
    EXPECT_EQ(completions, 0);
    Seconds(1.5f);
    EXPECT_EQ(coins->text, Final());
    EXPECT_FLOAT_EQ(coins->color.a, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tally->Running());
    Seconds(1);
    EXPECT_EQ(completions, 1) << "raised once";
}

TEST_F(TallyAnim, SkippingCompletesStoppingDoesNot) {
    Start();
    Seconds(0.8f);
    tally->ForceStopAnim();
    EXPECT_EQ(coins->text, Final());
    EXPECT_EQ(served->text, "Customers served\n3");
    EXPECT_EQ(completions, 1);
    // Skipping a tally that has already finished must not raise the completion again.
    tally->ForceStopAnim();
    EXPECT_EQ(completions, 1);

    // The same component is started a second time; completions stays at 1 from the first run, so a
    // stop that raised the event would show as 2.
    Start();
    Seconds(0.8f);
    const std::string midway = coins->text;
    tally->StopAnim();
    Seconds(2);
    EXPECT_EQ(coins->text, midway) << "a stopped tally stays where it was";
    EXPECT_EQ(completions, 1) << "and raises nothing";
}

TEST_F(TallyAnim, AWindowPutAwayComesBackWithItsFinalNumbers) {
    Start();
    Seconds(0.8f);
    // The tally sits on root, so switching root off in mid-count has to complete it just as a skip
    // does. Switching it on again below must neither restart the count nor raise the event twice.
    root->SetActive(false);
    EXPECT_EQ(coins->text, Final());
    EXPECT_EQ(completions, 1);
    root->SetActive(true);
    Seconds(1);
    EXPECT_EQ(coins->text, Final());
    EXPECT_EQ(completions, 1);
}

}  // namespace
