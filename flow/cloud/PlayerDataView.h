#pragma once
// One side of the cloud-save chooser: what a save holds (coins, gems, room
// and its level, decor bought there, story level) and how old it is, or a
// spinner while it loads, or a message.
#include <functional>
#include <string>

#include "core/player/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PlayerDataView : public engine::ComponentOf<PlayerDataView> {
public:
    static constexpr const char* kTypeName = "PlayerDataView";
    enum State { Data = 0, Loading = 1, Message = 2 };

    engine::Handle<engine::Text> txtCaption;  // set by the template only
    engine::Handle<engine::Text> txtTimestamp;
    engine::Handle<engine::GameObject> Room;
    engine::Handle<engine::GameObject> Money;
    engine::Handle<engine::GameObject> Gem;
    engine::Handle<engine::GameObject> Decors;
    engine::Handle<engine::GameObject> GameLevel;
    engine::Handle<engine::Button> btnUse;
    engine::Handle<engine::GameObject> loadingSpinner;
    engine::Handle<engine::Text> txtMessage;

    // The record may come from a cloud store, so a room or list it does not
    // have reads as zero rather than out of range.
    void RenderData(const std::string& timestamp, const PlayerData& data, std::function<void()> useAction);
    void SetState(int state);
    void ShowMessage(const std::string& message);

    // The count shown under "Decors": variants bought in the current room.
    static int DecorCount(const PlayerData& data);
};
