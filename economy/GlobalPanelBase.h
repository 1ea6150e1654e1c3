#pragma once
// Base of the coin, gem, experience and storage counters. Seam: the counters
// (adding, animating, flying icons and their pool) are filled in by the
// economy work; start-up relies only on the kind being set when the component
// is created and on Init building the icon template.
#include <string>

#include "economy/GlobalPanelType.h"
#include "engine/core/Component.h"

class GlobalPanelBase : public engine::Component {
public:
    GlobalPanelType panelType = GlobalPanelType::Money;

    // Builds the counter's icon template from Core.iconsAtlas under
    // Core.templatesContainer; both must exist.
    void Init();

protected:
    // Notes the creation and sets the counter kind.
    void Created(const char* typeName, GlobalPanelType kind);
};

template <class T>
class GlobalPanelOf : public engine::ComponentOf<T, GlobalPanelBase> {
public:
    void Awake() override { this->Created(T::kTypeName, T::kPanelType); }
};
