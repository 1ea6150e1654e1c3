#pragma once
// What the confirmation window ("AllScene/WConfirmation") is opened with.
// The chosen action runs once the window has finished closing.
#include <functional>
#include <string>
#include <utility>

struct WConfirmationData {
    std::string title;
    std::string description;
    std::function<void()> confirmAction;
    std::function<void()> declineAction;
    std::string confirmText;
    std::string declineText;

    WConfirmationData() = default;
    WConfirmationData(std::string title, std::string description, std::string confirmText, std::string declineText,
                      std::function<void()> confirmAction, std::function<void()> declineAction)
        : title(std::move(title)),
          description(std::move(description)),
          confirmAction(std::move(confirmAction)),
          declineAction(std::move(declineAction)),
          confirmText(std::move(confirmText)),
          declineText(std::move(declineText)) {}
};
