#pragma once
// The window that tells where the room picture went. Closing it always ends
// observe mode and lets the picture's bytes go.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}  // namespace engine

struct ScreenshotData {
    std::string filaPath;
};

class WScreenshotSaved : public engine::ComponentOf<WScreenshotSaved>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WScreenshotSaved";

    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> pathText;
    std::string path;

    void Awake() override;
    void Start() override;
    void InitWithData(const ScreenshotData& data) { path = data.filaPath; }
    void OnButtonClick(const std::string& buttonName) override;
    void OnWindowClosed();
};

engine::GameObject* BuildWScreenshotSaved(engine::GameObject* parent);
