#pragma once
// The category bar of shopping mode: one button per category of the room,
// showing the newest tier, with badges; a tap opens the variant panel for
// that category and a close restores the room's real look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class DecorItemsController;
class DecorItemSelectionController;
class DecorSceneController;
struct DecorBarState;

class DecorShopManager : public engine::ComponentOf<DecorShopManager>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "DecorShopManager";

    engine::Handle<DecorSceneController> decorSceneController;
    engine::Handle<DecorItemsController> decorItemsController;
    engine::Handle<DecorItemSelectionController> decorateOptionsPanel;
    engine::Handle<engine::GameObject> decorItemsContainer;
    std::vector<engine::Handle<engine::GameObject>> decorateBtnGOs;
    std::vector<engine::Handle<engine::GameObject>> badges;
    int decorSelectionIndex = 0;
    bool isChoosingOption = false;
    int room = 0;

    // Makes the buttons of the room's categories.
    void Build(int roomIdx);
    void OnButtonClick(const std::string& buttonName) override;
    void ClickedDecorateButton(int index);
    void CloseOptionsPanel();
    void UpdateDecorateButtonSprites();
    void ShowBar(const DecorBarState& bar);
    void SetOptionsPanelShown(bool shown);
};

// "living_room" and so on: the rooms as text keys name them.
std::string DecorRoomKey(int room);
