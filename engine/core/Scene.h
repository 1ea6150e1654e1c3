#pragma once
// Scenes by build index. Only one game scene is loaded at a time; objects
// marked to survive loads live in the extra "DontDestroyOnLoad" scene.
// Loading is a request: it takes effect at the end of the frame (or, when
// asynchronous, a few frames later), never in the middle of game code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    const int buildIndex;
    const std::string name;
    bool isLoaded = true;

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void DestroyAll();

private:
    std::vector<std::unique_ptr<GameObject>> roots;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // A scene's builder creates its objects (it runs with the new scene active).
    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const;
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown
    std::string NameOf(int buildIndex) const;

    // Requests; applied by ApplyPendingLoad at the end of the frame.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* GetActiveScene() const { return active.get(); }
    Scene* PersistentScene() const { return persistent.get(); }
    std::vector<Scene*> LoadedScenes() const;

    // Called for every scene that finished loading (after its builder ran).
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    // Frame steps.
    void AdvanceAsync();
    void ApplyPendingLoad();
    void Reset();

    SceneManager();
    ~SceneManager();

private:
    void LoadNow(int buildIndex);
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    std::vector<Entry> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingOperation;
    int asyncFramesLeft = 0;
};

}  // namespace engine
