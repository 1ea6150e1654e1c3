// The helpers that work on scene objects: image fitting, effects, the child
// search and the button punch.
#include <gtest/gtest.h>

#include "core/utilities/Utilities.h"
#include "engine/art/SpriteProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"

namespace {

// Exercises the Utilities helpers that change or search live scene objects, using real components
// built on the engine fixture. Each test creates its own objects, calls a helper and reads the
// result back from the component or transform; where the effect needs time, Frames moves the
// engine on first. Tweens and the log echo are shared by the whole process, so the constructor and
// destructor clear the tweens and switch the echo off and on again. The destructor body runs
// before that of the base class, so no tween from a test is left when the base fixture is torn
// down.
class SceneObjects : public EngineTest {
protected:
    SceneObjects() {
        engine::Tweens::Clear();
        engine::Log::SetEcho(false);
    }
    ~SceneObjects() override {
        engine::Tweens::Clear();
        engine::Log::SetEcho(true);
    }
    // The sizes given here are what the fitting and comparing helpers work from, so no image file
    // has to be loaded. Names carry a test prefix because the provider is a single shared
    // instance.
    static void DefineSprite(const std::string& name, int width, int height) {
        engine::SpriteProvider::Instance().Define({name, "panel", {}, {}, width, height});
    }
};

TEST_F(SceneObjects, FitImageIntoRectResizesTheRect) {
    DefineSprite("utilities_test_wide", 2048, 600);
    auto* object = engine::GameObject::Create("Image", nullptr, true);
    auto* image = object->AddComponent<engine::Image>(engine::Sprite("utilities_test_wide"));
    image->rectTransform()->sizeDelta = {2048, 600};
    // The tighter side decides the scale: 1024 / 2048 is 0.5 and 450 / 600 is 0.75, so 0.5 applies
    // to both sides and 600 becomes 300.
    Utilities::FitImageIntoRect(*image, 1024, 450);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 1024);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, 300);
    Utilities::FitImageIntoRect(*image, 1024, 450);  // already inside: unchanged
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 1024);
}

TEST_F(SceneObjects, FitImageWithoutSpriteIsLoggedAndLeftAlone) {
    engine::LogCapture capture;
    auto* object = engine::GameObject::Create("Image", nullptr, true);
    auto* image = object->AddComponent<engine::Image>();
    // The rect is larger than the 100 by 100 limit, so a fit made despite the absent sprite would
    // show as a changed width.
    image->rectTransform()->sizeDelta = {500, 500};
    Utilities::FitImageIntoRect(*image, 100, 100);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 500);
    EXPECT_TRUE(capture.Contains("[Utilities] FitImageIntoRect"));
}

TEST_F(SceneObjects, SimilarSizeComparesTheSprites) {
    DefineSprite("utilities_test_a", 100, 100);
    DefineSprite("utilities_test_b", 110, 90);
    DefineSprite("utilities_test_c", 150, 100);
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::SpriteRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::SpriteRenderer>();
    auto* c = engine::GameObject::Create("C")->AddComponent<engine::SpriteRenderer>();
    a->sprite = "utilities_test_a";
    b->sprite = "utilities_test_b";
    c->sprite = "utilities_test_c";
    // With a as the reference, b is 10% wider and 10% lower, inside the 0.13 tolerance. In the
    // next check c is 50% wider, and its equal height does not make up for that.
    EXPECT_TRUE(Utilities::SimilarSize(*b, *a, 0.13f));
    EXPECT_FALSE(Utilities::SimilarSize(*c, *a, 0.13f));
}

TEST_F(SceneObjects, GrayscaleAndShimmerShareTheObjectsEffect) {
    auto* object = engine::GameObject::Create("Button");
    engine::SpriteEffect* gray = Utilities::AddGrayscaleEffect(*object);
    EXPECT_FLOAT_EQ(gray->grayscale, 1);
    // The second helper finds the effect already on the object and returns it, so both settings
    // live in one component. Adding another would break the count below.
    EXPECT_EQ(Utilities::AddShimmerEffect(*object), gray);
    EXPECT_GT(gray->shimmerStrength, 0);
    EXPECT_EQ(object->GetComponents<engine::SpriteEffect>().size(), 1u);

    Utilities::RemoveGrayscaleEffect(*object);  // the shimmer stays
    EXPECT_EQ(object->GetComponent<engine::SpriteEffect>(), gray);
    EXPECT_FLOAT_EQ(gray->grayscale, 0);
}

TEST_F(SceneObjects, RemoveGrayscaleTakesAwayAnEffectUsedForNothingElse) {
    auto* object = engine::GameObject::Create("Marker");
    Utilities::AddGrayscaleEffect(*object);
    Utilities::RemoveGrayscaleEffect(*object);
    // The frame lets a removal that is put off until the end of a frame take place before the
    // lookup.
    Frames(1);
    EXPECT_EQ(object->GetComponent<engine::SpriteEffect>(), nullptr);
    Utilities::RemoveGrayscaleEffect(*object);  // nothing there: nothing happens
}

TEST_F(SceneObjects, FindDeepChildPrefersDirectChildrenThenDepthFirst) {
    auto* root = engine::GameObject::Create("Root");
    auto* first = engine::GameObject::Create("First", root);
    // This Target lies three levels below the root and the one under Second only two. The search
    // from the root must still return this one, because First's whole branch is searched before
    // Second; a level-by-level search would give the other.
    auto* deep = engine::GameObject::Create("Target", engine::GameObject::Create("Inner", first));
    auto* second = engine::GameObject::Create("Second", root);
    auto* direct = engine::GameObject::Create("Target", second);
    auto* lonely = engine::GameObject::Create("Lonely", engine::GameObject::Create("Deeper", second));

    EXPECT_EQ(Utilities::FindDeepChild(*root, "Target"), deep);    // depth-first through First
    EXPECT_EQ(Utilities::FindDeepChild(*second, "Target"), direct);
    EXPECT_EQ(Utilities::FindDeepChild(*root, "Lonely"), lonely);
    EXPECT_EQ(Utilities::FindDeepChild(*root, "First/Inner/Target"), deep);  // a path works
    EXPECT_EQ(Utilities::FindDeepChild(*root, "Nobody"), nullptr);
}

TEST_F(SceneObjects, PunchLoopsForeverAndReturnsToTheRestingScale) {
    auto* button = engine::GameObject::Create("Button");
    Utilities::TweenPunchScaleButton(*button);
    Frames(30);
    // The tween is found by an id made from the object's handle, so the test can ask for it
    // without the helper returning anything.
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(engine::ObjectHandle(button).Id())));
    Frames(200);  // past the first loops
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(engine::ObjectHandle(button).Id())));
    const engine::Vector3 scale = button->transform()->localScale;
    // The loop is still running, so the scale is only held near 1: 1.05 passes and 1.1 does not.
    // Equal x and y show that the button is not distorted.
    EXPECT_LT(std::fabs(scale.x - 1), 0.08f);
    EXPECT_FLOAT_EQ(scale.x, scale.y);
}

}  // namespace
