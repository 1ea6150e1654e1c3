#pragma once
// Takes the back key away from its window: while enabled the window does not
// close on the back key, and the key raises OnEscapePressed instead (while
// the window is on top and not animating).
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "ui/WindowController.h"

class WindowControllerEscapeInterceptor : public engine::ComponentOf<WindowControllerEscapeInterceptor> {
public:
    static constexpr const char* kTypeName = "WindowControllerEscapeInterceptor";

    engine::Handle<WindowController> windowController;
    bool savedState = true;
    engine::EventChannel<> OnEscapePressed{"WindowControllerEscapeInterceptor"};

    WindowControllerEscapeInterceptor() = default;
    WindowControllerEscapeInterceptor(const WindowControllerEscapeInterceptor&) = delete;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
