#pragma once
// The decor scene, the game's home: builds the current room when the scene
// starts, switches between the normal view, shopping (category bar and
// variant panel) and observe mode (every panel out of sight), dispatches
// the scene's buttons and the tutorial's dialogue actions, and shows the
// pop-ups due when the player comes home. Found through the tag
// "GameController".
#include <functional>
#include <string>
#include <vector>

#include "decor/room/DecorLayout.h"
#include "decor/room/DecorSpriteMap.h"
#include "decor/shop/DecorWallet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine
class DecorItemsController;
class DecorManager;
struct SnapshotTexture;
class DecorShopManager;
class PanelController;

class DecorSceneController : public engine::ComponentOf<DecorSceneController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "DecorSceneController";

    // The title sets it, so the house opens with its main menu.
    static inline bool showMainMenu = false;
    static inline bool alreadyCheckedNewVersion = false;

    DecorLayout decorItemPos;
    DecorSpriteMap decorSceneAtlas;
    DecorWallet wallet = DecorWallet::FromCoins();

    engine::Handle<engine::GameObject> outsideView;
    engine::Handle<engine::SpriteRenderer> background;
    engine::Handle<engine::GameObject> topPanel, playPanel, decorPanel, backPanel, shopPanel, mapPanel, decorShopPanel;
    engine::Handle<engine::GameObject> achievementButton, observeInfo, decorNotif, overlayMenu;
    engine::Handle<engine::Text> coinsText;
    engine::Handle<DecorShopManager> decorShopManager;
    engine::Handle<DecorItemsController> decorItemsController;

    bool observing = false;
    bool isShopping = false;
    // How many times the start sequence ran (once per scene).
    int menuClosedRuns = 0;
    std::vector<int> pendingNewRooms;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnButtonClick(const std::string& buttonName) override { OnButtonClicked(buttonName); }
    // A click from a panel that is still sliding is ignored.
    void OnButtonClicked(const std::string& name, const PanelController* panelController = nullptr);
    void OnDialogueActionTriggered(const std::string& action);
    // The start sequence: buttons, tutorial, pop-ups. Runs once per scene,
    // after the main menu when it shows.
    void OnMenuClosed();
    // The house's panels out of sight (the first round's end brings the
    // player here with the tutorial's line first) and back in.
    void TweenOutUi();
    void TweenInUi();
    // Unlocks the rooms whose conditions are met and returns them in room order.
    static std::vector<int> CheckForNewRoomUnlocked();
    // The next pop-up of the start sequence: each newly unlocked room, then
    // the daily bonus. A window that closes calls it again.
    void ShowNextPopUp();
    bool EndObserving();
    void CloseShop();
    void OnDecorItemTouch();
    void checkCanBuyDecor();
    void RefreshCoins();
    // Once per run, on the first entry after the title: offers the update or
    // marks the update reward as due.
    void CheckForNewVersion();
    // A rectangle of the frame as pixels, for event pictures.
    void TakeEventSnapShot(float x, float y, float width, float height,
                           std::function<void(const SnapshotTexture*)> onComplete);
    // Saves a picture of the room to the gallery, then says where it went.
    void TakeScreenshot();

    DecorManager* Manager() const;

    // Slides a panel in or out (shows or hides anything else).
    void SetShown(const engine::Handle<engine::GameObject>& panel, bool shown);

private:
    int dialogueToken = 0;
    engine::RoutineId popUp = 0;
    engine::Routine CheckForPopUp();
    void RaiseDialogueEvent(const std::string& name);
};
