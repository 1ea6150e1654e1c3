/*
 * Ties a component to its owner object, to the engine's activation and routine scheduler, and to
 * its own list of named message handlers. Enabling and destruction check that an engine exists
 * first, while the routine methods use the current engine without checking.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"

namespace engine {

// The copy starts with no owner, fresh lifecycle state and no message handlers, since a handler
// may capture the original's pointer.
Component::Component(const Component& other) : Object(other), enabledSelf(other.enabledSelf) {}

Component::~Component() {
    if (Engine::HasCurrent()) Engine::Current().Routines().StopAll(this);
}

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

const std::string& Component::name() const {
    // A reference is returned, so the ownerless case needs a string that outlives the call.
    static const std::string empty;
    return owner ? owner->name : empty;
}

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    // The flag changes before the engine is told, so isActiveAndEnabled already gives the new
    // answer during activation.
    enabledSelf = value;
    if (!Engine::HasCurrent()) return;
    if (value)
        Engine::Current().ActivateComponent(this);
    else
        Engine::Current().DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabledSelf && !state.destroyRequested && owner && owner->activeInHierarchy();
}

void Component::RegisterMessage(std::string name, std::function<void(const std::any&)> handler) {
    for (auto& [n, h] : messageHandlers)
        if (n == name) {
            h = std::move(handler);
            return;
        }
    messageHandlers.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandlesMessage(std::string_view name) const {
    for (auto& [n, h] : messageHandlers)
        if (n == name) return true;
    return false;
}

void Component::ReceiveMessage(std::string_view name, const std::any& argument) {
    for (auto& [n, h] : messageHandlers)
        if (n == name) {
            // Runs a copy, because the handler may register messages itself and so replace or move
            // the stored function while it is running.
            auto handler = h;
            Invoke("[" + std::string(TypeName()) + "] " + n, [&] { handler(argument); });
            return;
        }
}

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().Routines().Stop(id); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(this); }

}  // namespace engine
