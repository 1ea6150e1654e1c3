#pragma once
// Where the log mirror writes: the developer panel's on-screen log. The panel
// lives with the developer tools above start-up, so the mirror knows it only
// through this face. A release build's bare panel keeps the empty defaults.
#include <string>

class LogOverlay {
public:
    // Slides the log in (on errors and exceptions).
    virtual void ShowOverlayDebugText() {}
    virtual void AppendOverlayDebugText(const std::string&) {}

protected:
    ~LogOverlay() = default;
};
