/*
 * Registers two script commands by name. Each handler checks its arguments, does its work and
 * returns an action whose failure text stays unset on success and says what went wrong otherwise.
 */
#include "decor/scene/DecorCommands.h"

#include <memory>

#include "engine/automation/GameCommands.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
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
            // The fake stays in force until `connection on` sets null in its place.
            auto offline = std::make_shared<FakeReachability>();
            offline->reachable = false;
            Reachability::Set(offline);
        }
        return action;
    });
    // `decor-look PART SPRITE`: the room's part shows that drawing ("none":
    // the part is hidden or shows nothing).
    engine::GameCommands::Register("decor-look", [](const std::vector<std::string>& args) {
        engine::GameCommandAction action;
        if (args.size() != 2) {
            action.failure = "decor-look takes a part and a drawing";
            return action;
        }
        engine::GameObject* items = engine::GameObject::Find("Decor Items", false);
        // Parts are looked up by object name below the items object, so a missing room and a
        // misspelt part give the same failure.
        engine::GameObject* part = items ? items->Find(args[0]) : nullptr;
        if (!part) {
            action.failure = "no room part " + args[0];
            return action;
        }
        const auto* renderer = part->GetComponent<engine::SpriteRenderer>();
        // An inactive part or parent, a missing renderer and a null sprite count alike as "none".
        const std::string shown =
            part->activeInHierarchy() && renderer && !renderer->sprite.IsNull() ? renderer->sprite.name : "none";
        if (shown != args[1]) action.failure = args[0] + " shows " + shown + ", not " + args[1];
        return action;
    });
}
