/*
 * Keeps one process-wide map from command name to handler; a pointer returned by a lookup stays
 * valid until that name is unregistered, and null means no handler.
 */
#include "engine/automation/GameCommands.h"

#include <map>

namespace engine::GameCommands {

namespace {
std::map<std::string, Handler>& Table() {
    static std::map<std::string, Handler> table;
    return table;
}
}  // namespace

void Register(const std::string& name, Handler handler) { Table()[name] = std::move(handler); }

void Unregister(const std::string& name) { Table().erase(name); }

const Handler* Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine::GameCommands
