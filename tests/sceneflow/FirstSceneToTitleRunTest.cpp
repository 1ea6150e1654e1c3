// The whole way from the first scene to the title through the SDL backend,
// headless, driven by the automation script the game binary runs too.
#include <stdlib.h>

#include "SceneFlowFixture.h"
#include "engine/automation/AutomationScript.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/WInfoData.h"
#include "ui/WindowController.h"

namespace {

using engine::GameObject;

// Stands in for the title scene: a button "info" that opens the generic
// information window, as the title does once the game starts.
class TestTitle : public engine::ComponentOf<TestTitle>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "TestTitle";
    TestTitle() = default;
    TestTitle(const TestTitle&) = delete;
    void Awake() override { Singleton<Core>::Instance()->Init(nullptr); }
    void OnButtonClick(const std::string& name) override {
        if (name != "info") return;
        WInfoData data;
        data.title = "Dwellory";
        data.message = "Welcome home!";
        Singleton<Core>::Instance()->windowManager->ShowWindow("AllScene/WInfo", data);
    }
};

// Takes the window's data, as every window opened with data must.
class TestInfoWindow : public engine::ComponentOf<TestInfoWindow> {
public:
    static constexpr const char* kTypeName = "TestInfoWindow";
    TestInfoWindow() = default;
    TestInfoWindow(const TestInfoWindow&) = delete;
    void Awake() override {
        RegisterMessage("InitWithData", [](const std::any&) {});
    }
};

GameObject* Box(const char* name, GameObject* parent, engine::Vector2 size, engine::Vector2 at, const char* sprite) {
    GameObject* o = GameObject::Create(name, parent, true);
    o->rectTransform()->sizeDelta = size;
    o->rectTransform()->anchoredPosition = at;
    auto* image = o->AddComponent<engine::Image>(engine::Sprite(sprite));
    image->type = engine::Image::Type::Sliced;
    return o;
}

void BuildTestTitle() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();
    GameObject* canvas = engine::Canvas::Create("Title Canvas", 0)->gameObject();
    canvas->AddComponent<TestTitle>();
    GameObject* info = Box("info", canvas, {200, 70}, {0, -120}, "ui_button_blue");
    info->AddComponent<engine::Button>();
    auto* label = GameObject::Create("Label", info, true);
    label->rectTransform()->FillParent();
    label->AddComponent<engine::Text>("Info")->fontSize = 28;
}

// A small information window, until the dialogs bring the real one.
GameObject* BuildTestInfoWindow(GameObject* parent) {
    GameObject* root = GameObject::Create("WInfo", parent, true);
    root->rectTransform()->sizeDelta = {520, 300};
    GameObject* panel = Box("Background", root, {520, 300}, {}, "ui_panel");
    GameObject* slate = Box("Upper Slate", root, {360, 64}, {0, 150}, "ui_panel_header");
    auto* controller = root->AddComponent<WindowController>();
    controller->background = engine::Handle<engine::Transform>(panel->transform());
    controller->upperSlate = engine::Handle<engine::RectTransform>(slate->rectTransform());
    root->AddComponent<TestInfoWindow>();
    return root;
}

// The start-up world on a headless SDL backend: the backend draws the frames
// and takes the script's taps and keys like real ones.
class FirstSceneToTitleRun : public SceneFlowWorld {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SceneFlowWorld::SetUp();
        ASSERT_TRUE(backend.Open({.headless = true}));
    }
    void TearDown() override {
        eng->Shutdown();
        backend.Close();
        Core::isQuitting = false;
        SceneFlowWorld::TearDown();
    }
    engine::SdlBackend backend;
};

TEST_F(FirstSceneToTitleRun, TheScriptReachesTheTitleOpensTheInformationWindowAndClosesItWithBack) {
    if (!engine::Resources::HasTemplate("Windows/AllScene/WInfo"))
        engine::Resources::RegisterTemplate("Windows/AllScene/WInfo", BuildTestInfoWindow);
    SceneBuilders builders;
    builders.titleScene = BuildTestTitle;
    RegisterGameScenes(builders);

    engine::AutomationScript script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(std::string(SCENEFLOW_SCRIPTS_DIR) + "/first_scene_to_title.txt", &error)) << error;
    script.quitWhenDone = true;
    script.Attach();
    eng->Scenes().LoadScene(static_cast<int>(SceneID::InitScene));
    const int code = eng->Run(600);
    EXPECT_FALSE(script.Failed()) << ::testing::PrintToString(log.Texts(engine::LogType::Error));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(log.Contains("first scene to title: done"));
    EXPECT_TRUE(log.Contains("[InitSceneController] Track Passed GDPR"));
    // The title's start-up installed a new record; the consent the first
    // scene just wrote survives it (on disk too), so the next start does not
    // ask again.
    EXPECT_EQ(engine::Preferences::GetInt("passed_gdpr"), 1);
    EXPECT_EQ(engine::PreferenceStore(folder).GetInt("passed_gdpr"), 1);
}

}  // namespace
