#pragma once
// A row of amulet item objects in a scene, grown on demand from the first
// item. The hint buttons of this build draw their own counts, so nothing
// asks it for items yet; the once-a-second refresh is where a live display
// would redraw.
#include <vector>

#include "economy/AmuletID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class AmuletsDisplayManager : public engine::ComponentOf<AmuletsDisplayManager> {
public:
    static constexpr const char* kTypeName = "AmuletsDisplayManager";
    static constexpr float UpdateInterval = 1.0f;

    engine::Handle<engine::GameObject> amuletFirstItem;  // also the template of new items
    std::vector<engine::Handle<engine::GameObject>> amuletItemGOs;

    void Awake() override;
    // The item at `idx`; past the end, one new copy of the first item is
    // added whatever `idx` is, so callers asking in order get a full row.
    engine::GameObject* GetAmuletItemGO(int idx);
    // Every amulet is shown at the manager's own place.
    engine::Vector3 GetAmuletDisplayPosition(AmuletID id) const;
    void UpdateDisplay() { ++updates; }

    int updates = 0;  // how often the refresh ran; read by tests

private:
    engine::Routine RefreshEverySecond();
};
