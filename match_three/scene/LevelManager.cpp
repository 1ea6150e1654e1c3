/*
 * Drives one level from its file to the results window. Start connects the view's callbacks and
 * enters PrepareGame, which loads the level and fills the board; Update then moves the status on
 * by clocks, from slide-in to play and from banner to win. Swaps and boosters change the model
 * through the controller. The events this leaves are taken with TakeEvents and given to the view,
 * which reports them to OnBoardEvent as they play, and so the model's end of level reaches
 * SetGameStatus. A model change whose events are not handed on leaves the screen behind the board.
 */
#include "match_three/scene/LevelManager.h"

#include "content/generated/DialogueEventData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/DialogueManager.h"
#include "economy/LevelingManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "match_three/board/LevelFileReader.h"
#include "match_three/board/Matching.h"
#include "match_three/kit/KitLives.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/BoostIcon.h"
#include "match_three/scene/HudRules.h"
#include "match_three/scene/M3LevelCompleteData.h"
#include "match_three/scene/M3TutorialManager.h"
#include "ui/WConfirmationData.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/WGameInfoData.h"

namespace match_three {

namespace {
std::string Tr(const std::string& key) { return engine::Localization::Instance().Translate(key); }

WindowManager* Windows() { return WindowManager::Instance(); }

DialogueManager* Dialogues() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->dialogueManager.Get() : nullptr;
}

void RaiseDialogueEvent(const std::string& name) {
    if (DialogueManager* d = Dialogues()) d->DialogueEvent.Raise(name);
}

bool DialogueShowing() {
    DialogueManager* d = Dialogues();
    return d && d->IsShowing();
}
}  // namespace

// The controller exists from construction on, so GetBoard has something to return before Awake
// puts the seeded one in its place.
LevelManager::LevelManager() : controller(std::make_unique<BoardController>(1)) {}

void LevelManager::Awake() {
    THIS = engine::Handle<LevelManager>(this);
    // The board's randomness follows the run's seed, so a seeded run repeats.
    controller = std::make_unique<BoardController>(static_cast<uint64_t>(engine::Random::Shared().Range(1, 1 << 30)));
}

void LevelManager::OnDestroy() {
    // Another manager may already have put itself in THIS during its Awake; its handle must
    // survive the end of this one.
    if (THIS.Get() == this) THIS = {};
}

void LevelManager::Start() {
    if (BoardView* v = view.Get()) {
        // The view gets the address of the controller's board, so this has to come after Awake has
        // replaced the controller, and the controller must not be replaced later without binding
        // again.
        v->Bind(&GetBoard());
        // The callbacks hold a handle instead of a bare pointer, so they do nothing once the level
        // is gone.
        engine::Handle<LevelManager> self(this);
        v->onEvent = [self](const BoardEvent& e) {
            if (LevelManager* m = self.Get()) m->OnBoardEvent(e);
        };
        v->canDrag = [self](int col, int row) {
            LevelManager* m = self.Get();
            return m && m->CanDrag(col, row);
        };
        v->onSwap = [self](int col, int row, MoveDirection d) {
            if (LevelManager* m = self.Get()) m->TrySwap(col, row, d);
        };
    }
    passLevelCounter = 0;
    SetGameStatus(GameState::PrepareGame);
}

bool LevelManager::CurtainDown() const {
    Core* core = Singleton<Core>::Instance();
    return core && core->isLoadingScene;
}

void LevelManager::ShowIntro() {
    engine::Random& random = engine::Random::Shared();
    // The upper bound is left out: n is 1..6, choice 0 or 1. The same n picks both the picture and
    // the text.
    const int n = random.Range(1, 7);
    const int choice = random.Range(0, 2);
    WGameInfoData info;
    info.character = engine::Sprite(IntroCharacter(n, choice));
    info.description = Tr("stamp_dialog" + std::to_string(n));
    info.button1Text = Tr("skip_match3");
    info.button2Text = Tr("of_course_match3");
    info.button1Action = [] {
        if (LevelManager* m = THIS.Get()) m->OfferSkip();
    };
    info.button2Action = [] {
        WindowManager* windows = Windows();
        engine::GameObject* intro = engine::GameObject::Find("WGameInfo", false);
        if (!windows || !intro) return;
        // Once it has closed, a due tutorial (the first-move one) may start.
        if (auto* c = intro->GetComponent<WindowController>())
            windows->CloseWindow(c, true, true, [] {
                if (DialogueManager* d = Dialogues()) d->CheckForAvailableTutorial(false);
            });
    };
    if (WindowManager* windows = Windows()) windows->ShowWindow("AllScene/WGameInfo", info);
}

void LevelManager::OfferSkip() {
    WConfirmationData data(Tr("skip_title"), Tr("skip_info"), Tr("skip_btn"), Tr("cancel_skip"), [] {
        if (PlayerData* record = SaveManager::playerData()) {
            // Only the general level count grows. currentM3LevelPlayed stays as it is, so a
            // skipped level does not raise the coins shown for the next match-three goal.
            ++record->currentLevelPlayed;
            engine::Preferences::SetInt("game_count", record->currentLevelPlayed + 1);
        }
        // The skip counts as a level played; it must survive a quit.
        SaveManager::SaveGame(true, false, false);
        LevelingManager::PlayNextLevel();
    }, {});
    if (WindowManager* windows = Windows()) windows->ShowWindow("AllScene/WConfirmation", data);
}

void LevelManager::SetGameStatus(GameState state) {
    // Stored before the switch because the handlers may move the status on themselves: PrepareGame
    // ends in WaitForPopup, or in Map when the level cannot be read. Storing it afterwards would
    // undo that.
    status = state;
    switch (state) {
        case GameState::PrepareGame:
            ++passLevelCounter;
            PrepareGame();
            break;
        case GameState::Playing: engine::Time::timeScale = 1; break;
        case GameState::Pause: engine::Time::timeScale = 0; break;
        case GameState::PreWinAnimations: ShowBanner(); break;
        case GameState::Win: Win(); break;
        default: break;
    }
}

bool LevelManager::TutorialDue() const {
    const DialogueEventDataRow* row = DialogueEventData::Instance().GetRow("row5");
    const PlayerData* record = SaveManager::playerData();
    if (!row || !record) return false;
    const auto& shown = record->dialogueShowed;
    // The row's id is the index into the shown flags. A list that is absent or too short for it
    // counts as not shown yet, so a new record still gets the tutorial.
    const bool wasShown = shown && row->Id_ >= 0 && static_cast<size_t>(row->Id_) < shown->size() &&
                          (*shown)[static_cast<size_t>(row->Id_)];
    return !wasShown && Utilities::CheckRequirements(0, row->Requirement_);
}

void LevelManager::PrepareGame() {
    const PlayerData* record = SaveManager::playerData();
    // Read once here and kept for the whole level: the board setup, the coin text and the reward
    // all use the same count, even after Win has changed the record.
    levelsPlayed = record ? record->currentM3LevelPlayed : 0;
    InitScript::DateOfExit = engine::DateTime::Now().ToGeneralString();
    level = LevelData{};
    const LevelParseResult read = LevelFileReader::LoadDataFromLocal(levelNumber, level, 1);
    if (!read.ok || !level.levelLoaded) {
        // The reader logged the path and the line; without a level there is
        // nothing to play, so the player goes back to the house.
        engine::Log::Error("[LevelManager] No level to play at " + LevelFileReader::LevelPath(levelNumber) +
                           "; back to the decor scene");
        // A scene load is refused while this one is still behind the
        // curtain, so the way home is taken once the curtain is up.
        status = GameState::Map;
        // Update sees this flag and loads the decor scene when the curtain has gone.
        levelMissing = true;
        return;
    }
    // The old pieces and the hint go before StartLevel, since both belong to the previous board;
    // the new board's events then fill an empty view.
    if (BoardView* v = view.Get()) v->Clear();
    HideHint();
    controller->StartLevel(level, levelsPlayed, TutorialDue());
    if (BoardView* v = view.Get()) v->Play(controller->TakeEvents());
    // Replaces PrepareGame as the status; Update waits in this state until the slide-in is over.
    status = GameState::WaitForPopup;
    InitTargets();
    slideClock = 0;
}

void LevelManager::InitTargets() {
    const Board& b = GetBoard();
    engine::GameObject* goal = ingrObject.Get();
    if (!goal) return;
    // The goal panel is shown while either ingredient count or the block target is above zero, and
    // hidden otherwise.
    const bool any = b.ingrCountTarget[0] > 0 || b.ingrCountTarget[1] > 0;
    goal->SetActive(any || b.targetBlocks > 0);
    // The customer who wants the stamp: any of the twelve.
    if (engine::GameObject* who = goal->Find("Ingr1/Char"))
        if (auto* image = who->GetComponent<engine::Image>())
            image->sprite = engine::Sprite("char_" + std::to_string(engine::Random::Shared().Range(1, 13)));
    // The whole stamp reward, growing by 10 a stamp with each level played: after 3 levels a goal
    // of 2 stamps shows (30 + 100) * 2 = 260.
    if (engine::GameObject* coin = goal->Find("Ingr1/CoinText"))
        if (auto* t = coin->GetComponent<engine::Text>())
            t->SetText(Utilities::GetIcon("money") + std::to_string((levelsPlayed * 10 + 100) * b.ingrInitialCountTarget[0]));
}

void LevelManager::HideHint() {
    hintShowing = false;
    hint = Hint{};
    if (BoardView* v = view.Get()) v->ShowHint({});
}

// Looks for a possible move and shows it as the hint, or hides the hint when there is none to
// show. The search can regenerate the board, so its events are played first and the view's Busy is
// asked only afterwards; a hint is not laid over pieces that have just begun to move.
void LevelManager::RunSearch(bool forced) {
    const bool dialogue = DialogueShowing();
    const Hint found = controller->CheckPossibleCombines();
    BoardView* v = view.Get();
    if (v) v->Play(controller->TakeEvents());
    // During a dialogue the search still regenerates a dead board; only the
    // hint stays hidden, unless the dialogue asked for it.
    if (!found.found || (dialogue && !forced) || (v && v->Busy())) {
        HideHint();
        return;
    }
    hint = found;
    hintShowing = true;
    std::vector<int> ids;
    // Cells become piece ids, which is what the view knows its pieces by. Negative entries are
    // empty places in the hint and are skipped.
    for (int i = 0; i < hint.count; ++i)
        if (hint.items[static_cast<size_t>(i)] >= 0) ids.push_back(GetBoard().ItemAt(hint.items[static_cast<size_t>(i)]).id);
    if (v) v->ShowHint(ids);
}

void LevelManager::ForcedSearch() {
    if (status != GameState::Playing) return;
    RunSearch(true);
    // Starting at -1 with a search due at 1, the next automatic search comes 2 s later, provided
    // the board stays still.
    idleClock = -kHintRepeat;
}

// Decides whether the piece on a square may be picked up: the level is in play, no window is open,
// the view is at rest and the square holds an item. gameFieldUnblockable lets the board answer
// while the core blocks other input, but lifts none of the other conditions.
bool LevelManager::CanDrag(int col, int row) const {
    if (status != GameState::Playing) return false;
    if (WindowManager* w = Windows(); w && w->currentActiveWindow()) return false;
    const BoardView* v = view.Get();
    if (v && v->Busy()) return false;
    Core* core = Singleton<Core>::Instance();
    if (core && core->blockInput && !gameFieldUnblockable) return false;
    const Board& b = controller->GetBoard();
    const int cell = b.GetSquare(col, row);
    return cell >= 0 && b.HasItem(cell);
}

void LevelManager::TrySwap(int col, int row, MoveDirection direction) {
    // Asked again here because the level may have changed between picking the piece up and letting
    // it go.
    if (!CanDrag(col, row)) return;
    // While the tutorial's dialogue shows, only the first colour may move.
    const Board& b = controller->GetBoard();
    if (DialogueShowing() && gameFieldUnblockable && b.ColorAt(b.GetSquare(col, row)) != 0) return;
    HideHint();
    const SwapResult r = controller->Switching(col, row, direction);
    // A swap that did not start leaves the idle clock running, but its hint is already hidden
    // until the next search.
    if (!r.started) return;
    // The hand's free swap is spent.
    if (BoostIcon* boost = activatedBoost.Get(); boost && boost->type == BoostType::Hand && !controller->handBooster)
        activatedBoost = {};
    if (BoardView* v = view.Get()) v->Play(controller->TakeEvents());
    idleClock = 0;
}

BoostIcon* LevelManager::ActivatedBoost() const { return activatedBoost.Get(); }

void LevelManager::SetActivatedBoost(BoostIcon* boost) {
    activatedBoost = boost ? engine::Handle<BoostIcon>(boost) : engine::Handle<BoostIcon>{};
    // Any other booster, or null, also takes the free swap away from the hand. Boosters that are
    // not energy boosts stay active after this call; an energy boost goes on below, where it adds
    // to the limit, is used up and is cleared again.
    controller->handBooster = boost && boost->type == BoostType::Hand;
    if (!boost || !IsEnergyBoost(boost->type)) return;
    Board& b = GetBoard();
    const EnergyGrant grant = EnergyBoostGrant(b.limitType);
    b.Limit += grant.limitAdded;
    if (grant.usesTheLevelsOne) usedEnergyBoost = true;
    if (grant.showsText) {
        Core* core = Singleton<Core>::Instance();
        if (TooltipManager* tips = core ? core->tooltipManager.Get() : nullptr)
            tips->ShowGotSomethingText("+" + std::to_string(grant.limitAdded) + " " + Tr("energy"), {3.8f, 2.7f},
                                       engine::Color::White(), 24, 2);
    }
    // Comes after the grant, while the booster is still the active one.
    boost->DecreaseBooster();
    activatedBoost = {};
}

void LevelManager::FindMatchDelay() {
    engine::Handle<LevelManager> self(this);
    engine::Tweens::DelayedCall(0.2f, [self] {
        LevelManager* m = self.Get();
        // The level may have been destroyed, paused or won during the 0.2 s, so everything is
        // looked up again.
        if (!m || m->status != GameState::Playing) return;
        Board& b = m->GetBoard();
        BoardView* v = m->view.Get();
        // A board still moving settles without runs (the model ran it to its end).
        if (b.dragBlocked || (v && v->Busy()) || !Matching::HasRun(b, false)) return;
        m->controller->GetCascade().FallingDown();
        if (v) v->Play(m->controller->TakeEvents());
    }, false).SetTarget(gameObject());
}

void LevelManager::LockBoosts() {
    for (auto& h : InGameBoosts)
        if (BoostIcon* icon = h.Get(); icon && icon != activatedBoost.Get()) icon->LockBoost();
}

void LevelManager::UnLockBoosts() {
    for (auto& h : InGameBoosts)
        if (BoostIcon* icon = h.Get()) icon->UnLockBoost();
}

void LevelManager::Shuffle() {
    // The hint names pieces of the arrangement that is about to change.
    HideHint();
    controller->GetRegeneration().ReGenLevel();
    if (BoardView* v = view.Get()) v->Play(controller->TakeEvents());
    idleClock = 0;
}

void LevelManager::OnBoardEvent(const BoardEvent& e) {
    // Listeners hear of the event before the level reacts, so they get a state change before the
    // banner or results appear.
    BoardEventPlayed.Raise(e);
    switch (e.kind) {
        case BoardEventKind::ItemMatch:
            RaiseDialogueEvent("items_matched");
            if (M3TutorialManager* t = tutorial.Get()) t->DisableTutorial();
            break;
        case BoardEventKind::ItemsTweened: RaiseDialogueEvent("items_tweened"); break;
        case BoardEventKind::NoMoreMatches:
            if (engine::GameObject* banner = noMatchesBanner.Get()) {
                banner->SetActive(true);
                engine::Handle<engine::GameObject> h(banner);
                engine::Tweens::DelayedCall(1.5f, [h] {
                    if (engine::GameObject* o = h.Get()) o->SetActive(false);
                }, false).SetTarget(banner);
            }
            break;
        case BoardEventKind::StateChanged: {
            const auto state = static_cast<GameState>(e.value);
            // Only the two end states are taken from the model. The others are left to this class;
            // a Playing reported by the model does not cut the slide-in short.
            if (state == GameState::PreWinAnimations || state == GameState::Win) SetGameStatus(state);
            break;
        }
        default: break;
    }
}

void LevelManager::ShowBanner() {
    // The first goal's remaining count picks the text: none left means completed, otherwise the
    // moves ran out.
    const Board& b = GetBoard();
    if (engine::Text* t = bannerText.Get())
        t->SetText(Tr(b.ingrCountTarget[0] <= 0 ? "level_completed_match3_txt" : "out_of_moves"));
    if (engine::GameObject* banner = preCompleteBanner.Get()) banner->SetActive(true);
    engine::SoundManager::Instance().PlaySound("level_complete");
    // Starts the countdown in Update, which calls for Win when it reaches zero.
    bannerClock = kBannerSeconds;
}

void LevelManager::Win() {
    if (engine::GameObject* banner = preCompleteBanner.Get()) banner->SetActive(false);
    HideHint();
    Board& b = GetBoard();
    b.SetGameStatus(GameState::Win);
    PlayerData* record = SaveManager::playerData();
    // Worked out from the count before this level; the record takes the raised count from the
    // reward afterwards.
    const LevelReward reward = LevelRules::Reward(b, levelsPlayed);
    if (record) {
        ++record->currentLevelPlayed;
        // The preference stays one ahead of the record: a count of 4 becomes 5 here and 6 is
        // stored.
        engine::Preferences::SetInt("game_count", record->currentLevelPlayed + 1);
        record->currentM3LevelPlayed = reward.levelsPlayedAfter;
    }
    M3LevelCompleteData data;
    data.mode = Core::M3GameMode;
    data.mat1 = b.ingredientCountNoTarget[0];
    data.mat2 = b.ingredientCountNoTarget[1];
    data.mat3 = b.ingredientCountNoTarget[2];
    data.mat4 = b.ingredientCountNoTarget[3];
    data.mat5 = b.ingredientCountNoTarget[4];
    data.itemsMatched = b.totalTilesMatched;
    data.match5 = b.totalMatch5;
    // Stamps collected are the initial goal minus what remains: 3 asked and 1 left gives 2.
    data.stampsCollected = b.ingrInitialCountTarget[0] - b.ingrCountTarget[0];
    data.moneyEarned = reward.moneyEarned;
    if (WindowManager* windows = Windows()) windows->ShowWindow("M3/WLevelComplete", data);
}

// Handles one phase at a time, in this order: the way home without a level, the banner, the
// slide-in, then play. Each earlier phase returns, so the idle search runs only when none of them
// is active.
void LevelManager::Update() {
    // The intro speaks once the loading curtain has gone, so the player sees
    // it and the curtain's own tap does not land on it.
    if (levelMissing) {
        // The curtain must be fully gone (its way out takes a moment) before
        // it can come down again for the next scene.
        if (CurtainDown()) return;
        // Unscaled time, so the wait also ends when timeScale is 0.
        missingClock += engine::Time::unscaledDeltaTime;
        if (missingClock < kCurtainOut) return;
        levelMissing = false;
        if (Core* core = Singleton<Core>::Instance()) core->LoadScene(SceneID::DecorScene, {}, {}, true, false);
        return;
    }
    if (!introShown && !CurtainDown()) {
        introShown = true;
        ShowIntro();
    }
    const float dt = engine::Time::deltaTime;
    // The clock is at or below zero except while the banner shows, so Win is asked for once per
    // countdown.
    if (bannerClock > 0) {
        bannerClock -= dt;
        if (bannerClock <= 0) SetGameStatus(GameState::Win);
        return;
    }
    BoardView* v = view.Get();
    if (status == GameState::WaitForPopup) {
        // The board slides in while its first fill plays; then it is playable.
        slideClock += dt;
        // Both must hold: a long first fill delays play beyond the second, and a short one does
        // not shorten it. Without a view the clock alone decides.
        if (slideClock >= kSlideIn && (!v || !v->Busy())) SetGameStatus(GameState::Playing);
        return;
    }
    // The two states can differ: the model may have finished the level while the view is still
    // playing the events that lead there. No hint may appear in that time.
    if (status != GameState::Playing || GetBoard().gameStatus() != GameState::Playing) return;
    if ((v && v->Busy()) || GetBoard().dragBlocked) {
        // The clock restarts while anything moves, so the search delay counts from the moment the
        // board comes to rest.
        idleClock = 0;
        return;
    }
    idleClock += dt;
    if (idleClock >= kSearchDelay) {
        RunSearch(false);
        idleClock = -kHintRepeat;  // the hint plays, then the next search
    }
}

}  // namespace match_three
