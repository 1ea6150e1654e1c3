#pragma once
// One captured log message as the developer tools keep it. The kinds keep the
// numbering the console's filters and colours are written against.
#include <string>

#include "engine/core/Log.h"

enum class DebugLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct DebugMessage {
    std::string message;
    DebugLogType debugType = DebugLogType::Log;
    std::string stackTrace;
};

inline DebugLogType ToDebugLogType(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return DebugLogType::Error;
        case engine::LogType::Warning: return DebugLogType::Warning;
        case engine::LogType::Exception: return DebugLogType::Exception;
        case engine::LogType::Log: break;
    }
    return DebugLogType::Log;
}
