#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"

namespace engine {

template <class I>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->AllComponents())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->engineState().destroyRequested) return o;
    }
    return nullptr;
}

template <class I>
GameObject* EventSystem::Execute(GameObject* start, PointerEventData& data, void (I::*method)(PointerEventData&)) {
    GameObject* target = FindHandler<I>(start);
    if (!target) return nullptr;
    Handle<GameObject> alive(target);
    // Copy the list: a handler may add or remove components.
    std::vector<Handle<Component>> receivers;
    for (auto& c : target->AllComponents())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
    for (auto& h : receivers) {
        Component* c = h.Get();
        if (!c || !alive) continue;
        I* handler = dynamic_cast<I*>(c);
        Invoke("[EventSystem] pointer handler", [&] { (handler->*method)(data); });
    }
    return alive.Get();
}

}  // namespace engine
