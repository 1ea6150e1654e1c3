/*
 * Answers key queries by scanning the events queued for the frame, which stay visible until
 * ClearFrame empties them.
 */
#include "engine/core/Input.h"

#include <array>

namespace engine {

bool Input::IsKeyName(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kNamed = {
        "escape", "back", "return", "space", "tab", "backspace", "left",
        "right", "up", "down", "f1", "backquote"};
    // One-character names are settled here, so "A" is refused.
    if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    for (std::string_view n : kNamed)
        if (n == name) return true;
    return false;
}

bool Input::GetKeyDown(const std::string& key) {
    // Either name matches the other: asking for "back" is true when "escape" went down.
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
