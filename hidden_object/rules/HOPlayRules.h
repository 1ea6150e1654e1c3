#pragma once
// The scene side's own rules, kept out of the components so tests drive them
// without a window: the round timer, when a round is over, the find sound,
// the hint picks, the memorise layout and the results window's numbers.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/Random.h"

// The countdown of a round. It counts only while nothing holds it; once the
// time has gone below zero it calls its action once per run.
class HORoundTimer {
public:
    struct Holds {
        bool hintRunningInExpress = false;
        bool dialogueRunning = false;
        bool windowOpen = false;
        bool curtainUp = false;
    };

    bool paused = false;
    bool disabled = false;
    float timeLeft = 0;
    float actualTimeLeft = 0;
    float totalTime = 0;
    float timeScale = 1;
    bool timesUp = false;
    bool calledTimesUp = false;
    bool initialized = false;
    std::function<void()> timesUpAction;

    void Init(float total, std::function<void()> action, float scale);
    void ResetTimer(float percent);
    // One frame of scaled time; true when the timer counted or has run out.
    bool Tick(float deltaTime, const Holds& holds);
};

class HOPlayRules {
public:
    HOPlayRules() = delete;

    // The click sound group holds seven rising clips; the n-th find of a
    // round plays clip min(n, 7), so its index runs 0 to 6.
    static constexpr int kClickClips = 7;
    static int ClickClipIndex(int itemsFound);

    // A slot's set-up finds nobody to send: once time is up or no customer is
    // owed, or once the listed names have run out (nothing left to ask for),
    // the round ends when no customer is in the scene and no coin waits.
    struct EndCheck {
        bool timesUp = false;
        int customersLeft = 0;
        bool listedNamesLeft = true;
        int activeCustomers = 0;
        int coinsNotCollected = 0;
    };
    static bool NoCustomerToSend(const EndCheck& c) { return c.timesUp || c.customersLeft <= 0 || !c.listedNamesLeft; }
    static bool RoundOver(const EndCheck& c) {
        return NoCustomerToSend(c) && c.activeCustomers == 0 && c.coinsNotCollected == 0;
    }

    // Picks up to `count` entries of `available` at random (each at most
    // once); entries for which `stillWanted` is false (found meanwhile, as
    // during a hint's zoom-out) are dropped and another is chosen.
    static std::vector<int> PickHintTargets(std::vector<int> available, int count,
                                            const std::function<bool(int)>& stillWanted, engine::Random& random);

    // Where the memorise window puts object i of n (pixels in its panel).
    static engine::Vector2 MemorizePosition(int i, int n, bool wordSearch);

    // The results window's coins: the round's coins rounded half to even, twice.
    static double TotalReward(double moneyGot);
    // The next-level button shows unless two levels are played or the stamp
    // card is full.
    static bool ShowNextLevel(int currentLevelPlayed, int stampLogo) { return currentLevelPlayed != 2 && stampLogo < 5; }
    // Slider value of the gift bar for the n-th results window of the run.
    static float GiftBarValue(int levelCount) {
        float v = levelCount / 50.0f;
        return v < 0 ? 0 : (v > 1 ? 1 : v);
    }
};

// The pause window opened in the first tutorial round sets the tutorial's
// dialogue aside (the round must not wait for it behind the window) and the
// tutorial holds saving off. Leaving the window gives both back; leaving the
// round through it ends the tutorial round, so saving is on again.
struct HOPauseTutorialGuard {
    int heldDialogueId = -1;
    bool savingBefore = true;
    bool held = false;

    // The dialogue id to set while the window is open.
    int Enter(int currentDialogueId, bool savingAllowed);
    struct Restore {
        int dialogueId = -1;
        bool savingAllowed = true;
    };
    // Nothing to restore unless Enter held the tutorial.
    std::optional<Restore> Leave(bool leavingRound);
};
