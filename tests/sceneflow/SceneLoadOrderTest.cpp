// The order of a scene change behind the curtain, and what it spares.
#include "SceneFlowFixture.h"
#include "economy/DialogueManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "ui/WindowController.h"

namespace {

// A window that notes its close in the test's journal.
class ClosingNote : public engine::ComponentOf<ClosingNote> {
public:
    static constexpr const char* kTypeName = "ClosingNote";
    // Static because the template builder creates the component without knowing the test. While it
    // is null, a closing window notes nothing.
    static inline std::vector<std::string>* journal = nullptr;
    ClosingNote() = default;
    ClosingNote(const ClosingNote&) = delete;
    void Awake() override {
        RegisterMessage("OnWindowClosed", [](const std::any&) {
            if (journal) journal->push_back("window closed");
        });
    }
};

// The template is registered under "Windows/Test/WNote" but opened as "Test/WNote"; ShowWindow
// supplies the leading "Windows/".
void RegisterNotingWindow() {
    engine::Resources::RegisterTemplate("Windows/Test/WNote", [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("WNote", parent, true);
        root->rectTransform()->sizeDelta = {400, 300};
        auto* panel = engine::GameObject::Create("Background", root, true);
        auto* slate = engine::GameObject::Create("Upper Slate", root, true);
        auto* controller = root->AddComponent<WindowController>();
        // The window is built in code, so the parts the controller works on have to be linked here
        // by hand.
        controller->background = engine::Handle<engine::Transform>(panel->transform());
        controller->upperSlate = engine::Handle<engine::RectTransform>(slate->rectTransform());
        root->AddComponent<ClosingNote>();
        return root;
    });
}

class SceneLoadOrderTest : public SceneFlowWorld {
protected:
    void SetUp() override {
        SceneFlowWorld::SetUp();
        ClosingNote::journal = &journal;
        RegisterNotingWindow();
    }
    void TearDown() override {
        // The journal is a member of the fixture and dies with it, so the static pointer must be
        // dropped first. Doing it before the base TearDown also keeps windows closed during the
        // teardown out of the journal.
        ClosingNote::journal = nullptr;
        SceneFlowWorld::TearDown();
    }
};

// Each stage adds a line to the journal, and the final comparison of the whole list proves the
// order. The checks before the first frame show what LoadScene does at once; those after
// FinishLoad show what the load left behind.
TEST_F(SceneLoadOrderTest, CleansUpClosesTheCurtainLoadsThenReportsAndOpensTheCurtain) {
    Core* core = StartCore();
    LoadingController* curtain = core->loadingController.Get();
    ASSERT_NE(curtain, nullptr);

    core->windowManager->ShowWindow("Test/WNote");
    float local = 0, saved = 0;
    engine::Tweens::To<float>([&] { return local; }, [&](float v) { local = v; }, 1.0f, 5.0f)
        .OnKill([this] { journal.push_back("scene tween killed"); })
        .OnComplete([this] { journal.push_back("scene tween completed"); });
    // The id "global" is what spares this tween. The one above has no id and must be killed by the
    // scene change.
    engine::Tweens::To<float>([&] { return saved; }, [&](float v) { saved = v; }, 1.0f, 5.0f)
        .SetId(std::string("global"));
    Frames(2);

    // The clock is marked unavailable by the completion, so "available" at
    // the event shows the time fetch came between the two.
    core->dialogueManager->DialogueEvent.Subscribe([this, core](const std::string& e) {
        // The suffix appears only if the clock became available again after the completion had
        // marked it unavailable.
        journal.push_back(e + (core->timeManager->isServerTimeAvailable() ? " (time fetched)" : ""));
        journal.push_back(core->loadingController->IsDoneTweenIn() ? "curtain still down" : "curtain up");
    });
    bool secondRan = false;
    core->LoadScene(
        SceneID::DecorScene,
        [this, core](const std::any& param) {
            // The cast needs exactly the std::string passed with the request; a bare literal would
            // arrive as const char* and make any_cast throw.
            journal.push_back("completion " + std::any_cast<std::string>(param));
            core->timeManager->serverStatus = ServerTimeStatus::NotAvailable;
        },
        std::string("param"), true, false);
    // A second request in the same frame changes nothing.
    core->LoadScene(SceneID::TitleScene, [&](const std::any&) { secondRan = true; }, {}, true, true);

    // No frame has run since the request, so the flag, the closing curtain and the closed window
    // are all the work of the call itself.
    EXPECT_TRUE(core->isLoadingScene);
    EXPECT_TRUE(core->loadingScreen->activeSelf());
    EXPECT_TRUE(curtain->animator->IsInState(LoadingController::kClosingState));
    EXPECT_TRUE(engine::Tweens::IsTweening(std::string("global")));
    EXPECT_EQ(core->windowManager->currentActiveWindow(), nullptr);

    // Nothing loads while the curtain is still coming down.
    Frames(10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "build DecorScene"), 0);
    // Noted in the journal so that the list also fixes this moment between the window's close and
    // the building of the scene.
    journal.push_back(curtain->IsDoneTweenIn() ? "curtain down early" : "curtain closing");

    ASSERT_TRUE(FinishLoad(*core));
    // Comparing the whole list also catches a stage that ran twice and a "scene tween completed"
    // that should not be there.
    EXPECT_EQ(journal, (std::vector<std::string>{"scene tween killed", "window closed", "curtain closing",
                                                 "build DecorScene", "completion param",
                                                 "scene_loaded (time fetched)", "curtain still down"}));
    // The second request is dropped, not queued: its completion has not run even though the first
    // load is over.
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(ActiveSceneName(), "DecorScene");
    EXPECT_FALSE(core->loadingScreen->activeSelf());
    EXPECT_FALSE(curtain->content->activeSelf());
    EXPECT_GT(saved, 0.0f);  // the global tween kept running
    EXPECT_LT(local, 1.0f);  // the other one was stopped where it was
}

TEST_F(SceneLoadOrderTest, WithoutTheCurtainTheLoadStartsAtOnceAndTheNextRequestIsTakenAfterwards) {
    Core* core = StartCore();
    std::vector<std::string> completions;
    core->LoadScene(SceneID::TitleScene, [&](const std::any&) { completions.push_back("title"); }, {}, false, false);
    EXPECT_FALSE(core->loadingScreen->activeSelf());
    // A limit of 20 frames instead of the usual 240, as there is no curtain to wait for.
    ASSERT_TRUE(FinishLoad(*core, 20));
    EXPECT_EQ(ActiveSceneName(), "TitleScene");

    // This request is accepted because the first load has finished; during it, it would have been
    // ignored.
    core->LoadScene(SceneID::DecorScene, [&](const std::any&) { completions.push_back("decor"); }, {}, true, false);
    ASSERT_TRUE(FinishLoad(*core));
    EXPECT_EQ(completions, (std::vector<std::string>{"title", "decor"}));
    EXPECT_EQ(ActiveSceneName(), "DecorScene");
}

TEST_F(SceneLoadOrderTest, TheDecorAndTitleScenesShowTheCurtainWithoutThePictureAndTexts) {
    Core* core = StartCore();
    struct Case {
        SceneID scene;
        bool content;
    };
    for (Case c : {Case{SceneID::DecorScene, false}, Case{SceneID::TitleScene, false},
                   Case{SceneID::HiddenObjectScene, true}}) {
        core->LoadScene(c.scene, nullptr, {}, true, false);
        // Checked before any frame runs, so the choice must be made within LoadScene. The last
        // case also shows that the content comes back after two loads without it.
        EXPECT_EQ(core->loadingController->content->activeSelf(), c.content) << SceneName(c.scene);
        // The load has to end here, or the next round's request would be ignored.
        ASSERT_TRUE(FinishLoad(*core));
    }
}

TEST_F(SceneLoadOrderTest, ASceneOutsideTheBuildIsRefusedBeforeAnythingIsDropped) {
    Core* core = StartCore();
    core->windowManager->ShowWindow("Test/WNote");
    bool ran = false;
    // 9 lies outside the registered scenes. The refusal must come before the clean-up, so the open
    // window serves as the witness.
    core->LoadScene(static_cast<SceneID>(9), [&](const std::any&) { ran = true; }, {}, true, false);
    EXPECT_FALSE(core->isLoadingScene);
    EXPECT_FALSE(core->loadingScreen->activeSelf());
    EXPECT_NE(core->windowManager->currentActiveWindow(), nullptr);
    EXPECT_TRUE(log.Contains("[Core] LoadScene: scene 9 is not in this build"));
    // Gives a completion put off to a later frame the time to run, so that the check below means
    // something.
    Frames(5);
    EXPECT_FALSE(ran);
}

}  // namespace
