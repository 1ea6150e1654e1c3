#include "flow/scene/InitSceneController.h"

#include "flow/screen/SideCoverController.h"
#include "flow/start/Constants.h"
#include "flow/start/SceneID.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"

using engine::GameObject;

void InitSceneController::Awake() {
    if (LoadTitle) BuildSideCovers();
}

void InitSceneController::BuildSideCovers() {
    if (alreadyInitSideCover) return;
    alreadyInitSideCover = true;
    // The backend fits the design frame into the window itself, so the bands
    // of a window of another shape lie outside every canvas: it lays the
    // cover over them.
    if (auto* backend = engine::Engine::Current().Backend()) backend->SetBandSprite(sideCoverSpr.name);
    GameObject* canvas = engine::Resources::Instantiate(kSideCoverCanvasPath);
    GameObject::DontDestroyOnLoad(canvas);
    auto make = [&](const char* name) {
        GameObject* cover = GameObject::Create(name, canvas, true);
        auto* image = cover->AddComponent<engine::Image>(sideCoverSpr);
        image->raycastTarget = false;
        image->SetNativeSize();
        cover->rectTransform()->pivot = {0.5f, 1};
        return cover;
    };
    GameObject* first = make("Side Cover");
    GameObject* second = make("Side Cover 2");
    if (auto* controller = canvas->GetComponent<SideCoverController>()) {
        controller->sideCover = first;
        controller->sideCover2 = second;
        controller->UpdateSideCover();
    }
}

void InitSceneController::Start() {
    engine::Log::Info("GDPR Accept");
    if (!engine::Preferences::HasKey(Constants::PP_PASSED_GDPR)) {
        engine::Log::Info("[InitSceneController] Track Passed GDPR");
        engine::Preferences::SetInt(Constants::PP_PASSED_GDPR, 1);
        engine::Preferences::Save();
    }
    // Straight to the title, not through Core.LoadScene: the first scene has
    // no curtain and nothing of its own to clean up.
    engine::Engine::Current().Scenes().LoadScene(static_cast<int>(SceneID::TitleScene));
}
