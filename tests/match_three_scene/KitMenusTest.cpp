// The kit's menus and board components: what they show, apart from drawing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "match_three/kit/KitLives.h"
#include "match_three/kit/KitMenus.h"
#include "match_three/kit/NicerOutline.h"
#include "match_three/kit/SoundHolders.h"
#include "match_three/scene/HandTutorial.h"

namespace match_three {
namespace {

// The last step is the exact score, so 1234 ends on 1234 and not on 1500. A multiple of 500 is not
// listed twice, and 0 still gives one step to show.
TEST(KitMenus, TheScoreCountsUpInStepsOfFiveHundred) {
    EXPECT_EQ(KitMenus::ScoreSteps(1234), (std::vector<int>{0, 500, 1000, 1234}));
    EXPECT_EQ(KitMenus::ScoreSteps(1000), (std::vector<int>{0, 500, 1000}));
    EXPECT_EQ(KitMenus::ScoreSteps(0), (std::vector<int>{0}));
}

TEST(KitMenus, GoalMarksByTheLevelGoal) {
    struct Case {
        Target target;
        int score, count0, count1, blocks;
        bool reached;
    };
    // Each goal looks at its own numbers and ignores the rest: an ingredient goal is reached with
    // 5 blocks left and no score, and a blocks goal with both counts at 4. For SCORE the limit is
    // star1, so 500 passes and 499 does not.
    const Case cases[] = {
        {Target::SCORE, 500, 3, 3, 3, true},   {Target::SCORE, 499, 0, 0, 0, false},
        {Target::INGREDIENT, 0, 0, 0, 5, true}, {Target::INGREDIENT, 0, 0, 1, 0, false},
        {Target::COLLECT, 0, 1, 0, 0, false},   {Target::BLOCKS, 0, 4, 4, 0, true},
        {Target::BLOCKS, 900, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        Board board;
        board.target = c.target;
        board.star1 = 500;
        board.Score = c.score;
        board.ingrCountTarget[0] = c.count0;
        board.ingrCountTarget[1] = c.count1;
        board.targetBlocks = c.blocks;
        EXPECT_EQ(KitMenus::GoalReached(board), c.reached) << static_cast<int>(c.target) << " " << c.score;
        // The score check is separate from the goal: it compares with star1 whatever the target
        // is.
        EXPECT_EQ(KitMenus::ScoreReached(board), c.score >= 500);
    }
}

TEST(KitMenus, TheStartMenuMergesEqualGoalsIntoOneCentredPicture) {
    Board board;
    board.target = Target::INGREDIENT;
    board.ingrCountTarget[0] = 3;
    board.ingrCountTarget[1] = 2;
    board.ingrTarget[0] = board.ingrTarget[1] = Ingredients::Ingredient2;
    // This call also changes the board. Both slots ask for the same ingredient, so 3 + 2 = 5 moves
    // into slot 0 and slot 1 is emptied. Code that reads the goals afterwards sees the merged
    // counts.
    const KitMenus::GoalPictures g = KitMenus::PrePlayGoals(board);
    EXPECT_TRUE(g.ingredients);
    EXPECT_TRUE(g.shown[0]);
    EXPECT_FALSE(g.shown[1]);
    EXPECT_TRUE(g.centred);
    EXPECT_EQ(g.look[0], 2);
    EXPECT_EQ(board.ingrCountTarget[0], 5);
    EXPECT_EQ(board.ingrCountTarget[1], 0);
    EXPECT_EQ(board.ingrTarget[1], Ingredients::None);

    // Collected pieces: their pictures follow the two ingredients; two kinds stay two.
    Board collect;
    // The look is an index into one shared list with the two ingredients first, so Item1 gives 1 +
    // 2 = 3 and Item3 gives 3 + 2 = 5. Different kinds are not merged, so neither picture is
    // centred.
    collect.target = Target::COLLECT;
    collect.ingrCountTarget[0] = collect.ingrCountTarget[1] = 4;
    collect.collectItems[0] = CollectItems::Item1;
    collect.collectItems[1] = CollectItems::Item3;
    const KitMenus::GoalPictures two = KitMenus::PrePlayGoals(collect);
    EXPECT_TRUE(two.shown[0] && two.shown[1]);
    EXPECT_FALSE(two.centred);
    EXPECT_EQ(two.look[0], 3);
    EXPECT_EQ(two.look[1], 5);

    // No counts and no blocks: the score goal shows instead.
    Board score;
    const KitMenus::GoalPictures s = KitMenus::PrePlayGoals(score);
    EXPECT_TRUE(s.score);
    EXPECT_FALSE(s.ingredients || s.blocks);
}

// Turning a page stops at both ends: with 4 pages the last index is 3, so 3 + 1 stays at 3.
// Backgrounds change every twenty levels counted from 1, which is why 20 still gives picture 0 and
// 21 gives picture 1.
TEST(KitMenus, PagesLabelAndBackground) {
    EXPECT_EQ(KitMenus::TurnPage(0, -1, 4), 0);  // back on the first page stays there
    EXPECT_EQ(KitMenus::TurnPage(3, 1, 4), 3);
    EXPECT_EQ(KitMenus::TurnPage(1, 1, 4), 2);
    EXPECT_EQ(KitMenus::MovesLabelSprite(LIMIT::MOVES), 0);
    EXPECT_EQ(KitMenus::MovesLabelSprite(LIMIT::TIME), 1);
    EXPECT_EQ(KitMenus::BackgroundPicture(1), 0);
    EXPECT_EQ(KitMenus::BackgroundPicture(20), 0);
    EXPECT_EQ(KitMenus::BackgroundPicture(21), 1);
    EXPECT_EQ(KitMenus::BackgroundPicture(41), 2);
}

TEST(NicerOutline, EightShadowsUnderTheGraphicInTheirOrder) {
    NicerOutline outline;
    // One vertex is enough to see every copy: eight shadows and the graphic make nine. The fields
    // are the position, then red, green, blue and alpha.
    std::vector<OutlineVertex> mesh{{{10, 20}, 200, 200, 200, 102}};
    outline.ModifyMesh(mesh);
    ASSERT_EQ(mesh.size(), 9u);
    // The four diagonals come first, then right, left and the two vertical ones. Later vertices
    // are drawn on top, so the graphic has to come last or its own shadows would cover it.
    const engine::Vector2 expected[8] = {{11, 19}, {11, 21}, {9, 19}, {9, 21}, {11, 20}, {9, 20}, {10, 19}, {10, 21}};
    // Each pass shifts the block the previous pass appended, once: shadow k
    // is the graphic moved by offset k, and the last copy the graphic itself.
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(mesh[static_cast<size_t>(k)].position.x, expected[k].x) << k;
        EXPECT_FLOAT_EQ(mesh[static_cast<size_t>(k)].position.y, expected[k].y) << k;
        EXPECT_EQ(mesh[static_cast<size_t>(k)].r, 0);
        // 128 * 102 / 255 is 51 in whole numbers: a half-transparent shadow under a graphic of
        // alpha 102 becomes fainter still.
        EXPECT_EQ(mesh[static_cast<size_t>(k)].a, 128 * 102 / 255);  // the graphic's alpha carries over
    }
    EXPECT_FLOAT_EQ(mesh[8].position.x, 10);
    EXPECT_EQ(mesh[8].r, 200);
    EXPECT_EQ(mesh[8].a, 102);

    // Best fit at half the largest size draws at half the distance.
    EXPECT_FLOAT_EQ(NicerOutline::BestFitScale(20, 41), 0.5f);
    std::vector<OutlineVertex> fit{{{0, 0}}};
    NicerOutline wide;
    // The scale of 0.5 halves the distance of 4, so the right-hand shadow lands at 2 and the
    // left-hand one, index 5, at -2. The graphic at index 8 is not moved.
    wide.SetEffectDistance({4, 0});
    wide.ModifyMesh(fit, NicerOutline::BestFitScale(20, 41));
    EXPECT_FLOAT_EQ(fit[0].position.x, 2);
    EXPECT_FLOAT_EQ(fit[5].position.x, -2);
    EXPECT_FLOAT_EQ(fit[8].position.x, 0);

    // Each axis is limited to 600 in either direction, and the return value says whether anything
    // changed. The next call passes the limited values themselves, so it returns false.
    EXPECT_TRUE(outline.SetEffectDistance({900, -900}));
    EXPECT_FLOAT_EQ(outline.effectDistance().x, 600);
    EXPECT_FLOAT_EQ(outline.effectDistance().y, -600);
    EXPECT_FALSE(outline.SetEffectDistance({600, -600}));  // the same value changes nothing
    // Returns false because using the graphic's alpha is already on, as the alpha check above
    // depends on.
    EXPECT_FALSE(outline.SetUseGraphicAlpha(true));
}

TEST(HandTutorial, SlidesAlongTheMoveAndArrives) {
    // 1 / 1.3 of a square at 0.7 squares a second: about 1.1 s a slide.
    const engine::Vector2 from{0, 0}, to{1 / 1.3f, 0};
    // Starts as true so that the first call has to write false for the check to pass.
    bool done = true;
    // 0.55 s at 0.7 squares a second is 0.385, about half of the 0.77 to go.
    const engine::Vector2 half = HandTutorial::SlideAt(from, to, 0.55f, HandTutorial::kSpeed, &done);
    EXPECT_NEAR(half.x, 0.385f, 0.01f);
    EXPECT_FALSE(done);
    // 2 s would cover 1.4 squares, well past the target, so the position is held there and the
    // slide reports that it is done.
    const engine::Vector2 end = HandTutorial::SlideAt(from, to, 2.0f, HandTutorial::kSpeed, &done);
    EXPECT_FLOAT_EQ(end.x, to.x);  // held at the end, not past it
    EXPECT_TRUE(done);
    // The comma runs the call first and then reads the flag. With start and end equal the length
    // is zero, and dividing by it would give no usable position.
    EXPECT_TRUE((HandTutorial::SlideAt(from, from, 0, HandTutorial::kSpeed, &done), done));  // no way to go
}

TEST(SoundHolders, TheFirstHolderStaysUnderTheCameraAndTheSwitchesTurnOver) {
    // Has to exist before the first object is created and stays alive until the end of the test.
    auto engineRun = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // The tag is set before the first SoundBase is added, because the holder attaches itself to
    // the camera as it joins the scene.
    camera->tag = "MainCamera";
    engine::GameObject* first = engine::GameObject::Create("SoundBase");
    first->AddComponent<SoundBase>();
    EXPECT_EQ(SoundBase::Instance.Get(), first->GetComponent<SoundBase>());
    EXPECT_EQ(first->transform()->parent(), camera->transform());
    engine::GameObject* second = engine::GameObject::Create("SoundBase 2");
    second->AddComponent<SoundBase>();
    // A second holder does not take over the shared instance, so code holding the first one keeps
    // working.
    EXPECT_EQ(SoundBase::Instance.Get(), first->GetComponent<SoundBase>());

    InitScript::ResetForTests();
    engine::GameObject* off = engine::GameObject::Create("Off");
    // The object's active state is read as the current setting and then turned over: active means
    // sounds become on and the object hides, and the second call finds it hidden and mutes the
    // sound manager.
    KitSettings::SoundOff(off);  // active: sounds on, the switch turns off
    EXPECT_TRUE(InitScript::sound);
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(engine::SoundManager::Instance().IsSoundMuted());
    KitSettings::SoundOff(off);
    EXPECT_FALSE(InitScript::sound);
    EXPECT_TRUE(engine::SoundManager::Instance().IsSoundMuted());
    // The mute flag, the settings and the instance are shared by the whole process. They are put
    // back so that later tests do not start muted or with a handle to an object of this engine.
    engine::SoundManager::Instance().SetSoundMuted(false);
    InitScript::ResetForTests();
    SoundBase::Instance = {};
}

}  // namespace
}  // namespace match_three
