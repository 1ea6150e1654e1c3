#pragma once
// The generic persistent singleton over a component type T (T names itself
// with kTypeName). The first access finds the one live T in the loaded scenes
// or creates the object "(singleton) T" for it, keeps it across scene loads
// and sends it "OnSingletonCreated". Once that object has been destroyed (the
// application is quitting) nothing is created again.
//
// The instance is stored before the message goes out, so every access made
// while the new object starts up returns it at once; the lock is re-entrant
// for the same reason.
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline bool applicationIsQuitting = false;

    static T* Instance() {
        const std::string typeName = T::kTypeName;
        if (applicationIsQuitting) {
            engine::Log::Warning("[Singleton] Instance '" + typeName +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (T* existing = _instance.Get()) return existing;
        // Without a running engine there is no scene to find or create in.
        if (!engine::Engine::HasCurrent()) return nullptr;

        auto found = engine::GameObject::FindObjectsOfType<T>();
        _instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
            return _instance.Get();
        }
        if (!found.empty()) {
            LogDevelopment("[Singleton] Using instance already created: " + found.front()->gameObject()->name);
            return _instance.Get();
        }

        engine::GameObject* singleton = engine::GameObject::Create("(singleton)");
        T* component = singleton->AddComponent<T>();
        _instance = component;
        singleton->name = "(singleton) " + typeName;
        engine::GameObject::DontDestroyOnLoad(singleton);
        LogDevelopment("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + singleton->name +
                       "' was created with DontDestroyOnLoad.");
        singleton->SendMessage("OnSingletonCreated", {}, false);
        return component;
    }

    void OnDestroy() override { applicationIsQuitting = true; }

    // A fresh start for the next test: no instance, not quitting.
    static void ResetStateForTests() {
        _instance.Reset();
        applicationIsQuitting = false;
    }

protected:
    Singleton() = default;

private:
    static void LogDevelopment(const std::string& text) {
#ifdef DWELLORY_DEVELOPMENT
        engine::Log::Info(text);
#else
        (void)text;
#endif
    }

    static inline engine::Handle<T> _instance;
    static inline std::recursive_mutex _lock;
};
