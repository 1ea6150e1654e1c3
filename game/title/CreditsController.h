#pragma once
// A credits panel that pops in and out; a press anywhere hides it.
#include "engine/core/Component.h"

class CreditsController : public engine::ComponentOf<CreditsController> {
public:
    static constexpr const char* kTypeName = "CreditsController";
    bool isShowing = false;

    void Show();
    void Hide();
    void Update() override;
};
