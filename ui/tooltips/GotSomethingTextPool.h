#pragma once
// The pool "Got Something Text Pool" of floating texts. Texts are made once
// and lent out; a text that is deactivated is free again. When every text is
// in use the pool grows by one, so a burst of rewards never loses a text.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class GotSomethingTextPool {
public:
    using Factory = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // Makes the pool object under `parent` and `count` inactive texts in it.
    GotSomethingTextPool(engine::GameObject* parent, int count, Factory factory);

    // A free text, placed at `position` (canvas units) and still inactive; the
    // caller activates it at once. Null only when the pool object is gone.
    engine::GameObject* Take(engine::Vector3 position);

    engine::GameObject* poolObject() const { return root.Get(); }
    int Size() const;
    int InUse() const;

private:
    engine::GameObject* Make();

    engine::Handle<engine::GameObject> root;
    Factory factory;
    std::vector<engine::Handle<engine::GameObject>> texts;
};
