// Core.LoadScene and its loading routine: the one way from scene to scene
// after the first.
#include "flow/start/Core.h"
#include "flow/start/ManagerRegistry.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {
// The tooltip manager is still being built; once it can hide its tooltip at
// once, a scene change does so.
template <class T>
void HideTooltipImmediately(T* tooltips) {
    if constexpr (requires { tooltips->HideTooltipImmediately(); })
        if (tooltips) tooltips->HideTooltipImmediately();
}

// The engine holds a loaded scene at this progress until it is shown.
constexpr float kLoadedMark = 0.9f;
}  // namespace

void Core::LoadScene(SceneID scene, std::function<void(const std::any&)> action, std::any param,
                     bool usingLoadScreen, bool needClickToContinue) {
    if (isLoadingScene) return;
    const int index = static_cast<int>(scene);
    // A scene this build lacks would leave the curtain down for good; the
    // request is refused before anything of the current scene is dropped.
    if (!engine::Engine::Current().Scenes().IsRegistered(index)) {
        engine::Log::Error("[Core] LoadScene: scene " + std::to_string(index) + " is not in this build");
        return;
    }
    onLoadCompleteAction = std::move(action);
    onLoadCompleteActionParam = std::move(param);

    // Killed, not completed: a completion would run the old scene's code.
    engine::Tweens::KillAllExcept(globalTweens);
    if (WindowManager* windows = windowManager.Get()) windows->CloseAllWindow();
    HideTooltipImmediately(tooltipManager.Get());
    isLoadingScene = true;

    LoadingController* curtain = usingLoadScreen ? loadingController.Get() : nullptr;
    engine::GameObject* screen = loadingScreen.Get();
    if (!curtain || !screen) {
        StartRoutine(AsynchronousLoad(index, false, needClickToContinue));
        return;
    }
    screen->SetActive(true);
    engine::Handle<Core> self = this;
    curtain->loadingAnimationDone = [self, index, needClickToContinue] {
        if (Core* core = self.Get()) core->StartRoutine(core->AsynchronousLoad(index, true, needClickToContinue));
    };
    curtain->playAnimIn(index);
}

engine::Routine Core::AsynchronousLoad(int scene, bool usingLoadScreen, bool needClickToContinue) {
    co_await engine::NextFrame();
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
    const bool match3 = scene == static_cast<int>(SceneID::Match3Scene);
    auto curtain = [this] { return loadingController.Get(); };

    if (load->isDone) {
        // The engine refused the load after all: give the screen back.
        if (usingLoadScreen)
            if (LoadingController* c = curtain()) c->playAnimOut(scene);
        isLoadingScene = false;
        co_return;
    }
    while (!load->isDone) {
        if (needClickToContinue && !match3 && load->progress >= kLoadedMark)
            if (LoadingController* c = curtain()) c->setClickAnyWhereToContinue();
        co_await engine::NextFrame();
    }
    // A load that waits for a tap always says so, however few frames it took
    // to reach the loaded mark; the match-three scene always asks.
    if (match3 || needClickToContinue)
        if (LoadingController* c = curtain()) c->setClickAnyWhereToContinue();

    // Only the curtain takes the tap; without one there is nothing to tap.
    if (needClickToContinue && curtain()) {
        co_await engine::WaitUntil([this] {
            LoadingController* c = loadingController.Get();
            return !c || c->mouseClicked;
        });
        if (LoadingController* c = curtain()) c->mouseClicked = false;
    }

    if (onLoadCompleteAction) {
        auto completion = onLoadCompleteAction;
        engine::Invoke("[Core] onLoadCompleteAction", [&] { completion(onLoadCompleteActionParam); });
    }
    // The completion may have re-run start-up, so the managers are read anew.
    if (timeManager) timeManager->TryGetServerTime(true);
    if (const auto& raise = ManagerRegistry::Instance().raiseDialogueEvent) raise(*this, "scene_loaded");
    if (usingLoadScreen)
        if (LoadingController* c = curtain()) c->playAnimOut(scene);
    isLoadingScene = false;
}
