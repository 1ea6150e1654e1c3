/*
 * Runs a hidden-object round from the customers' entrance to the results window. StartRound runs
 * once, fills the customer slots and either brings the customers in with the timer or leaves that
 * to the actions of a running dialogue. CheckToCollectCoins decides when the round is over: it
 * gathers the waiting coins first and, with none left, schedules LevelEnded, which tallies the
 * round, pays out achievements and shows the results or moves on to the decor scene. Update
 * handles the idle tip and the back key, while button presses arrive by name in OnButtonClick.
 */
#include "hidden_object/HiddenObjectSceneController.h"

#include <algorithm>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/AchievementsManager.h"
#include "economy/AmuletsManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Core.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HODialogue.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HORoundLevel.h"
#include "hidden_object/TimerManager.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HOUtilities.h"
#include "ui/TooltipManager.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/WGameInfoData.h"

using engine::GameObject;

namespace {
engine::Handle<HiddenObjectSceneController> current;

std::string Tr(std::string_view key) { return engine::Localization::Instance().Translate(key); }

constexpr int kMemoryCustomers[] = {11, 9, 2, 12, 7, 1, 4, 3};
// One character per hunt scene, 15 in all, which is why ShowIntroWindow clamps the scene index to
// 0 to 14. Index 2 gives char_1 together with the text hunt_dialog3.
constexpr int kItemHuntCharacter[] = {8, 5, 1, 12, 12, 11, 6, 12, 11, 7, 6, 4, 9, 4, 3};
const char* const kHintEvents[] = {"use_magnifier", "use_binoculars", "use_magnet"};
const char* const kAmuletNames[] = {"Magnifier", "Binoculars", "Magnet"};

// Characters go in pairs that share two lines, and pick (0 or 1) chooses between them: character 7
// with pick 1 gives 5 + 1 = 6, so the text is memory_dialog6.
int MemoryIntroNumber(int character, engine::Random& random) {
    const int pick = random.Range(0, 2);
    switch (character) {
        case 11: case 9: return 1 + pick;
        case 2: case 12: return 3 + pick;
        case 7: case 1: return 5 + pick;
        case 4: case 3: return 7 + pick;
        default: return 1;
    }
}

int AmuletCount(AmuletID id) {
    Core* core = Singleton<Core>::Instance();
    return core && core->amuletsManager ? core->amuletsManager->GetAmuletCount(id) : 0;
}
}  // namespace

HiddenObjectSceneController* HiddenObjectSceneController::Current() { return current.Get(); }

// Runs while the scene is still being built, before the builder has set hoSystem, timerManager or
// customers, so it touches none of them and just starts the services and clears the round's
// counters.
void HiddenObjectSceneController::Awake() {
    current = this;
    gameObject()->tag = "GameController";
    // The round may be the first scene a test or a developer start opens.
    if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
    engine::Log::Info("[HiddenObjectSceneController] HO PLAYED COUNT: " + std::to_string(HOUtilities::GetHOPlayedCount()));
    missClicks = correctClicks = itemsFound = 0;
    helperCalled = false;
    playerIdleTime = 0;
    moneyGotFromCoins = 0;
    holdCustomers = false;
    roundCoins = 0;
}

// The callback holds a handle instead of this, so an action that arrives after the controller has
// gone does nothing. The token is kept because OnDisable needs it to unsubscribe.
void HiddenObjectSceneController::OnEnable() {
    engine::Handle<HiddenObjectSceneController> self = this;
    dialogueToken = HODialogue::SubscribeActions([self](const std::string& action) {
        if (auto* c = self.Get()) c->OnDialogueActionTriggered(action);
    });
}

void HiddenObjectSceneController::OnDisable() {
    HODialogue::UnsubscribeActions(dialogueToken);
    dialogueToken = 0;
}

// Covers either order of start-up: if the field is already built the round starts here, otherwise
// the field's own call to StartRound does it. roundStarted makes the later of the two calls
// harmless.
void HiddenObjectSceneController::Start() {
    // The play field builds the scene first and then starts the round.
    if (HOSystem* system = hoSystem.Get(); system && system->built && !roundStarted) StartRound();
}

void HiddenObjectSceneController::StartRound() {
    if (roundStarted) return;
    // Set before the list is checked, so a round whose item list is missing is not tried again; it
    // gets no customers, no timer and no intro.
    roundStarted = true;
    HOSystem* system = hoSystem.Get();
    if (!system || system->listMissing) return;
    customersAvailable = HOCustomerPool();
    // The scene holds the most slots a round can have; the mode says how many play.
    const std::size_t slots = std::size_t(std::max(0, HORoundOptions::customerCount));
    for (std::size_t i = slots; i < customers.size(); ++i)
        if (HOCustomer* c = customers[i].Get()) c->gameObject()->SetActive(false);
    if (customers.size() > slots) customers.resize(slots);
    const bool firstRound = HOUtilities::GetHOPlayedCount() == 0;
    for (std::size_t i = 0; i < customers.size(); ++i) {
        HOCustomer* c = customers[i].Get();
        if (!c) continue;
        // An empty value leaves the choice to SetUpCustomer. The very first round fixes customers
        // 0 and 1 as 4 and 3, but a Memory round comes last and replaces either with a draw from
        // its own table.
        std::optional<int> certain;
        if (firstRound && i == 0) certain = 4;
        if (firstRound && i == 1) certain = 3;
        if (HOGameplayManager::HOGameMode == HOGameMode::Memory)
            certain = kMemoryCustomers[engine::Random::Shared().Range(0, 8)];
        c->SetUpCustomer(false, certain);
    }
    if (TimerManager* t = timerManager.Get()) {
        const PlayerData* record = SaveManager::playerData();
        t->timer.disabled = t->timer.paused = record && record->relaxMode;
        t->expressRound = HOGameplayManager::HOGameMode == HOGameMode::Express;
    }
    UpdateCustomersLeftText();
    OnHintCountChanged();
    // A developer's test round plays without the tutorial.
    if (!HORoundOptions::debugMode) HODialogue::CheckForAvailableTutorial();
    // Has to follow the tutorial check above, because this call and the test below both read
    // CurrentDialogueId, where -1 means that no dialogue is running. It also needs customers that
    // are set up, since the Memory intro shows customer 0's portrait.
    ShowIntroWindow();
    // With a tutorial running, its buttons bring the customers in.
    if (!holdCustomers && HODialogue::CurrentDialogueId() == -1) TweenInAllCustomers();
}

// Any action, even an unknown one, counts as activity and restarts the idle time. The first two
// bring customers in without touching the timer; time starts with the "all" actions, which go
// through TweenInAllCustomers.
void HiddenObjectSceneController::OnDialogueActionTriggered(const std::string& action) {
    ResetIdleTime();
    if (action == "tween_in_first2_customer") {
        if (!customers.empty())
            if (HOCustomer* c = customers[0].Get()) c->TweenIn(0);
        if (customers.size() > 1)
            if (HOCustomer* c = customers[1].Get()) c->TweenIn(0.3f);
    } else if (action == "tween_in_first_customer") {
        if (!customers.empty())
            if (HOCustomer* c = customers[0].Get()) c->TweenIn(0.3f);
    } else if (action == "tween_in_all_customer_and_remove_block_input") {
        TweenInAllCustomers();
        if (Core* core = Singleton<Core>::Instance()) core->blockInput = false;
    } else if (action == "tween_in_all_customer") {
        // MemoryFlash starts its customers itself, from the tap on its start
        // text.
        HOSystem* system = hoSystem.Get();
        if (!system || !system->memoryFlashStartTextGO.Get()) TweenInAllCustomers();
    }
    // "give_gems_and_storage" is known and gives nothing here.
}

// The first matching case wins, so the order matters: an Express round with oneByOneMode set gets
// the bonus text, not the express one. A round that matches none opens no window.
void HiddenObjectSceneController::ShowIntroWindow() {
    if (HODialogue::CurrentDialogueId() != -1) return;
    WGameInfoData info;
    const HOSystem* system = hoSystem.Get();
    const int sceneIdx = std::clamp(HOGameplayManager::HOSceneIdx, 0, 14);
    if (HOGameplayManager::HOGameMode == HOGameMode::ItemHunt) {
        info.character = engine::Sprite("char_" + std::to_string(kItemHuntCharacter[sceneIdx]));
        info.description = Tr("hunt_dialog" + std::to_string(sceneIdx + 1));
    } else if (HOGameplayManager::HOGameMode == HOGameMode::Memory) {
        const HOCustomer* first = customers.empty() ? nullptr : customers[0].Get();
        const int character = first ? first->avaIdx : 1;
        info.character = engine::Sprite("char_" + std::to_string(character));
        info.description = Tr("memory_dialog" + std::to_string(MemoryIntroNumber(character, engine::Random::Shared())));
    } else if (system && system->oneByOneMode) {
        info.character = engine::Sprite("emma");
        info.description = Tr("bonus_dialog");
    } else if (HOGameplayManager::HOGameMode == HOGameMode::Express) {
        info.character = engine::Sprite("emma");
        info.description = Tr("express_dialog");
    } else if (HOGameplayManager::HOSearchMode == HOSearchMode::Anagram) {
        info.character = engine::Sprite("emma");
        info.description = Tr("anagram_dialog");
    } else {
        return;
    }
    info.button1Text = Tr("ok");
    info.button1Action = [] {
        if (WindowManager* w = WindowManager::Instance()) w->CloseActiveWindow();
    };
    if (WindowManager* w = WindowManager::Instance()) w->ShowWindow("AllScene/WGameInfo", info);
}

void HiddenObjectSceneController::ItemsReady() {
    if (HOGameplayManager::HOGameMode != HOGameMode::Memory) return;
    if (TimerManager* t = timerManager.Get()) t->timer.paused = true;
    if (WindowManager* w = WindowManager::Instance())
        if (const HOSystem* s = hoSystem.Get()) w->ShowWindow("HO/WMemorize", s->memoryToSearchObjects);
}

// Sets up the timer anew and sends the customers in 0.3 seconds apart, so customer 3 starts at
// 0.9. Express takes its time from the number of listed items; without a play field it falls back
// to the normal level time.
void HiddenObjectSceneController::TweenInAllCustomers() {
    const HOSystem* system = hoSystem.Get();
    float total = HORoundLevel::LevelTime();
    if (HOGameplayManager::HOGameMode == HOGameMode::Express && system)
        total = float(HOUtilities::GetExpressCustomerTime(system->listedCount));
    engine::Handle<HiddenObjectSceneController> self = this;
    if (TimerManager* t = timerManager.Get()) t->timer.Init(total, [self] {
        if (auto* c = self.Get()) c->TimesUp();
    }, 1);
    for (std::size_t i = 0; i < customers.size(); ++i)
        if (HOCustomer* c = customers[i].Get()) c->TweenIn(0.3f * float(i));
}

bool HiddenObjectSceneController::TimesUpNow() const {
    const TimerManager* t = timerManager.Get();
    return t && t->timer.timesUp;
}

void HiddenObjectSceneController::SetTimerPaused(bool paused) {
    if (TimerManager* t = timerManager.Get()) t->timer.paused = paused;
}

void HiddenObjectSceneController::ResetIdleTime() {
    playerIdleTime = 0;
    if (TooltipManager* t = TooltipManager::Instance()) t->HideTooltipImmediately();
}

void HiddenObjectSceneController::UpdateCustomersLeftText() {
    engine::Text* t = customersText.Get();
    const HOSystem* s = hoSystem.Get();
    if (!t || !s) return;
    const int a = s->allItemsTo1Customer && HOGameplayManager::HOGameMode != HOGameMode::ItemHunt ? itemsFound
                                                                                                 : customersServed;
    t->SetText(std::to_string(a) + " / " + std::to_string(s->listedCount));
}

void HiddenObjectSceneController::OnHintCountChanged() {
    for (int i = 0; i < 3; ++i)
        if (engine::Text* t = hintButtonTexts[i].Get()) t->SetText(std::to_string(std::max(0, AmuletCount(AmuletID(i)))));
}

void HiddenObjectSceneController::Update() {
    Core* core = Singleton<Core>::Instance();
    if (core && core->isLoadingScene) return;
    WindowManager* windows = WindowManager::Instance();
    const bool windowOpen = windows && windows->currentActiveWindow();
    if (!windowOpen && !HODialogue::IsShowing()) {
        TooltipManager* tips = TooltipManager::Instance();
        // A visible tooltip ends the frame here, so the idle time stands still and the back key
        // isn't read until the tooltip has gone. ResetIdleTime hides it at the player's next
        // action.
        if (gameOver || (tips && tips->IsShowing())) return;
        playerIdleTime += engine::Time::deltaTime;
        if (playerIdleTime > kIdleTipSeconds) {
            playerIdleTime = 0;
            // The idle tip points at the strongest tool the player owns.
            for (int id : {2, 1, 0}) {
                // With 3 magnifiers, 1 pair of binoculars and no magnet, id 2 is skipped and id 1
                // gets the tip. The break below ends the search at the first tool owned, even if
                // its button is hidden, so a weaker tool is not suggested in its place.
                if (AmuletCount(AmuletID(id)) < 1) continue;
                GameObject* button = hintButtons[id].Get();
                if (button && button->activeInHierarchy() && tips) {
                    const engine::Vector2 c = button->rectTransform()->WorldRect().center();
                    // The tooltip gets the button's centre scaled by a hundredth: a centre at x
                    // 290 is passed as 2.9.
                    tips->ShowTooltip("", Tr("tips_story10") + " " + kAmuletNames[id], c * 0.01f, TooltipArrow::AUTO, 175,
                                      0.3f, 15, TooltipTheme::Black);
                }
                break;
            }
        }
    }
    CheatKeys(core && core->blockInput);
    if (core && core->blockInput) return;
    const LoadingController* loading = core ? core->loadingController.Get() : nullptr;
    // Without a loading controller the entrance counts as finished; with one, the pause window
    // waits until its tween out is done.
    if (engine::Input::GetBackKeyDown() && !gameOver && !windowOpen && !HODialogue::IsShowing() &&
        (!loading || loading->isDoneTweenOut))
        PauseGame();
}

void HiddenObjectSceneController::OnButtonClick(const std::string& name) {
    if (name == "pause") {
        engine::SoundManager::Instance().PlaySound("button_click");
        PauseGame();
        return;
    }
    if (name == "minus" || name == "plus") {
        OnCheatButtonClick(name);
        return;
    }
    // The length test comes first so that name[4] exists. "hint2" gives '2' - '1' = 1, while
    // "hint4" is ignored. The result indexes kHintEvents and is cast to AmuletID, so it has to
    // stay within 0 to 2.
    if (name.size() >= 5 && name.rfind("hint", 0) == 0 && name[4] >= '1' && name[4] <= '3') UseHintButton(name[4] - '1');
}

void HiddenObjectSceneController::UseHintButton(int amulet) {
    ResetIdleTime();
    engine::SoundManager::Instance().PlaySound("button_click");
    Core* core = Singleton<Core>::Instance();
    HOSystem* system = hoSystem.Get();
    if (!core || !core->amuletsManager || !system) return;
    if (core->amuletsManager->GetAmuletCount(AmuletID(amulet)) < 1) return;
    // The tool is spent further down, after UseHint has agreed; a refusal leaves the stock, the
    // round's hint counters and the dialogue event untouched.
    if (!system->UseHint(amulet)) return;
    ++HORoundOptions::useHintCount;
    HODialogue::Raise(kHintEvents[amulet]);
    if (amulet == 0) ++HORoundOptions::useMagnifierCount;
    if (amulet == 1) ++HORoundOptions::useBinocularsCount;
    if (amulet == 2) ++HORoundOptions::useMagnetCount;
    HORoundOptions::usedHint = true;
    core->amuletsManager->DecreaseAmuletCount(AmuletID(amulet), 1);
    OnHintCountChanged();
}

void HiddenObjectSceneController::PauseGame() {
    ResetIdleTime();
    if (WindowManager* w = WindowManager::Instance()) w->ShowWindow("AllScene/WPauseGame");
}

// In Express the time belongs to the customer in slot 0: running out sends that customer away and
// the round goes on. In the other modes it ends the round, except in relax mode, where nothing
// happens.
void HiddenObjectSceneController::TimesUp() {
    TimerManager* timer = timerManager.Get();
    if (HOGameplayManager::HOGameMode == HOGameMode::Express) {
        HOCustomer* c = customers.empty() ? nullptr : customers[0].Get();
        HOSystem* system = hoSystem.Get();
        // A customer already leaving (found in this very frame) is not sent again.
        if (!c || !c->active || c->leaving || c->itemsWanted.empty() || !system) return;
        const std::string name = c->itemsWanted.front();
        // A name can stand for several objects. Just the first one not yet found is marked, so the
        // missed wish uses up one object and the others of that name stay open.
        if (HOObjectRequest* r = system->Request(name))
            for (auto& h : r->items)
                if (HOObject* o = h.Get(); o && !o->found) {
                    o->found = true;
                    break;
                }
        c->itemsWanted.pop_back();
        c->TweenOut({}, true);
        return;
    }
    const PlayerData* record = SaveManager::playerData();
    if (record && record->relaxMode) return;
    // Must be set before the call below, which would otherwise return early while customers are
    // still owed.
    if (timer) timer->timer.timesUp = true;
    CheckToCollectCoins();
}

// Does nothing while a customer is active, or while customers are owed, time remains and names are
// left to ask for. Coins still waiting are collected first, and that call doesn't end the round; a
// later call, with no coin outstanding, has to do it.
void HiddenObjectSceneController::CheckToCollectCoins() {
    if (HOCustomer::totalActiveCustomers != 0) return;
    if (customersLeft > 0 && !TimesUpNow()) {
        // The names may have run out with customers still owed: nothing is
        // left to ask for, so the waiting coins close the round too.
        const HOSystem* s = hoSystem.Get();
        if (!s || !s->listedItems.empty()) return;
    }
    bool collected = false;
    for (auto& h : customers)
        if (HOCustomer* c = h.Get(); c && c->CoinWaiting()) {
            c->OnCoinTouch();
            collected = true;
        }
    if (!collected && HOCustomer::totalCoinsNotCollected == 0 && !gameOver) {
        engine::Handle<HiddenObjectSceneController> self = this;
        // Further calls within this second can schedule the ending again; LevelEnded lets the
        // first through and drops the rest by its gameOver test.
        engine::Tweens::DelayedCall(1, [self] {
            if (auto* c = self.Get()) c->LevelEnded();
        }, false).SetTarget(gameObject());
    }
}

void HiddenObjectSceneController::LevelEnded() {
    ResetIdleTime();
    if (gameOver) return;
    if (TimesUpNow()) engine::Log::Info("[HiddenObjectSceneController] TIMES UP");
    engine::Log::Info("[HiddenObjectSceneController] LEVEL ENDED");
    gameOver = true;
    TimerManager* timer = timerManager.Get();
    if (timer) timer->timer.disabled = true;
    HOSystem* system = hoSystem.Get();

    HORoundTally tally;
    tally.mode = HOGameplayManager::HOGameMode;
    tally.oneByOneMode = HORoundOptions::oneByOneMode;
    tally.allItemsTo1Customer = HORoundOptions::allItemsTo1Customer;
    tally.listedCount = system ? system->listedCount : 0;
    tally.customersServed = customersServed;
    tally.itemsFound = itemsFound;
    tally.totalSatisfaction = HOCustomer::totalSatisfaction;
    tally.timeLeft = timer ? timer->timer.timeLeft : 0;
    tally.numberOfCoinsShowed = HORoundOptions::numberOfCoinsShowed;
    tally.coinScatteredFound = system ? system->coinScatteredFound : 0;
    tally.quillmothLogoFound = system ? system->quillmothLogoFound : 0;
    tally.moneyGot = roundCoins;
    tally.moneyGotFromCoins = moneyGotFromCoins;
    tally.zoomUsed = system && system->zoomUsed;
    tally.helperCalled = helperCalled;

    Core* core = Singleton<Core>::Instance();
    HORoundLevel::IncreaseLevelPlayed();
    if (core && core->achievementsManager) {
        const HOLevelEndAchievements a = HOLevelEnd::Achievements(tally);
        if (a.coinHunter > 0) core->achievementsManager->IncreaseCounter(AchievementID::COIN_HUNTER, a.coinHunter);
        core->achievementsManager->IncreaseCounter(AchievementID::MERCHANT, a.merchant);
        core->achievementsManager->IncreaseCounter(AchievementID::EXCELLENT_SERVICE, a.excellentService);
    }
    HOUtilities::IncreaseHOPlayedCount();
    // This way out skips the results window. It needs Core to load the scene, so without Core the
    // results are shown instead, and the event is raised from the load callback rather than here.
    if (HOLevelEnd::GoesStraightToDecor(true, HODialogue::CurrentDialogueId()) && core) {
        core->LoadScene(SceneID::DecorScene, [](const std::any&) { HODialogue::Raise("complete_cobweb"); }, {}, true,
                        false);
        return;
    }
    // Kept in a member because ShowLevelComplete may have to try again later, when the local tally
    // is gone.
    results = HOLevelEnd::Results(tally);
    SaveManager::SaveGame(true, false, false);
    ShowLevelComplete();
}

// Tries again every 0.05 seconds until no named window is active; an active window with an empty
// name doesn't hold the results back. The retry is bound to this object and checks its handle, so
// it does nothing once the controller has gone.
void HiddenObjectSceneController::ShowLevelComplete() {
    // The results wait while another named window is open.
    WindowManager* w = WindowManager::Instance();
    if (w && w->currentActiveWindow() && !w->currentActiveWindow()->name.empty()) {
        engine::Handle<HiddenObjectSceneController> self = this;
        engine::Tweens::DelayedCall(0.05f, [self] {
            if (auto* c = self.Get()) c->ShowLevelComplete();
        }).SetTarget(gameObject());
        return;
    }
    if (w && results) w->ShowWindow("HO/WLevelComplete", *results);
}
