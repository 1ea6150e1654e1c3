#pragma once
// Runs game code so that an exception in one callback is logged and the frame
// goes on. Every place where the engine calls into game code goes through it.
#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

template <class F>
bool Invoke(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(where, e);
    } catch (...) {
        Log::Exception(where, "unknown exception");
    }
    return false;
}

}  // namespace engine
