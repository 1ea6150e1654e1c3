/*
 * Passes each message to stderr, to the immediate listeners and to a queue for the main-thread
 * ones. Write does this on the calling thread, and DrainMainThread later delivers the queue in
 * arrival order. Both work on one shared state behind a mutex, but copy the listeners under the
 * lock and call them after releasing it, so a slow listener doesn't hold up other threads that
 * log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    std::map<int, Log::Listener> mainThreadListeners;
    std::vector<LogMessage> pending;
    // Shared by both listener maps, so a token names one listener and RemoveListener can erase it
    // from both without knowing its kind.
    int nextToken = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view text) {
    LogMessage message{type, std::string(text)};
    std::map<int, Listener> listeners;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(type), message.text.c_str());
        listeners = s.listeners;
        // Queued only while a main-thread listener is registered, so the queue doesn't grow when
        // nobody is there to read it.
        if (!s.mainThreadListeners.empty()) s.pending.push_back(message);
    }
    for (auto& [token, listener] : listeners) {
        try {
            listener(message);
        } catch (...) {
            // A failing listener must not take the logging thread down.
        }
    }
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }

void Log::Exception(std::string_view where, const std::exception& e) { Exception(where, e.what()); }

void Log::Exception(std::string_view where, std::string_view what) {
    // Gives, for example, "[Tween] onComplete threw: bad index".
    std::string text(where);
    text += " threw: ";
    text += what;
    Write(LogType::Exception, text);
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.listeners[token] = std::move(listener);
    return token;
}

int Log::AddMainThreadListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.mainThreadListeners[token] = std::move(listener);
    return token;
}

void Log::RemoveListener(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(token);
    s.mainThreadListeners.erase(token);
}

void Log::DrainMainThread() {
    std::vector<LogMessage> pending;
    std::map<int, Listener> listeners;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Taking the whole queue at once leaves messages logged by the listeners below for the
        // next drain, so this loop ends.
        pending.swap(s.pending);
        listeners = s.mainThreadListeners;
    }
    for (auto& message : pending)
        for (auto& [token, listener] : listeners) {
            // Caught per call, so one failing listener doesn't cost the others this message or the
            // ones after it.
            try {
                listener(message);
            } catch (...) {
            }
        }
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

LogCapture::LogCapture() {
    // The callback holds this, so the destructor has to unregister it and the class can't be
    // copied.
    token = Log::AddListener([this](const LogMessage& m) { messages.push_back(m); });
}

LogCapture::~LogCapture() { Log::RemoveListener(token); }

std::vector<std::string> LogCapture::Texts(LogType type) const {
    std::vector<std::string> out;
    for (auto& m : messages)
        if (m.type == type) out.push_back(m.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts messages, not occurrences: a text that holds the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& m : messages)
        if (m.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
