#include "decor/scene/DecorCommands.h"

#include <memory>

#include "engine/automation/GameCommands.h"
#include "platform/Reachability.h"

void RegisterDecorCommands() {
    engine::GameCommands::Register("connection", [](const std::vector<std::string>& args) {
        engine::GameCommandAction action;
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
            action.failure = "connection takes on or off";
            return action;
        }
        if (args[0] == "on") {
            Reachability::Set(nullptr);
        } else {
            auto offline = std::make_shared<FakeReachability>();
            offline->reachable = false;
            Reachability::Set(offline);
        }
        return action;
    });
}
