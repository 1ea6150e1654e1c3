#include "economy/GlobalPanelBase.h"

#include <stdexcept>

#include "flow/start/Core.h"
#include "flow/start/SeamJournal.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {
const char* IconName(GlobalPanelType kind) {
    switch (kind) {
        case GlobalPanelType::Money: return "coin";
        case GlobalPanelType::Gem: return "gem";
        case GlobalPanelType::Experience: return "experience";
        case GlobalPanelType::Storage: return "CUSTOM";
    }
    return "CUSTOM";
}
}  // namespace

void GlobalPanelBase::Created(const char* typeName, GlobalPanelType kind) {
    panelType = kind;
    SeamJournal::Record(typeName);
}

void GlobalPanelBase::Init() {
    SeamJournal::Record("GlobalPanelBase.Init");
    Core* core = Singleton<Core>::Instance();
    engine::Transform* container = core ? core->templatesContainer.Get() : nullptr;
    if (!container) throw std::logic_error("[GlobalPanelBase] Init needs Core.templatesContainer");
    engine::GameObject* icon = engine::GameObject::Create(IconName(panelType), container->gameObject());
    auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
    const std::string iconName = IconName(panelType);
    if (iconName != "CUSTOM") renderer->sprite = core->iconsAtlas.at(iconName);
    renderer->sortingLayerName = "Overlay Canvas";
    renderer->sortingOrder = 100;
    icon->transform()->localScale = {0.5f, 0.5f, 0};
    icon->SetActive(false);
}
