/*
 * Implements the round countdown, the hint picks, the memorise layout and the pause guard for the
 * tutorial. The timer needs Init before Tick does anything, and the guard's Leave answers only
 * after an Enter that held dialogue 0. The HOPlayRules functions keep no state between calls.
 */
#include "hidden_object/rules/HOPlayRules.h"

#include <algorithm>
#include <cmath>

void HORoundTimer::Init(float total, std::function<void()> action, float scale) {
    timesUpAction = std::move(action);
    timeScale = scale;
    totalTime = total;
    timeLeft = actualTimeLeft = total;
    initialized = true;
}

void HORoundTimer::ResetTimer(float percent) {
    timesUp = calledTimesUp = false;
    timeLeft = actualTimeLeft = totalTime * percent;
}

bool HORoundTimer::Tick(float deltaTime, const Holds& holds) {
    if (!initialized) return false;
    // Run-out is tested before the holds, so the action fires even while paused, on the tick after
    // the one that went below zero. Exactly zero still counts as running.
    if (actualTimeLeft < 0) {
        if (!calledTimesUp) {
            // Set before the call, so a Tick made from inside the action cannot fire it again.
            calledTimesUp = true;
            if (timesUpAction) timesUpAction();
        }
        return true;
    }
    if (paused || disabled || holds.hintRunningInExpress || holds.dialogueRunning || holds.windowOpen ||
        holds.curtainUp)
        return false;
    timeLeft -= deltaTime * timeScale;
    actualTimeLeft -= deltaTime * timeScale;
    return true;
}

// No finds yet still gives index 0, and 9 finds clamp to 7, index 6.
int HOPlayRules::ClickClipIndex(int itemsFound) { return std::clamp(itemsFound, 1, kClickClips) - 1; }

std::vector<int> HOPlayRules::PickHintTargets(std::vector<int> available, int count,
                                              const std::function<bool(int)>& stillWanted, engine::Random& random) {
    std::vector<int> picks;
    while (int(picks.size()) < count && !available.empty()) {
        int at = random.Range(0, int(available.size()));
        int entry = available[at];
        // Removed before the checks, so every pass shrinks the list and the loop ends even if all
        // entries are refused; fewer than count may come back.
        available.erase(available.begin() + at);
        if (stillWanted && !stillWanted(entry)) continue;
        if (std::find(picks.begin(), picks.end(), entry) != picks.end()) continue;
        picks.push_back(entry);
    }
    return picks;
}

engine::Vector2 HOPlayRules::MemorizePosition(int i, int n, bool wordSearch) {
    if (wordSearch) {
        int c = i % 2, r = i / 2;
        // An odd last word is moved 100 towards the middle: i = 4 of n = 5 lands at x = -12, y =
        // 80 - 100 = -20.
        float x = c * 200.0f - 112 + ((i == n - 1 && n % 2 == 1) ? 100.0f : 0.0f);
        float y = ((n - 1) / 2) * 40.0f - r * 50.0f;
        return {x, y};
    }
    int c = i % 3, r = i / 3;
    float x = c * 180.0f - 172;
    int lastRowStart = (n / 3) * 3;
    int inLastRow = n - lastRowStart;
    // Centres an unfilled last row of three columns: with n = 7 the lone object moves from -172 to
    // 8, with n = 8 the two sit at -82 and 98.
    if (i >= lastRowStart && inLastRow > 0) x += inLastRow == 1 ? 180.0f : 90.0f;
    float y = ((n - 1) / 3) * 50.0f - r * 90.0f;
    return {x, y};
}

// Rounding comes before doubling: 2.5 gives 4 and 3.5 gives 8.
double HOPlayRules::TotalReward(double moneyGot) { return std::nearbyint(moneyGot) * 2; }

int HOPauseTutorialGuard::Enter(int currentDialogueId, bool savingAllowed) {
    if (currentDialogueId != 0) return currentDialogueId;
    held = true;
    heldDialogueId = currentDialogueId;
    savingBefore = savingAllowed;
    return -1;
}

std::optional<HOPauseTutorialGuard::Restore> HOPauseTutorialGuard::Leave(bool leavingRound) {
    if (!held) return std::nullopt;
    held = false;
    // The remembered values are dropped here; -1 leaves no tutorial dialogue set.
    if (leavingRound) return Restore{-1, true};
    return Restore{heldDialogueId, savingBefore};
}
