// The touch blocker's switch and the objects released from it.
#include <algorithm>

#include "flow/scene/TouchBlocker.h"
#include "flow/start/Core.h"
#include "flow/start/GameLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;

BlockInputSwitch::operator bool() const { return core->_blockInput; }

BlockInputSwitch& BlockInputSwitch::operator=(bool blocked) {
    core->ApplyBlockInput(blocked);
    return *this;
}

void Core::ApplyBlockInput(bool blocked) {
    _blockInput = blocked;
    GameObject* blocker = touchBlocker.Get();
    if (!blocker) return;
    // Sorting layers may have been named after start-up; the blocker stays
    // in front of the frontmost.
    if (auto* ordering = blocker->GetComponent<engine::SpriteRenderer>())
        ordering->sortingLayerName = engine::SortingLayers::All().back();
    blocker->SetActive(blocked);
}

void Core::SetLayerRecursively(GameObject* parent, int layer, bool includeChildren) {
    if (!parent) return;
    parent->layer = layer;
    if (!includeChildren) return;
    for (const auto& child : parent->Children()) SetLayerRecursively(child.get(), layer, true);
}

namespace {
void SetMainCameraMask(uint32_t mask) {
    if (engine::Camera* camera = engine::Camera::main()) camera->eventMask = mask;
}

template <class List>
bool Take(List& list, const GameObject* go) {
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& h) { return h.Get() == go; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

void Core::SetUnblockableObject(GameObject* go) {
    if (!go) return;
    engine::Handle<GameObject> target = go;
    // A release made while a tutorial step is being set up lands after that
    // step's own clean-up in the same frame.
    StartRoutine([](Core* self, engine::Handle<GameObject> handle) -> engine::Routine {
        co_await engine::NextFrame();
        if (GameObject* o = handle.Get()) self->ReleaseNow(o);
    }(this, target));
}

void Core::ReleaseNow(GameObject* go) {
    if (!go->rectTransform()) {
        const int before = go->layer;
        SetLayerRecursively(go, UnblockableLayer, true);
        (before == HiddenObjectContainerLayer ? unblockableObjectsHO : unblockableObjectsNormal).emplace_back(go);
        SetMainCameraMask(1u << go->layer);
        return;
    }
    // The engine's canvas would re-anchor a nested object to fill its parent,
    // so a release adds no canvas; the raycaster alone carries it past the
    // blocker. A canvas it had of its own is remembered and kept.
    if (go->GetComponent<engine::Canvas>()) unblockableObjectsHasCanvas.insert(go->GetHandleId());
    go->AddComponent<UnblockableRaycaster>();
    unblockableObjectsUI.emplace_back(go);
}

namespace {
void DropRaycaster(GameObject* go, std::unordered_set<engine::HandleId>& hadCanvas) {
    if (!go) return;
    if (auto* raycaster = go->GetComponent<UnblockableRaycaster>()) GameObject::Destroy(raycaster);
    hadCanvas.erase(go->GetHandleId());
}
}  // namespace

void Core::RemoveUnblockableObject(GameObject* go) {
    if (!go) return;
    if (Take(unblockableObjectsNormal, go)) {
        go->layer = engine::Layers::NameToLayer("Default");
    } else if (Take(unblockableObjectsHO, go)) {
        go->layer = HiddenObjectContainerLayer;
    } else if (Take(unblockableObjectsUI, go)) {
        DropRaycaster(go, unblockableObjectsHasCanvas);
    }
}

void Core::ClearUnblockableObjects() {
    for (const auto& h : unblockableObjectsNormal)
        if (GameObject* o = h.Get()) o->layer = engine::Layers::NameToLayer("Default");
    for (const auto& h : unblockableObjectsHO)
        if (GameObject* o = h.Get()) o->layer = HiddenObjectContainerLayer;
    for (const auto& h : unblockableObjectsUI) DropRaycaster(h.Get(), unblockableObjectsHasCanvas);
    unblockableObjectsNormal.clear();
    unblockableObjectsHO.clear();
    unblockableObjectsUI.clear();
    SetMainCameraMask(engine::Layers::Everything);
}
