/*
 * Keeps a list of item objects that starts with the scene's first item and grows by cloning it,
 * while a routine started in Awake calls UpdateDisplay at a fixed interval.
 */
#include "economy/AmuletsDisplayManager.h"

#include "engine/core/Transform.h"

void AmuletsDisplayManager::Awake() {
    amuletItemGOs = {amuletFirstItem};
    StartRoutine(RefreshEverySecond());
}

engine::Routine AmuletsDisplayManager::RefreshEverySecond() {
    for (;;) {
        // The wait comes first, so the first refresh is one interval after Awake.
        co_await engine::WaitForSeconds(UpdateInterval);
        UpdateDisplay();
    }
}

engine::GameObject* AmuletsDisplayManager::GetAmuletItemGO(int idx) {
    if (idx >= 0 && idx < int(amuletItemGOs.size()))
        if (engine::GameObject* item = amuletItemGOs[size_t(idx)].Get()) return item;
    engine::GameObject* first = amuletFirstItem.Get();
    if (!first) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*first, gameObject());
    amuletItemGOs.push_back(copy);
    return copy;
}

engine::Vector3 AmuletsDisplayManager::GetAmuletDisplayPosition(AmuletID) const { return transform()->position(); }
