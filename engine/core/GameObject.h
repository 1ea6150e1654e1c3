#pragma once
// A named node of the scene tree. A parent owns its children and its
// components; everyone else refers to them through Handle<T>, which reads as
// null after the object is destroyed at the end of the frame.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object at the root of the active scene, or under `parent`
    // (keeping its local placement). `rect` gives it a RectTransform for UI.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rect = false);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform* transform() const { return transformComponent; }
    RectTransform* rectTransform() const;
    Scene* scene() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            static_assert(std::is_same_v<T, RectTransform>, "only RectTransform may replace the transform");
            return static_cast<T*>(EnsureRectTransform());
        } else {
            auto owned = std::make_unique<T>(std::forward<Args>(args)...);
            T* raw = owned.get();
            Attach(std::move(owned));
            return raw;
        }
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->engineState().destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->engineState().destroyRequested) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

    // Hierarchy.
    GameObject* parent() const { return parentObject; }
    int childCount() const { return static_cast<int>(children.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    // A child by name, or by a path of names ("Panel/Bar Bg/Prestige").
    GameObject* Find(std::string_view path) const;
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    std::string Path() const;

    // Messages: calls every component on this object that handles `message`.
    // With requireReceiver, a message nobody handles is logged as an error.
    bool SendMessage(std::string_view message, const std::any& argument = {}, bool requireReceiver = true);
    // The same on this object and all its children (active ones only unless
    // includeInactive).
    void BroadcastMessage(std::string_view message, const std::any& argument = {}, bool requireReceiver = true,
                          bool includeInactive = false);

    // Deferred destruction of an object or a component, applied at the end of
    // the frame; `delay` seconds of scaled time later when given.
    static void Destroy(GameObject* object, float delay = 0);
    static void Destroy(Component* component);
    // Destroys now; for the engine and for tests only.
    static void DestroyImmediate(GameObject* object);
    bool IsDestroyRequested() const { return destroyRequested; }

    // Keeps the (root) object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // A deep copy of `original` with the components that can be copied.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);

    // Finds across the loaded scenes.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    static std::vector<GameObject*> AllRoots();

    // Engine internals.
    void Attach(std::unique_ptr<Component> component);
    void RemoveDestroyedComponents();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void SetSceneRecursive(Scene* scene);
    void NotifyDestroy();  // OnDisable/OnDestroy for the whole subtree
    bool destroyRequested = false;

private:
    explicit GameObject(std::string name);
    friend class Scene;
    friend class SceneManager;
    Transform* EnsureRectTransform();
    void PropagateActive(bool wasActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectBelow<T>(out, includeInactive);
    }
    // This object is known to count (active in the hierarchy, or inactive
    // ones wanted): the walk down asks each child only for its own flag.
    template <class T>
    void CollectBelow(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->engineState().destroyRequested) out.push_back(t);
        for (auto& child : children)
            if (includeInactive || child->activeSelfFlag) child->CollectBelow<T>(out, includeInactive);
    }

    bool activeSelfFlag = true;
    GameObject* parentObject = nullptr;
    Scene* owningScene = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : AllRoots()) root->CollectInChildren<T>(out, includeInactive);
    return out;
}

}  // namespace engine
