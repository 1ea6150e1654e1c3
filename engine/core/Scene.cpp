/*
 * Keeps one active scene and one persistent scene, and swaps the active one on request. A load
 * call only records the wanted index. AdvanceAsync counts down the frames of an asynchronous load,
 * and ApplyPendingLoad makes the switch once nothing holds it back. The switch destroys the old
 * objects, runs the registered builder with the new scene active, then tells the sceneLoaded
 * handlers. Each scene owns its root objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene(int index, std::string sceneName) : buildIndex(index), name(std::move(sceneName)) {}
Scene::~Scene() { DestroyAll(); }

void Scene::AddRoot(std::unique_ptr<GameObject> object) { roots.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == object) {
            // Moved out before the erase, which would otherwise destroy the object.
            auto owned = std::move(*it);
            roots.erase(it);
            return owned;
        }
    return nullptr;
}

void Scene::DestroyAll() {
    // Handlers may create or destroy objects while we go; tell everyone first,
    // then free.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!roots[i]->destroyRequested) roots[i]->NotifyDestroy();
    auto old = std::move(roots);
    roots.clear();
    old.clear();
    isLoaded = false;
}

SceneManager::SceneManager()
    : active(std::make_unique<Scene>(-1, "Untitled")),
      persistent(std::make_unique<Scene>(-2, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

// Registering an index again replaces its name and builder. Indexes must be 0 or more to load,
// since a negative pendingIndex means no request.
void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    for (auto& e : registry)
        if (e.buildIndex == buildIndex) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    registry.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return std::any_of(registry.begin(), registry.end(), [&](auto& e) { return e.buildIndex == buildIndex; });
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (auto& e : registry)
        if (e.name == name) return e.buildIndex;
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) const {
    for (auto& e : registry)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active.get(), persistent.get()}; }

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("[SceneManager] Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    pendingIndex = buildIndex;
    // Without this the plain load would be held back by the countdown of an earlier asynchronous
    // one.
    pendingOperation.reset();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex)) {
        Log::Error("[SceneManager] Scene with build index " + std::to_string(buildIndex) + " is not registered");
        // Already done, so a routine waiting on the operation does not hang.
        op->isDone = true;
        return op;
    }
    pendingIndex = buildIndex;
    pendingOperation = op;
    // The load takes a few frames, so a loading bar has something to show.
    asyncFramesLeft = 3;
    return op;
}

void SceneManager::AdvanceAsync() {
    if (!pendingOperation || pendingIndex < 0) return;
    if (asyncFramesLeft > 0) {
        --asyncFramesLeft;
        // With 3 frames the progress goes 0.3, 0.6, 0.9; ApplyPendingLoad sets the final 1.0.
        pendingOperation->progress = 0.9f * (1.0f - asyncFramesLeft / 3.0f);
    }
}

void SceneManager::ApplyPendingLoad() {
    if (pendingIndex < 0) return;
    if (pendingOperation && (asyncFramesLeft > 0 || !pendingOperation->allowSceneActivation)) return;
    int index = pendingIndex;
    auto op = pendingOperation;
    // Cleared before loading, so a load requested by a builder or handler is kept for the next
    // call.
    pendingIndex = -1;
    pendingOperation.reset();
    LoadNow(index);
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
        if (op->completed) Invoke("[SceneManager] load completed", op->completed);
    }
}

void SceneManager::LoadNow(int buildIndex) {
    auto it = std::find_if(registry.begin(), registry.end(), [&](auto& e) { return e.buildIndex == buildIndex; });
    if (it == registry.end()) return;
    // The old scene is still the active one while its destroy handlers run.
    active->DestroyAll();
    active = std::make_unique<Scene>(it->buildIndex, it->name);
    // Copied because the builder may call Register, which can replace the stored one or move the
    // registry.
    Builder builder = it->builder;
    if (builder) Invoke("[SceneManager] building scene " + it->name, builder);
    Scene& scene = *active;
    // Copied so that handlers can add or remove handlers during the loop.
    auto handlers = sceneLoaded;
    for (auto& h : handlers) Invoke("[SceneManager] sceneLoaded", [&] { h(scene); });
}

// Drops the objects and the pending load; registrations and sceneLoaded handlers stay.
void SceneManager::Reset() {
    pendingIndex = -1;
    pendingOperation.reset();
    active->DestroyAll();
    persistent->DestroyAll();
    active = std::make_unique<Scene>(-1, "Untitled");
    persistent = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
}

}  // namespace engine
