/*
 * Runs the house scene. Start loads the current room from the player's record, hands its layout
 * and sprites to the items controller and brings the panels in; after that, button clicks and
 * dialogue actions drive everything through OnButtonClicked and OnDialogueActionTriggered. Two
 * flags hold the mode: isShopping for the category bar and observing for the bare room. Observing
 * leaves isShopping alone, which is how EndObserving knows what to bring back. Tutorials come
 * before pop-ups, and pop-ups open one at a time.
 */
#include "decor/scene/DecorSceneController.h"

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "decor/DecorManager.h"
#include "decor/room/DecorItemsController.h"
#include "decor/scene/DecorPanel.h"
#include "decor/shop/DecorBar.h"
#include "decor/shop/DecorShopManager.h"
#include "economy/CoinsManager.h"
#include "economy/DialogueManager.h"
#include "economy/GemsManager.h"
#include "economy/counters/GlobalPanelController.h"
#include "economy/LevelingManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "flow/start/ManagerRegistry.h"
#include "decor/scene/DecorSpinWheel.h"
#include "flow/start/Settings.h"
#include "ui/WindowManager.h"
#include "ui/panels/PanelController.h"
#include "ui/dialogs/InfoDialogs.h"
#include "decor/Screenshot.h"
#include "decor/windows/WScreenshotSaved.h"
#include "decor/windows/WUnlockNewRoom.h"
#include "engine/localization/Localization.h"

namespace {

Core* TheCore() { return Singleton<Core>::Instance(); }

DialogueManager* Dialogue() {
    Core* core = TheCore();
    return core ? core->dialogueManager.Get() : nullptr;
}

// A missing dialogue manager counts as no dialogue, so waiting on this cannot hang for want of
// one.
bool DialogueShowing() {
    const DialogueManager* dialogue = Dialogue();
    return dialogue && dialogue->IsShowing();
}

void OpenWindow(std::string_view name) {
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow(name);
}

bool WindowOnTop() {
    WindowManager* windows = WindowManager::Instance();
    engine::GameObject* top = windows ? windows->currentActiveWindow() : nullptr;
    // A top object without a name is treated as no window at all.
    return top && !top->name.empty();
}

}  // namespace

// Null until the core and its catalogue exist, so callers have to test the result.
DecorManager* DecorSceneController::Manager() const {
    Core* core = TheCore();
    return core ? core->decorManager.get() : nullptr;
}

void DecorSceneController::Awake() {
    // The house can be the first scene loaded: start-up runs here then.
    if (Core* core = TheCore()) core->Init(nullptr);
    gameObject()->tag = "GameController";
}

void DecorSceneController::OnEnable() {
    Core* core = TheCore();
    if (DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr) {
        // The subscription may outlive this component, so it holds a handle and does nothing once
        // the scene is gone.
        engine::Handle<DecorSceneController> self(this);
        dialogueToken = dialogue->DialogueActionEvent.Subscribe([self](const std::string& action) {
            if (DecorSceneController* scene = self.Get()) scene->OnDialogueActionTriggered(action);
        });
    }
}

void DecorSceneController::OnDisable() {
    Core* core = TheCore();
    if (DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr)
        dialogue->DialogueActionEvent.Unsubscribe(dialogueToken);
}

// Prepares the room and then decides between main menu and tutorial. Without a record or a
// catalogue it stops before anything is loaded or slid in.
void DecorSceneController::Start() {
    PlayerData* record = SaveManager::playerData();
    DecorManager* manager = Manager();
    if (!record || !manager) {
        engine::Log::Error("[DecorSceneController] No player record or decor catalogue; the room stays empty");
        return;
    }
    // The repair comes before currentRoom is read, so the lines below work with the repaired
    // record.
    manager->RepairRecord(*record);
    const int room = record->currentRoom;
    SetShown(decorShopPanel, false);
    SetShown(backPanel, false);
    SetShown(outsideView, room == 0);
    if (engine::SpriteRenderer* bg = background.Get())
        bg->sprite = room == 0 ? engine::Sprite() : engine::Sprite("decor_bg_" + std::to_string(room));
    decorSceneAtlas = DecorSpriteMap::Load(room);
    // The layout is loaded with the room's total decor count, and together with the sprite map it
    // must be ready before the items are placed.
    decorItemPos = DecorLayout::Load(room, DecorManager::GetTotalDecorCount(room));
    if (DecorItemsController* items = decorItemsController.Get()) {
        // The items controller borrows pointers to this object's own members. They stay valid only
        // as long as this controller lives, and loading another room has to assign to the same
        // members.
        items->layout = &decorItemPos;
        items->sprites = &decorSceneAtlas;
        items->decorManager = manager;
        items->LoadDecorItemsPosition(room);
        // Drawing follows placing, since both the positions and the sprite map are used to show
        // the chosen variants.
        items->RenderDecorItemsWithData(manager->GetVariants());
    }
    if (DecorShopManager* shop = decorShopManager.Get()) shop->Build(room);
    SetShown(playPanel, true);
    SetShown(shopPanel, true);
    SetShown(topPanel, true);
    RefreshCoins();
    checkCanBuyDecor();
    SetShown(achievementButton, Settings::enableAchievements);
    // Back from the first round: the tutorial's next line brings the
    // panels in with its button.
    if (const DialogueManager* dialogue = Dialogue(); dialogue && dialogue->currentDialogueId == 0) TweenOutUi();
    // The main menu greets a player who comes home from the title; one who
    // arrives in the middle of a tutorial (the first round's end) goes on
    // with the tutorial instead of a menu over it.
    const bool menu = showMainMenu && !DialogueShowing();
    // Cleared only after `menu` has been worked out from it, so the request is used up once.
    showMainMenu = false;
    SetShown(overlayMenu, menu);
    if (menu) CheckForNewVersion();
    // With the main menu up the sequence waits for it to close; otherwise it
    // runs shortly after the house appears. Never both: a second run would
    // reopen an unclaimed daily bonus.
    if (!menu) {
        engine::Handle<DecorSceneController> self(this);
        // The delayed call is tied to this object and also goes through a handle, so leaving the
        // house within the half second does not reach a dead scene.
        engine::Tweens::DelayedCall(0.5f, [self] {
            if (DecorSceneController* scene = self.Get()) scene->OnMenuClosed();
        }).SetTarget(gameObject());
    }
}

void DecorSceneController::Update() {
    Core* core = TheCore();
    // Escape opens the settings only when input is free and no window is up, so it cannot stack a
    // second window on an open one.
    if (core && bool(core->blockInput)) return;
    if (engine::Input::GetKeyDown("escape") && !WindowOnTop()) OpenWindow("AllScene/WSettings");
}

void DecorSceneController::RaiseDialogueEvent(const std::string& name) {
    Core* core = TheCore();
    // The hook is optional: with none registered, the event is dropped quietly.
    if (core && ManagerRegistry::Instance().raiseDialogueEvent) ManagerRegistry::Instance().raiseDialogueEvent(*core, name);
}

// The one way to show or hide parts of the house. An object with a DecorPanel slides, any other is
// switched at once, and an empty handle is skipped, so callers need not check what the scene
// contains.
void DecorSceneController::SetShown(const engine::Handle<engine::GameObject>& panel, bool shown) {
    engine::GameObject* o = panel.Get();
    if (!o) return;
    if (DecorPanel* sliding = o->GetComponent<DecorPanel>()) sliding->Show(shown);
    else o->SetActive(shown);
}

void DecorSceneController::OnMenuClosed() {
    // The counter is read before it is raised: the first call sees 0 and goes on, the second sees
    // 1 and returns.
    if (menuClosedRuns++ > 0) return;
    DialogueManager* dialogue = Dialogue();
    // The tutorial gets its chance before the pop-up routine starts, because that routine begins
    // by waiting until no dialogue shows. The other way round, a window could open first.
    if (dialogue) dialogue->CheckForAvailableTutorial(false);
    // The first decor tutorial plays in shopping mode.
    if (dialogue && dialogue->currentDialogueId == static_cast<int>(DialogueID::Decor_Tutorial_1)) OnButtonClicked("decor");
    // Zero means no routine is waiting. An older one is stopped so that two cannot open windows
    // side by side.
    if (popUp) StopRoutine(popUp);
    popUp = StartRoutine(CheckForPopUp());
}

engine::Routine DecorSceneController::CheckForPopUp() {
    // Pop-ups wait for the tutorial: a window over a running line would
    // leave the player two things to answer.
    co_await engine::WaitUntil([] { return !DialogueShowing(); });
    // Collected after the wait, and this replaces the earlier list. The rooms are marked as
    // unlocked at this moment, not when their windows open.
    pendingNewRooms = CheckForNewRoomUnlocked();
    ShowNextPopUp();
}

// Also sends out the back button and the category bar, so it clears the screen in shopping mode
// too. isShopping itself is not changed.
void DecorSceneController::TweenOutUi() {
    for (const auto* panel : {&backPanel, &playPanel, &shopPanel, &topPanel, &decorPanel, &mapPanel, &decorShopPanel})
        SetShown(*panel, false);
}

// Leaves out the back button and the category bar, which belong to shopping mode.
void DecorSceneController::TweenInUi() {
    for (const auto* panel : {&topPanel, &playPanel, &shopPanel, &mapPanel, &decorPanel}) SetShown(*panel, true);
}

// Opens at most one window per call, with new rooms ahead of the daily bonus. With {2, 3} pending,
// the first call opens room 2 and leaves {3} for a later one.
void DecorSceneController::ShowNextPopUp() {
    if (WindowOnTop()) return;
    if (!pendingNewRooms.empty()) {
        const int room = pendingNewRooms.front();
        pendingNewRooms.erase(pendingNewRooms.begin());
        if (WindowManager* windows = WindowManager::Instance())
            windows->ShowWindow("Decor/WUnlockNewRoom", NewRoomData{room});
        return;
    }
    PlayerData* record = SaveManager::playerData();
    // A bonus that was shown but not claimed is offered again; only when both flags are set does
    // it stay away. Players below level 6 do not get it.
    if (record && record->currentLevelPlayed >= 6 && (!record->dailyBonusShowed || !record->dailyBonusClaimed)) {
        OpenWindow("AllScene/WDailyBonus");
        record->dailyBonusShowed = true;
    }
}

// Compares the saved flags with the current unlock rule and returns the rooms that are new. With
// flags {true, false, false} and the rule met for rooms 0 and 1, it returns {1} and leaves {true,
// true, false}, so asking again returns nothing.
std::vector<int> DecorSceneController::CheckForNewRoomUnlocked() {
    std::vector<int> unlocked;
    PlayerData* record = SaveManager::playerData();
    if (!record || !record->roomUnlocked) return unlocked;
    for (int room = 0; room < static_cast<int>(record->roomUnlocked->size()); ++room) {
        if ((*record->roomUnlocked)[static_cast<std::size_t>(room)] || !Utilities::IsRoomUnlocked(room)) continue;
        (*record->roomUnlocked)[static_cast<std::size_t>(room)] = true;
        unlocked.push_back(room);
    }
    // Saved only when a flag changed, so the same room is not announced again after a restart.
    if (!unlocked.empty()) SaveManager::SaveGame(true, false, false);
    return unlocked;
}

void DecorSceneController::OnButtonClicked(const std::string& name, const PanelController* panelController) {
    engine::SoundManager::Instance().PlaySound("button_click");
    // A click on a sliding panel makes its sound but does nothing more. Without a panel there is
    // no such check, which lets code in this class trigger a button by name.
    if (panelController && panelController->isTweening) return;
    RaiseDialogueEvent("button_clicked");
    DecorShopManager* shop = decorShopManager.Get();
    if (name == "close_shop") {
        CloseShop();
    } else if (name == "setting") {
        OpenWindow("AllScene/WSettings");
    } else if (name == "stamp") {
        OpenWindow("Decor/WStamp");
    } else if (name == "craft") {
        OpenWindow("Decor/WCraft");
    } else if (name == "observe") {
        observing = true;
        for (const auto* panel : {&decorShopPanel, &decorPanel, &mapPanel, &backPanel, &playPanel, &shopPanel, &topPanel})
            SetShown(*panel, false);
        // The variant panel is put out of sight here and not closed through CloseOptionsPanel,
        // because EndObserving shows it again while isChoosingOption is set.
        if (shop) shop->SetOptionsPanelShown(false);
        SetShown(observeInfo, true);
    } else if (name == "shop") {
        OpenWindow("Decor/WShop");
    } else if (name == "achievement") {
        OpenWindow("AllScene/WAchievement");
        RaiseDialogueEvent("achievement_button_clicked");
    } else if (name == "play") {
        RaiseDialogueEvent("click_play");
        // A pop-up still waiting for a dialogue to end must not open while the player is leaving
        // for the level.
        if (popUp) StopRoutine(popUp);
        popUp = 0;
        // The record is saved before the level takes over.
        SaveManager::SaveGame(true, false, false);
        LevelingManager::PlayNextLevel();
    } else if (name == "decor") {
        isShopping = true;
        // The category buttons are brought up to date before the bar slides in. The top panel is
        // not touched, so the coins stay in view while shopping.
        if (shop) shop->UpdateDecorateButtonSprites();
        SetShown(decorShopPanel, true);
        for (const auto* panel : {&mapPanel, &shopPanel, &playPanel, &decorPanel}) SetShown(*panel, false);
        SetShown(backPanel, true);
        // Raised last, when the bar and the back button have already been asked to come in.
        RaiseDialogueEvent("isshopping");
    } else if (name == "map") {
        OpenWindow("Decor/WDecorRooms");
    } else if (name == "spinwheel") {
        if (WindowManager* windows = WindowManager::Instance()) OpenDecorSpinWheel(*windows);
    } else if (name == "screenshot") {
        TakeScreenshot();
    } else if (name == "background") {
        OnDecorItemTouch();
    }
}

void DecorSceneController::CloseShop() {
    // Dialogue actions can ask for this at any time. Without the test, a call outside shopping
    // mode would slide in panels that a tutorial had sent out.
    if (!isShopping) return;
    isShopping = false;
    SetShown(backPanel, false);
    SetShown(decorShopPanel, false);
    if (DecorShopManager* shop = decorShopManager.Get()) shop->CloseOptionsPanel();
    for (const auto* panel : {&playPanel, &shopPanel, &mapPanel, &decorPanel}) SetShown(*panel, true);
}

// Brings back the panels of the mode that observing interrupted and tells whether there was
// anything to end. Outside observe mode it changes nothing, so it can be called on any tap.
bool DecorSceneController::EndObserving() {
    if (!observing) return false;
    SetShown(topPanel, true);
    if (isShopping) {
        SetShown(backPanel, true);
        SetShown(decorShopPanel, true);
        if (DecorShopManager* shop = decorShopManager.Get(); shop && shop->isChoosingOption) shop->SetOptionsPanelShown(true);
    } else {
        for (const auto* panel : {&playPanel, &shopPanel, &decorPanel, &mapPanel}) SetShown(*panel, true);
    }
    SetShown(observeInfo, false);
    observing = false;
    return true;
}

void DecorSceneController::OnDecorItemTouch() {
    // The variant panel is dealt with before EndObserving, which reads isChoosingOption to decide
    // whether that panel returns.
    if (DecorShopManager* shop = decorShopManager.Get(); shop && shop->isChoosingOption) {
        shop->CloseOptionsPanel();
        SetShown(decorShopPanel, true);
    }
    EndObserving();
}

// Carries out the named actions that dialogues send. An unknown name is ignored.
void DecorSceneController::OnDialogueActionTriggered(const std::string& action) {
    Core* core = TheCore();
    if (action == "unblock") {
        // The opening routine leaves input blocked while a dialogue runs;
        // the dialogue hands it back with this action.
        if (core) {
            core->ClearUnblockableObjects();
            core->blockInput = false;
        }
    } else if (action == "close_shop") {
        CloseShop();
    } else if (action == "close_all_window") {
        if (WindowManager* windows = WindowManager::Instance()) windows->CloseAllWindow();
        if (core) core->ClearUnblockableObjects();
    } else if (action == "close_option_panel") {
        if (DecorShopManager* shop = decorShopManager.Get()) shop->CloseOptionsPanel();
    } else if (action == "tween_in_ui") {
        TweenInUi();
        // Tells the dialogue that the panels were asked to come in; the slides themselves may
        // still be running.
        RaiseDialogueEvent("ui_tweened_in");
    } else if (action == "tween_play_button") {
        engine::Log::Info("[DecorSceneController] tween_play_button");
        // Brings in fewer panels than tween_in_ui: the map and decorate buttons stay as they are.
        for (const auto* panel : {&playPanel, &shopPanel, &topPanel}) SetShown(*panel, true);
    } else if (action == "close_window_and_open_craft") {
        // Closing comes first, or the craft window would be closed along with the others.
        if (WindowManager* windows = WindowManager::Instance()) windows->CloseAllWindow();
        OpenWindow("Decor/WCraft");
    } else if (action == "give_gems" || action == "give_money") {
        if (core && action == "give_gems" && core->gemsManager) core->gemsManager->Add(30, true, {0, 0});
        if (core && action == "give_money" && core->coinsManager) core->coinsManager->Add(100, true, {0, 0});
        if (core) core->ClearUnblockableObjects();
        // Both gifts take this path. The coin text and the badges are refreshed afterwards because
        // more coins can make more decor affordable.
        RefreshCoins();
        checkCanBuyDecor();
    } else if (action == "block_decor_category_selection_scroll") {
        // The bar stands in one centred row and never scrolls sideways, so
        // the first category stays where the tutorial's arrow points.
    } else if (action == "turn_on_light") {
        engine::SoundManager::Instance().PlaySound("light_switch");
        // Start gives room 0 an empty background sprite, and this action puts the lit picture in.
        if (engine::SpriteRenderer* bg = background.Get()) bg->sprite = engine::Sprite("decor_bg_0");
    }
}

// Works out the bar's state once and uses it for both the badge on the decorate button and the bar
// itself, so the two cannot disagree. Call it after anything that changes the coins.
void DecorSceneController::checkCanBuyDecor() {
    DecorManager* manager = Manager();
    const PlayerData* record = SaveManager::playerData();
    if (!manager || !record) return;
    const DecorBarState bar = ComputeDecorBar(*manager, record->currentRoom, wallet);
    SetShown(decorNotif, bar.anyShownBadge);
    if (DecorShopManager* shop = decorShopManager.Get()) shop->ShowBar(bar);
}

void DecorSceneController::RefreshCoins() {
    engine::Text* text = coinsText.Get();
    if (!text) return;
    // The box's widget counts to the new amount itself; only a box without
    // one (a house without the counters) is written here.
    engine::GameObject* box = text->transform()->parent() ? text->transform()->parent()->gameObject() : nullptr;
    if (box && box->GetComponent<GlobalPanelController>() && Core::alreadyInit) return;
    // A wallet without a value function shows as 0.
    text->SetText(Utilities::AddCommas(static_cast<int>(wallet.value ? wallet.value() : 0)));
}

void DecorSceneController::TakeScreenshot() {
    Core* core = TheCore();
    Screenshot* screenshot = core ? core->screenshot.Get() : nullptr;
    // Leaves before anything is hidden, so without a screenshot service the panels stay where they
    // are.
    if (!screenshot) return;
    // The picture shows the room alone: every panel goes out of sight first.
    OnButtonClicked("observe");
    engine::Handle<DecorSceneController> self(this);
    // The answer may come after the house is gone, so the callback asks the handle for the scene
    // before it touches anything.
    screenshot->TakeScreenshot([self](const std::string& location) {
        DecorSceneController* scene = self.Get();
        if (!scene) return;
        WindowManager* windows = WindowManager::Instance();
        if (!windows) return;
        if (location.empty()) {
            // A picture that did not land is said so, and the room comes back.
            const engine::Localization& loc = engine::Localization::Instance();
            ShowInfo(*windows, loc.Translate("decor_picture_failed"), loc.Translate("decor_picture_title"));
            scene->EndObserving();
            return;
        }
        // Set again so that the next EndObserving brings the panels back after the picture's
        // window.
        scene->observing = true;
        windows->ShowWindow("Decor/WScreenshotSaved", ScreenshotData{location});
    });
}
