#pragma once
// A string event channel with subscription tokens, for game events such as
// the tutorial's "scene_loaded". Handlers may subscribe, unsubscribe or clear
// the channel from inside a handler; an exception in one handler is logged
// and the others still run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Invoke.h"

namespace engine {

template <class... Args>
class EventChannel {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    explicit EventChannel(std::string name = "Event") : channelName(std::move(name)) {}

    Token Subscribe(Handler handler) {
        Token token = nextToken++;
        handlers.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(Token token) {
        for (auto& h : handlers)
            if (h.first == token) h.second = nullptr;
    }
    void Raise(Args... args) {
        ++depth;
        // Handlers added during the raise wait for the next one. The list never
        // shrinks while a raise runs (removal waits for the outermost end).
        const std::size_t count = handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto handler = handlers[i].second;  // a copy: the handler may unsubscribe itself
            if (handler) Invoke("[" + channelName + "] handler", [&] { handler(args...); });
        }
        if (--depth == 0) std::erase_if(handlers, [](auto& h) { return !h.second; });
    }
    void Clear() {
        // While raising, the list is only marked empty: the raise still walks
        // it and removes the entries when the outermost raise ends.
        if (depth > 0) {
            for (auto& h : handlers) h.second = nullptr;
        } else {
            handlers.clear();
        }
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& h : handlers) n += h.second ? 1 : 0;
        return n;
    }

private:
    std::string channelName;
    std::vector<std::pair<Token, Handler>> handlers;
    Token nextToken = 1;
    int depth = 0;
};

}  // namespace engine
