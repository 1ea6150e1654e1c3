#pragma once
// A subscription to the engine log that only ever delivers on the main thread.
// The engine may log on any thread; those messages wait in the engine's queue
// and arrive, in order, when the main thread drains it once a frame. The
// developer tools never touch their texts or lists from another thread.
#include <functional>

#include "flow/devtools/DebugMessage.h"

class LogSubscription {
public:
    using Handler = std::function<void(const std::string& condition, const std::string& stackTrace, DebugLogType type)>;

    LogSubscription() = default;
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription() { Unsubscribe(); }

    // Replaces an earlier subscription.
    void Subscribe(Handler handler);
    void Unsubscribe();
    bool IsSubscribed() const { return token != 0; }

private:
    int token = 0;
};
