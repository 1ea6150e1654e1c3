#pragma once
// The console's information and log page: device and project facts, and the
// captured log filtered by kind.
#include <functional>
#include <string>

#include "engine/core/Component.h"

#ifdef DWELLORY_DEVELOPMENT

#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/DeviceInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class ConsoleContent : public engine::ComponentOf<ConsoleContent> {
public:
    static constexpr const char* kTypeName = "ConsoleContent";

    ConsoleContent() = default;
    ConsoleContent(const ConsoleContent&) = delete;

    engine::Handle<ConsoleMenu> menuComponent;
    engine::Handle<engine::Text> deviceInfoText;
    engine::Handle<engine::Text> projectInfoText;
    engine::Handle<engine::GameObject> logListContainer;
    engine::Handle<engine::GameObject> logTextPrefab;  // one line; inactive, with a Text
    engine::Color debugColor = engine::Color::White();
    engine::Color warningColor = engine::Color::White();
    engine::Color errorColor = engine::Color::White();
    engine::Handle<engine::Toggle> debugToggle, warningToggle, errorToggle;
    // Unset: what this machine reports.
    std::function<DeviceInfo()> deviceInfoSource;

    void OnEnable() override;
    void Start() override;

    void SetDeviceInfo();
    void SetProjectInfo();
    void SetLogInfo();
    void UpdateDebugVisibility() { SetLogInfo(); }
};

#endif
