#pragma once
// The engine log. Every message begins with the class name in brackets
// ("[SaveManager] ..."); the log itself adds nothing to the text.
//
// Any thread may log. Listeners registered with AddListener are called on the
// logging thread (like a platform log callback); listeners registered with
// AddMainThreadListener see the same messages when the main thread calls
// DrainMainThread() once a frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An exception caught by the engine while running game code; `where`
    // names the callback ("[Tween] onComplete", "[Routine] Fade").
    static void Exception(std::string_view where, const std::exception& e);
    static void Exception(std::string_view where, std::string_view what);

    static void Write(LogType type, std::string_view text);

    static int AddListener(Listener listener);
    static int AddMainThreadListener(Listener listener);
    static void RemoveListener(int token);
    static void DrainMainThread();

    // Whether messages also go to stderr (on by default; tests may mute).
    static void SetEcho(bool echo);
};

// Records every message logged while it lives; used by tests to assert on the
// exact messages the game writes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages; }
    std::vector<std::string> Texts(LogType type) const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { messages.clear(); }

private:
    int token = 0;
    std::vector<LogMessage> messages;
};

}  // namespace engine
