// Re-running start-up on the first scene, riding on a scene change to it.
#include "flow/scene/InitSceneController.h"
#include "flow/start/Core.h"

void Core::ReInit(std::unique_ptr<PlayerData> playerData, std::function<void()> afterReinitAction) {
    Core* core = Singleton<Core>::Instance();
    if (!core) return;
    reInitializing = true;
    InitSceneController::LoadTitle = true;
    // The record rides along in a shared pointer because the completion is a
    // copyable function.
    std::shared_ptr<PlayerData> pending(std::move(playerData));
    engine::Handle<Core> self = core;
    core->LoadScene(
        SceneID::InitScene,
        [self, pending, afterReinitAction](const std::any&) {
            Core* again = self.Get();
            if (!again) return;
            engine::GameObject::Destroy(again->topLayerCanvas.Get());
            engine::GameObject::Destroy(again->overlayCanvas.Get());
            if (engine::Transform* container = again->templatesContainer.Get())
                engine::GameObject::Destroy(container->gameObject());
            again->RemovePreviousStartObjects();
            alreadyInit = false;
            reInitializing = false;
            again->Init(pending ? std::make_unique<PlayerData>(*pending) : nullptr);
            if (again->timeManager) again->timeManager->ApplicationActivated();
            if (afterReinitAction) afterReinitAction();
        },
        {}, false, false);
}
