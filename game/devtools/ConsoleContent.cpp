/*
 * Fills the developer console's page with device details, project details and the log. Enabling
 * the page refreshes all three parts; Start switches the filters on and subscribes to them. The
 * log list is not patched but rebuilt from the menu's messages, with one line for each message
 * whose filter is on.
 */
#include "game/devtools/ConsoleContent.h"

#ifdef DWELLORY_DEVELOPMENT

#include <vector>

#include "engine/services/Application.h"

void ConsoleContent::OnEnable() {
    SetDeviceInfo();
    SetProjectInfo();
    SetLogInfo();
}

void ConsoleContent::Start() {
    // The callbacks hold a handle instead of this, so a toggle that changes after the page is
    // destroyed finds null and does nothing.
    engine::Handle<ConsoleContent> self(this);
    for (engine::Toggle* toggle : {debugToggle.Get(), warningToggle.Get(), errorToggle.Get()}) {
        if (!toggle) continue;
        // Set before the subscription below, so switching the filter on does not call back into
        // this page.
        toggle->SetIsOn(true, false);
        toggle->onValueChanged.Subscribe([self](bool) {
            if (auto* page = self.Get()) page->UpdateDebugVisibility();
        });
    }
    // The page was first filled before its filters were on.
    SetLogInfo();
}

void ConsoleContent::SetDeviceInfo() {
    // A filled deviceInfoSource takes the place of the real device's details.
    if (deviceInfoText) deviceInfoText->SetText(FormatDeviceInfo(deviceInfoSource ? deviceInfoSource() : CurrentDeviceInfo()));
}

void ConsoleContent::SetProjectInfo() {
    const engine::IApplication& app = engine::Application::Current();
    if (projectInfoText) projectInfoText->SetText(FormatProjectInfo(app.CompanyName(), app.ProductName(), app.Version()));
}

void ConsoleContent::SetLogInfo() {
    engine::GameObject* container = logListContainer.Get();
    if (!container) return;
    // Old lines leave the list at once (hidden) and are freed at frame end.
    std::vector<engine::GameObject*> old;
    // The children are copied out first, so the loop below does not walk the container's own list
    // while lines are being destroyed.
    for (const auto& line : container->Children()) old.push_back(line.get());
    for (engine::GameObject* line : old) {
        line->SetActive(false);
        engine::GameObject::Destroy(line);
    }
    const ConsoleMenu* menu = menuComponent.Get();
    const engine::GameObject* prefab = logTextPrefab.Get();
    // Checked after the clearing: without a menu or a line prefab the list ends up empty rather
    // than stale.
    if (!menu || !prefab) return;
    // A missing toggle counts as off, so its kind of message is left out.
    auto on = [](const engine::Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); };
    for (const DebugMessage& message : menu->GetLogList()) {
        engine::Color color;
        switch (message.debugType) {
            case DebugLogType::Log:
            case DebugLogType::Assert:
                // Here continue moves on to the next message, not just out of the switch, so a
                // filtered message creates no object. Asserts share the debug filter and colour,
                // and exceptions share those of errors.
                if (!on(debugToggle)) continue;
                color = debugColor;
                break;
            case DebugLogType::Warning:
                if (!on(warningToggle)) continue;
                color = warningColor;
                break;
            case DebugLogType::Error:
            case DebugLogType::Exception:
                if (!on(errorToggle)) continue;
                color = errorColor;
                break;
        }
        engine::GameObject* line = engine::GameObject::Instantiate(*prefab, container);
        // Activated explicitly, so the prefab itself may be kept inactive.
        line->SetActive(true);
        if (auto* text = line->GetComponent<engine::Text>()) {
            text->SetText(message.message + "\n" + message.stackTrace);
            text->color = color;
        }
    }
}

#endif
