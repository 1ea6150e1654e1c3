#pragma once
// The developer console window (development builds only): pages of device
// and project information, every log message since start with filters and a
// copy action, and cheats. It captures the log itself, from start-up on.
//
// A release build keeps only the bare type; nothing creates it there.
#include <functional>
#include <string>
#include <vector>

#include "flow/devtools/DebugMessage.h"
#include "engine/core/Component.h"

#ifdef DWELLORY_DEVELOPMENT

#include "flow/devtools/LogSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class ConsoleMenu : public engine::ComponentOf<ConsoleMenu>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "ConsoleMenu";

    ConsoleMenu() = default;
    ConsoleMenu(const ConsoleMenu&) = delete;

    engine::Handle<engine::GameObject> consolePanel;
    engine::Handle<engine::GameObject> pageContainer;
    std::vector<engine::Handle<engine::GameObject>> menuPages;
    // Every message since start, in order of arrival; a developer reads the
    // whole run, so nothing is dropped.
    std::vector<DebugMessage> messageList;
    int currentPageIndex = 0;
    // Unset: the system copy buffer.
    std::function<void(const std::string&)> setClipboard;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddLogMessage(const std::string& logString, const std::string& stackTrace, DebugLogType type);
    const std::vector<DebugMessage>& GetLogList() const { return messageList; }
    void CopyLogMessage();
    void OnConsoleButtonClick();
    void SetMenuPages();
    void UpdateCurrentPage();
    void OnConsoleExit();
    void OnPageButtonClick(int pageIncrement);
    // "console", "console_exit", "page_prev", "page_next", "copy_log".
    void OnButtonClick(const std::string& btnName) override;

private:
    LogSubscription subscription;
};

#else

class ConsoleMenu : public engine::ComponentOf<ConsoleMenu> {
public:
    static constexpr const char* kTypeName = "ConsoleMenu";
};

#endif
