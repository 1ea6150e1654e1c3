#include "flow/devtools/LogSubscription.h"

void LogSubscription::Subscribe(Handler handler) {
    Unsubscribe();
    // The engine keeps no stack traces, so every message comes without one.
    token = engine::Log::AddMainThreadListener([handler = std::move(handler)](const engine::LogMessage& message) {
        handler(message.text, std::string(), ToDebugLogType(message.type));
    });
}

void LogSubscription::Unsubscribe() {
    if (token == 0) return;
    engine::Log::RemoveListener(token);
    token = 0;
}
