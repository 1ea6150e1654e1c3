#pragma once
// The level on screen: it runs the board model through the level's states
// (preparation, play, the win banner, the win), plays the model's events on
// the board view, arms the hint after the board settles and opens the intro
// and the results windows.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/LevelData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace match_three {

class BoardView;
class BoostIcon;
class M3TutorialManager;

class LevelManager : public engine::ComponentOf<LevelManager> {
public:
    static constexpr const char* kTypeName = "LevelManager";
    static constexpr float kSearchDelay = 1.0f;  // the search waits after the board settles
    static constexpr float kHintRepeat = 1.0f;   // and the hint plays this long before the next search
    static constexpr float kSlideIn = 1.0f;
    static constexpr float kBannerSeconds = 3.0f;
    static constexpr float kCurtainOut = 1.5f;

    static inline engine::Handle<LevelManager> THIS;

    LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    int levelNumber = 1;
    engine::Handle<BoardView> view;
    engine::Handle<M3TutorialManager> tutorial;
    engine::Handle<engine::GameObject> gameField, ingrObject, preCompleteBanner, noMatchesBanner;
    engine::Handle<engine::Text> bannerText;
    bool gameFieldUnblockable = false;
    int passLevelCounter = 0;

    BoardController& Controller() { return *controller; }
    Board& GetBoard() { return controller->GetBoard(); }
    GameState gameStatus() const { return status; }
    void SetGameStatus(GameState state);

    // The hint the player sees now, or null.
    const Hint* ShownHint() const { return hintShowing ? &hint : nullptr; }
    // A search at once, also while a dialogue shows (the tutorial's "make_a_match").
    void ForcedSearch();
    // Boosters: the active one (null when none); extra moves are given at
    // once and leave none active; the hand stays until its free swap.
    bool usedEnergyBoost = false;
    BoostIcon* ActivatedBoost() const;
    void SetActivatedBoost(BoostIcon* boost);
    // The shuffle booster: the board regenerates without runs.
    void Shuffle();
    // The level's booster buttons; the counters some boosters write.
    std::vector<engine::Handle<BoostIcon>> InGameBoosts;
    int BoostColorfullBomb = 0, BoostPackage = 0, BoostStriped = 0;
    // After a booster's effect: 0.2 s later the board's runs, if any, clear.
    void FindMatchDelay();
    // Every booster but the active one shows its lock; and back.
    void LockBoosts();
    void UnLockBoosts();
    // Each board event as the view plays it (the level's gauges listen).
    engine::EventChannel<const BoardEvent&> BoardEventPlayed{"LevelManager.BoardEventPlayed"};

    // The match-three levels played before this one.
    int LevelsPlayed() const { return levelsPlayed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowIntro();
    void OfferSkip();
    void PrepareGame();
    void InitTargets();
    void RunSearch(bool forced);
    void HideHint();
    void TrySwap(int col, int row, MoveDirection direction);
    bool CanDrag(int col, int row) const;
    void OnBoardEvent(const BoardEvent& e);
    void ShowBanner();
    void Win();
    bool TutorialDue() const;
    bool CurtainDown() const;

    std::unique_ptr<BoardController> controller;
    LevelData level;
    GameState status = GameState::Map;
    int levelsPlayed = 0;
    float slideClock = 0;
    float idleClock = 0;
    float bannerClock = -1;
    Hint hint;
    bool hintShowing = false;
    bool introShown = false;
    bool levelMissing = false;
    float missingClock = 0;
    engine::Handle<BoostIcon> activatedBoost;
};

}  // namespace match_three
