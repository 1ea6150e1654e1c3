#pragma once
// Runs one hidden-object round: customer slots, the intro window, the round
// timer, hint buttons, the idle tip, the pause window, time-up and the end.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "hidden_object/rules/HOCustomerRules.h"
#include "hidden_object/rules/HODevCheats.h"
#include "hidden_object/rules/HOLevelEnd.h"

class HOCustomer;
class HOSystem;
class TimerManager;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class HiddenObjectSceneController : public engine::ComponentOf<HiddenObjectSceneController>,
                                    public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "HiddenObjectSceneController";
    static constexpr float kIdleTipSeconds = 20;

    engine::Handle<engine::GameObject> customersContainer;
    engine::Handle<engine::GameObject> uiCanvas;
    engine::Handle<TimerManager> timerManager;
    engine::Handle<engine::Text> customersText;
    engine::Handle<HOSystem> hoSystem;
    std::array<engine::Handle<engine::GameObject>, 3> hintButtons;
    std::array<engine::Handle<engine::Text>, 3> hintButtonTexts;
    std::vector<engine::Handle<HOCustomer>> customers;
    HOCustomerPool customersAvailable;

    bool gameOver = false;
    int customersLeft = 0;
    int customersServed = 0;
    double moneyGotFromCoins = 0;
    bool holdCustomers = false;
    int itemsFound = 0;
    int correctClicks = 0;
    int missClicks = 0;
    bool helperCalled = false;
    float playerIdleTime = 0;
    // The round's own coin counter: what the round earned so far.
    double roundCoins = 0;
    // The results the round ended with (kept for the bot and tests).
    std::optional<Windows::HO::WLevelCompleteData> results;

    static HiddenObjectSceneController* Current();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnButtonClick(const std::string& name) override;

    // The round's start step, once the play field has built the scene.
    void StartRound();
    void ResetIdleTime();
    void UpdateCustomersLeftText();
    void ItemsReady();
    void TweenInAllCustomers();
    void TimesUp();
    void CheckToCollectCoins();
    void LevelEnded();
    void PauseGame();
    // Developer cheats (development builds with the cheat switch on):
    // "levelend", "getHOitem", "addamulets", and "minus"/"plus" on every third tap.
    void OnCheatButtonClick(const std::string& name);
    void OnHintCountChanged();
    void AddRoundCoins(double amount) { roundCoins += amount; }
    void SetTimerPaused(bool paused);
    bool TimesUpNow() const;
    // The tutorial's buttons bring the customers in (and hand input back).
    void OnDialogueActionTriggered(const std::string& action);

private:
    bool roundStarted = false;
    int dialogueToken = 0;
    HODevCheats cheats;
    void CheatKeys(bool inputBlocked);
    void ShowIntroWindow();
    void ShowLevelComplete();
    void UseHintButton(int amulet);
};
