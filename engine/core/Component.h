#pragma once
// Base of every behaviour attached to a game object. The engine calls the
// lifecycle hooks in this order:
//   Awake (first time the object is active) -> OnEnable -> Start (before the
//   first Update) -> Update / LateUpdate each frame -> OnDisable -> OnDestroy.
// OnApplicationPause / OnApplicationQuit come from the platform.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Handles the message `name` sent with GameObject::SendMessage.
    void RegisterMessage(std::string name, std::function<void(const std::any&)> handler);
    template <class C>
    void RegisterMessage(std::string name, void (C::*method)(const std::any&)) {
        C* self = static_cast<C*>(this);
        RegisterMessage(std::move(name), [self, method](const std::any& a) { (self->*method)(a); });
    }
    template <class C>
    void RegisterMessage(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        RegisterMessage(std::move(name), [self, method](const std::any&) { (self->*method)(); });
    }
    bool HandlesMessage(std::string_view name) const;
    void ReceiveMessage(std::string_view name, const std::any& argument);

    // Routines run on the engine's scheduler and stop when this component is
    // disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // A copy of this component for a cloned object; null when the type is not
    // copyable (it is then left out of the clone with a warning).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual std::string_view TypeName() const { return "Component"; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Engine bookkeeping; game code never touches these.
    struct EngineState {
        bool awoken = false;
        bool started = false;
        bool enabledCalled = false;
        bool destroyRequested = false;
        bool inUpdateList = false;
    };
    EngineState& engineState() { return state; }

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    GameObject* owner = nullptr;
    bool enabledSelf = true;
    EngineState state;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messageHandlers;
};

// Gives a component type its name and a copying Clone. Use as
//   class Spin : public ComponentOf<Spin> { ... static constexpr auto kTypeName = "Spin"; };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>)
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        else
            return nullptr;
    }
    std::string_view TypeName() const override {
        if constexpr (requires { Derived::kTypeName; }) return Derived::kTypeName;
        else return Base::TypeName();
    }
};

}  // namespace engine
