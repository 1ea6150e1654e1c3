#pragma once
// A window of mode buttons that only log which one was pressed; nothing in
// the game opens it yet.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class WExtras : public engine::ComponentOf<WExtras>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WExtras";
    engine::Handle<engine::GameObject> content;  // its first four children are the mode buttons
    void Start() override;
    void OnButtonClicked(const std::string& name);
    void OnButtonClick(const std::string&) override {}
};
