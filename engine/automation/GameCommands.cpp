#include "engine/automation/GameCommands.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, GameCommand>& Table() {
    static std::map<std::string, GameCommand> table;
    return table;
}
}  // namespace

void GameCommands::Register(const std::string& name, GameCommand handler) { Table()[name] = std::move(handler); }

void GameCommands::Unregister(const std::string& name) { Table().erase(name); }

const GameCommand* GameCommands::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
