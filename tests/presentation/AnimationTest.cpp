/*
 * Runs clips, particles, skeletons and UI tweens on real objects and reads back the values they
 * write. The animator and the tweens advance with the fixture's frames, so their checks allow for
 * about a frame of error. Particles and skeletons are stepped by hand with Simulate and Advance,
 * which allows exact counts and tight positions.
 */
#include "PresentationFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {
// Records the messages that reach its object, so a test can tell which animation events fired and
// how often. The handler expects a std::string argument, and any_cast throws on another type.
class Listener : public ComponentOf<Listener> {
public:
    std::vector<std::string> heard;
    void Awake() override {
        RegisterMessage("OnAnimationEnd", [this](const std::any& a) {
            heard.push_back("end:" + std::any_cast<std::string>(a));
        });
    }
};

class Animation : public engine::testing::PresentationTest {};
}  // namespace

TEST_F(Animation, AnimatorPlaysClipsFollowsTransitionsAndFiresEvents) {
    auto open = std::make_shared<AnimationClip>();
    open->name = "open";
    open->length = 0.5f;
    // The path names a child of the animator's object, while the empty path in the idle clip means
    // that object itself.
    open->curves.push_back({"Panel", AnimProperty::ScaleY, {{0, 0}, {0.5f, 1}}});
    open->events.push_back({0.5f, "OnAnimationEnd", "open"});
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    idle->length = 1;
    idle->loop = true;
    idle->curves.push_back({"", AnimProperty::Alpha, {{0, 1}, {1, 0.5f}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"open", open, 1}, {"idle", idle, 1}, {"leave", nullptr, 1}};
    controller->defaultState = "open";
    controller->parameters = {{"close", AnimatorController::ParamType::Trigger}};
    // The first transition has no condition, yet it leaves open only once the clip has run to its
    // end. The second names no source state, so it can start from idle, and it waits for the close
    // trigger.
    controller->transitions = {{"open", "idle", {}, true, 1}, {"", "leave", {{"close"}}, false, 1}};

    GameObject* window = GameObject::Create("Window", nullptr, true);
    window->AddComponent<CanvasGroup>();
    GameObject* panel = GameObject::Create("Panel", window, true);
    auto* listener = window->AddComponent<Listener>();
    auto* animator = window->AddComponent<Animator>();
    animator->controller = controller;
    Frames(15);  // a quarter of a second
    EXPECT_EQ(animator->CurrentStateName(), "open");
    // 0.25 s of a 0.5 s curve is half the scale. One frame moves the scale by about 0.033, which
    // the tolerance just covers.
    EXPECT_NEAR(panel->transform()->localScale.y, 0.5f, 0.04f);
    // 31 frames in all, one past the 30 that the half second takes.
    Frames(16);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // The event sits on the clip's very last moment and must still fire, exactly once, although
    // the state is left there.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"end:open"});
    // Idle has no curve for the panel, so the last value written by open stays.
    EXPECT_FLOAT_EQ(panel->transform()->localScale.y, 1);
    animator->SetTrigger("close");
    Frames();
    EXPECT_EQ(animator->CurrentStateName(), "leave");
    EXPECT_FALSE(animator->GetBool("close")) << "the trigger is used up";
}

TEST_F(Animation, ParticlesBurstLiveAndDieDeterministically) {
    GameObject* o = GameObject::Create("Coins");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // Twenty particles at once and five at 0.5 s, each living one second. The steps below reach
    // 0.1 s (20 alive), 0.6 s (25), 1.05 s (the first 20 gone) and 3.05 s, past the duration with
    // none left.
    ps->bursts = {{0, 20}, {0.5f, 5}};
    ps->startLifetime = {1, 1};
    ps->startSpeed = {1, 3};
    ps->duration = 2;
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->Particles().size(), 20u);
    Vector2 first = ps->Particles()[0].velocity;
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->Particles().size(), 25u);
    ps->Simulate(0.45f);  // the first burst has lived its second
    EXPECT_EQ(ps->Particles().size(), 5u);
    ps->Simulate(2);
    EXPECT_FALSE(ps->IsAlive());

    GameObject* twin = GameObject::Create("Coins 2");
    auto* again = twin->AddComponent<ParticleSystem>();
    again->playOnAwake = false;
    again->bursts = {{0, 20}};
    again->startSpeed = {1, 3};
    again->Play();
    again->Simulate(0.1f);
    // Start speeds are drawn from a range of 1 to 3, so equal velocities show that the draws
    // repeat.
    EXPECT_EQ(again->Particles()[0].velocity, first) << "same seed, same particles";
}

TEST_F(Animation, SkeletonPosesBonesAndReplacesAttachments) {
    auto data = std::make_shared<SkeletonData>();
    // The second value is the parent's index, -1 for none. The arm sits one unit right of the root
    // and is turned 90 degrees. Slots then name their bone by index and the attachment they start
    // with.
    data->bones = {{"root", -1, {0, 0}, 0, {1, 1}}, {"arm", 0, {1, 0}, 90, {1, 1}}};
    data->slots = {{"body", 0, "body"}, {"hand", 1, "hand_empty"}};
    data->attachments = {{"body", {"character_woman", {}, 0, {1, 1}}},
                         {"hand_empty", {"ui_circle", {0.5f, 0}, 0, {0.2f, 0.2f}}},
                         {"hand_cup", {"teapot", {0.5f, 0}, 0, {0.4f, 0.4f}}}};
    SkeletonAnimationData wave;
    wave.name = "wave";
    wave.duration = 1;
    // Keys for bone 1 are added to its resting angle: 90 + 0 at the start, 90 - 90 = 0 at the end.
    wave.bones.push_back({1, {{0, 0}, {1, -90}}, {}, {}, {}, {}});
    data->animations.push_back(wave);

    GameObject* o = GameObject::Create("Granny");
    auto* sk = o->AddComponent<SkeletonAnimation>();
    sk->skeletonData = data;
    ASSERT_TRUE(sk->SetAnimation("wave", true));
    auto pose = sk->Pose();
    // One entry per slot, in slot order, so index 1 is the hand.
    ASSERT_EQ(pose.size(), 2u);
    // The arm points up at the start: its hand sits 0.5 above the arm's root.
    EXPECT_NEAR(pose[1].position.x, 1, 1e-4f);
    EXPECT_NEAR(pose[1].position.y, 0.5f, 1e-4f);
    // Stops just short of the full second, because the looping animation would wrap to its first
    // pose there.
    sk->Advance(1.0f - 1e-4f);
    pose = sk->Pose();
    EXPECT_NEAR(pose[1].position.x, 1.5f, 1e-3f);  // turned back flat
    EXPECT_TRUE(sk->SetAttachment("hand", "hand_cup"));
    EXPECT_EQ(sk->Pose()[1].sprite, "teapot");
    EXPECT_FALSE(sk->SetAttachment("hand", "nope"));
    EXPECT_FALSE(sk->SetAnimation("dance", false));
}

TEST_F(Animation, ShortcutTweensDriveUiValuesAndStopWithTheirTarget) {
    GameObject* o = GameObject::Create("Bar", nullptr, true);
    auto* image = o->AddComponent<Image>();
    image->fillAmount = 0;
    UiTweens::FillAmount(*image, 1, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(*image, 0, 0.5f).SetEase(Ease::Linear);
    Frames(16);
    // 16 frames are about 0.27 s of 0.5 s, so the fill is near 0.53 and the alpha near 0.47.
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.05f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    GameObject::Destroy(o);
    Frames(30);  // the setter finds no image and does nothing
    // Getting here without a crash is the check: the extra frames run past the end of both tweens.
    SUCCEED();
}
