#include "engine/core/Input.h"

namespace engine {

bool Input::GetKeyDown(const std::string& key) {
    const bool back = key == "escape" || key == "back";
    for (auto& e : keyEvents) {
        if (!e.down) continue;
        if (e.key == key) return true;
        if (back && (e.key == "escape" || e.key == "back")) return true;
    }
    return false;
}

void Input::ClearFrame() {
    pointerEvents.clear();
    keyEvents.clear();
    textInput.clear();
}

}  // namespace engine
