#pragma once
// What the information window ("AllScene/WInfo") is opened with.
#include <functional>
#include <string>

struct WInfoData {
    std::string title;          // empty hides the title
    std::string message;        // empty keeps the template's text
    std::string posButtonText;  // empty: the translation of "ok"
    std::function<void()> posAction;  // none: close the window
    std::function<void()> negAction;  // none: close the window
    bool negButtonActive = true;
    bool isLoading = false;  // spinner on, not closable for 30 s
    bool closeableByPressingBack = true;
};
