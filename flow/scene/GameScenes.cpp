/*
 * Registers one builder function per game scene with the engine, under the scene's SceneID number
 * and name. RegisterGameScenes takes the caller's builder where there is one; otherwise the first
 * scene gets BuildInitScene and the others a placeholder panel showing their name. Both fallbacks
 * get their camera from MainCamera, and the placeholder's controller also runs Core's start-up.
 */
#include "flow/scene/GameScenes.h"

#include "flow/scene/InitSceneController.h"
#include "flow/screen/CameraFitting.h"
#include "flow/screen/SideCoverController.h"
#include "flow/start/Core.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {

// Stands in for a scene's controller: like every game scene it runs start-up
// first, so the placeholder can be the first scene too and speaks the
// player's language.
class PlaceholderSceneController : public engine::ComponentOf<PlaceholderSceneController> {
public:
    static constexpr const char* kTypeName = "PlaceholderSceneController";
    void Awake() override {
        if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
    }
};

void MainCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color::RGBA8(74, 50, 36);
    camera->AddComponent<CameraAspect>();
    camera->AddComponent<CameraOrtographicSizeMatchScreen>();
}

// The text comes back without words or a colour of its own; the caller sets the colour, and the
// words either directly or through a LocalizedText.
engine::Text* Caption(GameObject* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                      float fontSize) {
    GameObject* o = GameObject::Create(name, parent, true);
    o->rectTransform()->sizeDelta = size;
    o->rectTransform()->anchoredPosition = position;
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->outline = {2, engine::Color(0, 0, 0, 0.35f)};
    return text;
}

}  // namespace

// Scenes are registered under these strings, and Core::ReportProblem compares the active scene's
// name with "HiddenObjectScene", so a rename here must be matched there.
std::string SceneName(SceneID scene) {
    switch (scene) {
        case SceneID::InitScene: return "InitScene";
        case SceneID::HiddenObjectScene: return "HiddenObjectScene";
        case SceneID::TitleScene: return "TitleScene";
        case SceneID::Match3Scene: return "Match3Scene";
        case SceneID::DecorScene: return "DecorScene";
    }
    // Reached only by a value with no case above; having no default lets a compiler warn when a
    // new SceneID is left unnamed.
    return {};
}

void BuildInitScene() {
    MainCamera();
    GameObject* controller = GameObject::Create("InitSceneController");
    controller->AddComponent<InitSceneController>();
}

void BuildPlaceholderScene(SceneID scene) {
    GameObject::Create("SceneController")->AddComponent<PlaceholderSceneController>();
    MainCamera();
    engine::Canvas* canvas = engine::Canvas::Create("Canvas", 0);
    GameObject* panel = GameObject::Create("Panel", canvas->gameObject(), true);
    panel->rectTransform()->sizeDelta = {620, 240};
    auto* image = panel->AddComponent<engine::Image>(engine::Sprite("ui_panel"));
    image->type = engine::Image::Type::Sliced;
    engine::Text* title = Caption(panel, "Scene Name", {560, 60}, {0, 50}, 40);
    title->font = engine::FontFace::Title;
    title->color = engine::Color::RGBA8(138, 90, 43);
    // The scene's name is shown untranslated, while the note below it goes through a localization
    // key.
    title->SetText(SceneName(scene));
    engine::Text* note = Caption(panel, "Label", {560, 90}, {0, -40}, 26);
    note->color = engine::Color::RGBA8(90, 64, 48);
    note->gameObject()->AddComponent<engine::LocalizedText>("sceneflow_scene_in_preparation");
}

void RegisterGameScenes(const SceneBuilders& builders) {
    // InitSceneController instantiates the side covers by this path, so the template must be
    // registered before the first scene runs.
    engine::Resources::RegisterTemplate(InitSceneController::kSideCoverCanvasPath, BuildSideCoverCanvas);
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    auto add = [&](SceneID id, const std::function<void()>& builder, std::function<void()> fallback) {
        // An empty std::function tests false, so a builder the caller left unset gives way to the
        // fallback.
        scenes.Register(static_cast<int>(id), SceneName(id), builder ? builder : std::move(fallback));
    };
    add(SceneID::InitScene, builders.initScene, BuildInitScene);
    // The pairs hold pointers, so the builders are not copied into the list.
    for (auto [id, builder] : {std::pair{SceneID::HiddenObjectScene, &builders.hiddenObjectScene},
                               std::pair{SceneID::TitleScene, &builders.titleScene},
                               std::pair{SceneID::Match3Scene, &builders.match3Scene},
                               std::pair{SceneID::DecorScene, &builders.decorScene}}) {
        // The fallback runs after this loop has ended, so it keeps its own copy of the id; a named
        // copy also avoids capturing a structured binding, which C++17 does not allow.
        const SceneID scene = id;
        add(scene, *builder, [scene] { BuildPlaceholderScene(scene); });
    }
}
