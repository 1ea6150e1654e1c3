/*
 * Gives up to four children of content a listener each, paired by position with a fixed mode name,
 * and logs the mode that is pressed.
 */
#include "game/title/WExtras.h"

#include "engine/core/Log.h"

void WExtras::Start() {
    engine::GameObject* list = content.Get();
    if (!list) return;
    static constexpr const char* kModes[] = {"classic", "memory", "survival", "memory flash"};
    const auto& children = list->Children();
    engine::Handle<WExtras> self(this);
    // With two children just "classic" and "memory" are bound; a child without a button still uses
    // up its name.
    for (std::size_t i = 0; i < 4 && i < children.size(); ++i) {
        auto* button = children[i]->GetComponent<engine::Button>();
        if (!button) continue;
        // Points to a string literal, so the listener can keep it after Start returns.
        const char* mode = kModes[i];
        button->onClick.Subscribe([self, mode] {
            if (WExtras* window = self.Get()) window->OnButtonClicked(mode);
        });
    }
}

void WExtras::OnButtonClicked(const std::string& name) {
    if (name == "classic") engine::Log::Info("CLASSIC");
    else if (name == "memory") engine::Log::Info("MEMORY");
    else if (name == "survival") engine::Log::Info("SURVIVAL");
    else if (name == "memory flash") engine::Log::Info("MEMORY FLASH");
}
