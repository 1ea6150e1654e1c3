#pragma once
// What is left of the match-three kit's own economy: lives with a refill
// countdown and kit gems. They are not the game's coins or gems, are never
// saved and start at zero with every run; the level's "Lifes" and "Gems"
// counters read them.
#include <string>

namespace match_three {

class InitScript {
public:
    static inline int Lifes = 0;
    static inline int Gems = 0;
    static inline float RestLifeTimer = 0;  // seconds to the next life; 0 or less: idle
    static inline std::string DateOfExit;
    static inline int CapOfLife = 5;
    // The kit settings menu's switches (KitSettings).
    static inline bool sound = false;
    static inline bool music = false;

    // The lives, first lowered to the cap when above it.
    static int GetLife();
    static void AddLife(int count);
    // Only with lives left; a count above the lives goes below zero.
    static void SpendLife(int count);
    static void RestoreLifes() { Lifes = CapOfLife; }
    static void AddGems(int count) { Gems += count; }
    static void SpendGems(int count) { Gems -= count; }
    static void SetGems(int count) { Gems = count; }
    // "Level.007.StarsCount".
    static std::string GetLevelKey(int number);
    static void ResetForTests();
};

// The refill countdown (the kit's LIFESAddCounter), with the time away and
// the frame step handed in.
class LifeRefill {
public:
    float hours = 0, minutes = 15, seconds = 60;  // one life: 960 s
    float TotalTimeForRestLife() const { return seconds + hours * 3600 + minutes * 60; }

    // Back after `passedSeconds` away: all lives when the whole refill
    // passed (false: nothing to count), else the time counts once (true).
    bool CheckPassedTime(double passedSeconds);
    // One step of the countdown; adds at most one life.
    void TimeCount(float tick);
    // "   Full" at the cap, else mm:ss (h:mm:ss with an hours part).
    std::string CountdownText() const;
};

}  // namespace match_three
