/*
 * Turns each engine log message into a line of rich text and appends it to the on-screen log.
 * While the component is enabled, the subscription calls OnLog, which picks a formatter by kind;
 * the formatter hands its text to Mirror, and Mirror looks up the panel and writes to it in a
 * development build.
 */
#include "flow/devtools/GlobalLogHandler.h"

#include "flow/start/Core.h"
#include "flow/start/ManagerRegistry.h"
#include "flow/start/StartJournal.h"
#include "engine/core/GameObject.h"

void GlobalLogHandler::Awake() { StartJournal::Record(kTypeName); }

void GlobalLogHandler::OnEnable() {
    // The callback holds a bare this, so it must be gone before the component is; OnDisable
    // removes it, or at the latest the subscription's destructor.
    subscription.Subscribe([this](const std::string& condition, const std::string& stackTrace, DebugLogType type) {
        OnLog(condition, stackTrace, type);
    });
}

void GlobalLogHandler::OnDisable() { subscription.Unsubscribe(); }

void GlobalLogHandler::OnLog(const std::string& condition, const std::string& stackTrace, DebugLogType type) {
    switch (type) {
        case DebugLogType::Error: LogError(condition, stackTrace); break;
        case DebugLogType::Assert: LogAssertion(condition, stackTrace); break;
        case DebugLogType::Warning: LogWarning(condition, stackTrace); break;
        case DebugLogType::Log: LogMessage(condition, stackTrace); break;
        case DebugLogType::Exception: LogException(condition, stackTrace); break;
    }
}

void GlobalLogHandler::LogError(const std::string& condition, const std::string& stackTrace) {
    // The subscription passes an empty stack trace, so "disk full" shows as "ERROR!: disk full"
    // above a bare "Stack Trace: " line.
    Mirror("<color=red>ERROR!: " + condition + "\nStack Trace: " + stackTrace + "</color>", true);
}

void GlobalLogHandler::LogException(const std::string& condition, const std::string& stackTrace) {
    Mirror("<color=red>EXCEPTION!: " + condition + "\nStack Trace: " + stackTrace + "</color>", true);
}

void GlobalLogHandler::LogAssertion(const std::string& condition, const std::string& stackTrace) {
    Mirror("ASSERTION: " + condition + "\nStack Trace: " + stackTrace, false);
}

void GlobalLogHandler::LogWarning(const std::string& condition, const std::string&) {
    Mirror("<color=yellow>WARNING: " + condition + "</color>", false);
}

void GlobalLogHandler::LogMessage(const std::string& condition, const std::string&) {
    Mirror("LOG: " + condition, false);
}

LogOverlay* GlobalLogHandler::Panel() const {
    // A set panelSource has the last word: if it returns null, the registry is not tried.
    if (panelSource) return panelSource();
    Core* core = gameObject() ? gameObject()->GetComponent<Core>() : nullptr;
    const auto& overlay = ManagerRegistry::Instance().logOverlay;
    return core && overlay ? overlay(*core) : nullptr;
}

void GlobalLogHandler::Mirror(const std::string& entry, bool slideLogIn) {
#ifdef DWELLORY_DEVELOPMENT
    // Looked up for each message, so the panel may come and go; messages without one are dropped,
    // not queued.
    LogOverlay* panel = Panel();
    if (!panel) return;
    if (slideLogIn) panel->ShowOverlayDebugText();
    panel->AppendOverlayDebugText(entry);
#else
    (void)entry;
    (void)slideLogIn;
#endif
}
