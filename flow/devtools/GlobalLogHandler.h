#pragma once
// The log mirror: copies every engine log message into the developer panel's
// on-screen log, coloured by kind, and slides that log in on an error or an
// exception. It is on the central object in every build; without a developer
// panel (always so in a release build) it writes nothing.
#include <functional>
#include <string>

#include "flow/devtools/LogOverlay.h"
#include "flow/devtools/LogSubscription.h"
#include "engine/core/Component.h"

class GlobalLogHandler : public engine::ComponentOf<GlobalLogHandler> {
public:
    static constexpr const char* kTypeName = "GlobalLogHandler";

    GlobalLogHandler() = default;
    GlobalLogHandler(const GlobalLogHandler&) = delete;

    // Where the mirror finds the panel; unset, the central object's
    // debugPanelController (the mirror sits on that object), as the game's
    // registry names it.
    std::function<LogOverlay*()> panelSource;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLog(const std::string& condition, const std::string& stackTrace, DebugLogType type);
    void LogError(const std::string& condition, const std::string& stackTrace);
    void LogAssertion(const std::string& condition, const std::string& stackTrace);
    void LogWarning(const std::string& condition, const std::string& stackTrace);
    void LogMessage(const std::string& condition, const std::string& stackTrace);
    void LogException(const std::string& condition, const std::string& stackTrace);

private:
    LogOverlay* Panel() const;
    void Mirror(const std::string& entry, bool slideLogIn);

    LogSubscription subscription;
};
