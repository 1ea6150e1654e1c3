/*
 * Lends out copies of a template object by switching them on and off instead of creating and
 * destroying them. Grow makes an inactive copy under the holder and lists it as free; Get takes
 * from the end of the free list and Release puts copies back there. The pool keeps handles, so a
 * copy, template or holder destroyed elsewhere reads as null.
 */
#include "engine/core/ObjectPool.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

ObjectPool::ObjectPool(const GameObject& template_, std::string name, int initialCount, bool persistent,
                       GameObject* parent)
    : original(&template_), poolName(std::move(name)) {
    GameObject* holder = GameObject::Create(poolName, parent, template_.rectTransform() != nullptr);
    holderObject = holder;
    if (persistent && !parent) GameObject::DontDestroyOnLoad(holder);
    for (int i = 0; i < initialCount; ++i) Grow();
}

ObjectPool::~ObjectPool() {
    if (!Engine::isQuitting) {
        // The holder owns its children, so the copies still under it go too, lent ones included.
        if (GameObject* holder = holderObject.Get()) GameObject::Destroy(holder);
    }
}

GameObject* ObjectPool::Grow() {
    const GameObject* source = original.Get();
    GameObject* holder = holderObject.Get();
    if (!source || !holder) return nullptr;
    GameObject* copy = GameObject::Instantiate(*source, holder);
    copy->name = source->name;
    // Get passes over active candidates, so a copy must be inactive to be lent.
    copy->SetActive(false);
    copies.emplace_back(copy);
    freeCopies.emplace_back(copy);
    return copy;
}

GameObject* ObjectPool::Get(Vector3 position, float angleZ) {
    GameObject* free = nullptr;
    while (!free && !freeCopies.empty()) {
        GameObject* candidate = freeCopies.back().Get();
        freeCopies.pop_back();
        // A copy someone destroyed or took back into use is skipped.
        if (candidate && !candidate->activeSelf()) free = candidate;
    }
    if (!free && Grow()) {
        free = freeCopies.back().Get();
        freeCopies.pop_back();
    }
    if (!free) return nullptr;
    if (RectTransform* rect = free->rectTransform()) {
        rect->anchoredPosition = position.XY();
        rect->UpdateLocalPosition();
    } else {
        free->transform()->localPosition = position;
    }
    free->transform()->localRotation = angleZ;
    // Activated last, so anything that runs on activation finds the copy already placed and
    // turned.
    free->SetActive(true);
    return free;
}

void ObjectPool::Release(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    // A copy released twice is listed twice, but once Get has lent it, the other entry is skipped
    // while the copy is active.
    freeCopies.emplace_back(object);
}

int ObjectPool::Size() const {
    int n = 0;
    // Handles of destroyed copies stay in the list and add nothing.
    for (const Handle<GameObject>& h : copies) n += h ? 1 : 0;
    return n;
}

int ObjectPool::ActiveCount() const {
    int n = 0;
    for (const Handle<GameObject>& h : copies)
        if (GameObject* copy = h.Get(); copy && copy->activeSelf()) ++n;
    return n;
}

}  // namespace engine
