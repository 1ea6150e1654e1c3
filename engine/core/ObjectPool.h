#pragma once
// A pool of copies of one template object, for things that appear and vanish
// many times a second (flying coins, sparkles). The copies live under a
// holder object named after the pool. Release hands a copy back (it is
// deactivated and kept for the next Get); when no copy is free the pool
// makes another one, so a burst costs one copy per object at most once.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class ObjectPool {
public:
    // Makes `initialCount` copies of `original` at once. `persistent` keeps
    // the holder (and every copy) across scene loads; with a parent the
    // holder is its child (a canvas, for UI copies) and shares its lifetime.
    ObjectPool(const GameObject& original, std::string poolName, int initialCount, bool persistent,
               GameObject* parent = nullptr);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A free copy at `position` (in the holder's space), turned by `angleZ`
    // degrees, active. Null only when the template or the holder is gone.
    GameObject* Get(Vector3 position, float angleZ);
    // Hands a copy back: it is deactivated and lent out again later.
    void Release(GameObject* object);

    GameObject* holder() const { return holderObject.Get(); }
    const std::string& name() const { return poolName; }
    int Size() const;
    int ActiveCount() const;

private:
    GameObject* Grow();

    Handle<GameObject> original;
    Handle<GameObject> holderObject;
    std::vector<Handle<GameObject>> copies;
    std::vector<Handle<GameObject>> freeCopies;
    std::string poolName;
};

}  // namespace engine
