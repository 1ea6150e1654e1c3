#pragma once
// What the platform (or an automation script) reports this frame, in
// design-frame pixels (1024 x 600, origin top-left). The SDL backend fills it
// from mouse, touch and keyboard; the UI event system reads it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up, Wheel };
    Type type = Type::Down;
    int pointerId = 0;  // -1 the mouse, 0.. fingers
    Vector2 position;
    float wheel = 0;
};

struct KeyEvent {
    std::string key;  // one of the names IsKeyName accepts
    bool down = true;
};

class Input {
public:
    // This frame's events, in arrival order.
    static inline std::vector<PointerEvent> pointerEvents;
    static inline std::vector<KeyEvent> keyEvents;
    static inline std::string textInput;

    static void PushPointer(PointerEvent e) { pointerEvents.push_back(e); }
    static void PushKey(std::string key, bool down = true) { keyEvents.push_back({std::move(key), down}); }
    static void PushText(const std::string& text) { textInput += text; }

    // True on the frame the key went down. "escape" and "back" are one key.
    static bool GetKeyDown(const std::string& key);
    static bool GetBackKeyDown() { return GetKeyDown("escape"); }

    static void ClearFrame();

    // The key names platforms report: "a".."z", "0".."9", "escape", "back",
    // "return", "space", "tab", "backspace", "left", "right", "up", "down",
    // "f1", "backquote".
    static bool IsKeyName(std::string_view name);
};

}  // namespace engine
