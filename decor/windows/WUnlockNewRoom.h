#pragma once
// Tells the player a room's conditions are met: it can now be bought from the
// rooms window. Opened by the house's pop-up sequence, one window per room;
// closing it lets the sequence go on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct NewRoomData {
    int roomID = 0;
};

class WUnlockNewRoom : public engine::ComponentOf<WUnlockNewRoom>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WUnlockNewRoom";

    engine::Handle<engine::Image> previewImg;
    engine::Handle<engine::Text> titleText;
    int roomID = 0;

    void Awake() override;
    // The room's name comes from the room's own text key rather than its
    // enumeration name, so every language reads it in its own words.
    void InitWithData(const NewRoomData& data);
    void OnButtonClick(const std::string& buttonName) override;
    void OnWindowClosed();
};

engine::GameObject* BuildWUnlockNewRoom(engine::GameObject* parent);
