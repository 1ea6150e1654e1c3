/*
 * Collects log messages while enabled and runs the console window from button names. OnEnable
 * subscribes and hides the window, OnDisable unsubscribes, and what arrives in between is appended
 * to messageList whether the window is open or not. Opening the window rebuilds menuPages from the
 * container's children, and currentPageIndex then decides which of them is active.
 */
#include "game/devtools/ConsoleMenu.h"

#ifdef DWELLORY_DEVELOPMENT

#include "flow/start/StartJournal.h"
#include "engine/core/Engine.h"
#include "engine/services/Application.h"

void ConsoleMenu::Awake() {
    StartJournal::Record(kTypeName);
    messageList.clear();
}

void ConsoleMenu::OnEnable() {
    // The callback captures this, so OnDisable has to end the subscription before the component
    // goes away.
    subscription.Subscribe([this](const std::string& condition, const std::string& stackTrace, DebugLogType type) {
        AddLogMessage(condition, stackTrace, type);
    });
    if (consolePanel) consolePanel->SetActive(false);
}

void ConsoleMenu::OnDisable() { subscription.Unsubscribe(); }

void ConsoleMenu::AddLogMessage(const std::string& logString, const std::string& stackTrace, DebugLogType type) {
    messageList.push_back({logString, type, stackTrace});
}

// Walks the list backwards, so the newest message comes first in the copied text.
void ConsoleMenu::CopyLogMessage() {
    std::string text;
    for (auto it = messageList.rbegin(); it != messageList.rend(); ++it) text += it->message + "\n" + it->stackTrace + "\n\n";
    if (setClipboard) setClipboard(text);
    else engine::Application::Current().SetClipboard(text);
}

void ConsoleMenu::OnConsoleButtonClick() {
    if (consolePanel) consolePanel->SetActive(true);
    SetMenuPages();
}

// Starts again at page 0 on each opening, so a stale index cannot point past a changed set of
// pages.
void ConsoleMenu::SetMenuPages() {
    menuPages.clear();
    if (engine::GameObject* container = pageContainer.Get())
        for (const auto& child : container->Children()) menuPages.emplace_back(child.get());
    currentPageIndex = 0;
    UpdateCurrentPage();
}

void ConsoleMenu::UpdateCurrentPage() {
    for (int i = 0; i < static_cast<int>(menuPages.size()); ++i)
        if (auto* page = menuPages[i].Get()) page->SetActive(i == currentPageIndex);
}

void ConsoleMenu::OnConsoleExit() {
    if (consolePanel) consolePanel->SetActive(false);
}

void ConsoleMenu::OnPageButtonClick(int pageIncrement) {
    const int count = static_cast<int>(menuPages.size());
    if (count == 0) return;
    // Stepping past either end wraps: with 4 pages, -1 from page 0 gives 3, and +1 from page 3
    // gives 0.
    currentPageIndex += pageIncrement;
    if (currentPageIndex < 0) currentPageIndex = count - 1;
    else if (currentPageIndex >= count) currentPageIndex = 0;
    UpdateCurrentPage();
}

void ConsoleMenu::OnButtonClick(const std::string& btnName) {
    if (btnName == "console") OnConsoleButtonClick();
    else if (btnName == "console_exit") OnConsoleExit();
    else if (btnName == "page_prev") OnPageButtonClick(-1);
    else if (btnName == "page_next") OnPageButtonClick(1);
    else if (btnName == "copy_log") CopyLogMessage();
}

#endif
