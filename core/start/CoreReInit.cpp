// Re-running start-up on the first scene, and the scene change it rides on.
#include "core/scene/InitSceneController.h"
#include "core/start/Core.h"
#include "engine/core/Invoke.h"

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

// Seam: a plain load by build index without curtain, tap or clean-up; the
// completion runs once the new scene is in. The scene-flow work replaces this
// with the full loading routine.
void Core::LoadScene(SceneID scene, std::function<void(const std::any&)> onLoadComplete, std::any onLoadCompleteParam,
                     bool /*usingLoadScreen*/, bool /*needClickToContinue*/) {
    if (isLoadingScene) return;
    onLoadCompleteAction = std::move(onLoadComplete);
    onLoadCompleteActionParam = std::move(onLoadCompleteParam);
    isLoadingScene = true;
    auto load = engine::Engine::Current().Scenes().LoadSceneAsync(static_cast<int>(scene));
    engine::Handle<Core> self = this;
    if (load->isDone) {  // not a scene of this build; the engine has logged it
        isLoadingScene = false;
        return;
    }
    load->completed = [self] {
        Core* core = self.Get();
        if (!core) return;
        if (core->onLoadCompleteAction) {
            auto action = core->onLoadCompleteAction;
            engine::Invoke("[Core] onLoadCompleteAction", [&] { action(core->onLoadCompleteActionParam); });
        }
        if (DialogueManager* dialogue = core->dialogueManager.Get()) dialogue->DialogueEvent.Raise("scene_loaded");
        core->isLoadingScene = false;
    };
}
