/*
 * Keeps the lives within their cap and runs the countdown that gives them back. The state is
 * static in InitScript, so every LifeRefill works on the same lives and timer, each with its own
 * refill length.
 */
#include "match_three/kit/KitLives.h"

#include <cmath>
#include <cstdio>

namespace match_three {

int InitScript::GetLife() {
    if (Lifes > CapOfLife) Lifes = CapOfLife;
    return Lifes;
}

void InitScript::AddLife(int count) {
    Lifes += count;
    if (Lifes > CapOfLife) Lifes = CapOfLife;
}

void InitScript::SpendLife(int count) {
    if (Lifes > 0) Lifes -= count;
}

std::string InitScript::GetLevelKey(int number) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "Level.%03d.StarsCount", number);
    return buf;
}

void InitScript::ResetForTests() {
    Lifes = Gems = 0;
    RestLifeTimer = 0;
    DateOfExit.clear();
    CapOfLife = 5;
    sound = music = false;
}

bool LifeRefill::CheckPassedTime(double passedSeconds) {
    // With 3 of 5 lives and 960 s a life, more than 1920 s away fills them all. At the cap nothing
    // is missing, so any positive time ends here.
    if (passedSeconds > static_cast<double>(TotalTimeForRestLife()) * (InitScript::CapOfLife - InitScript::Lifes)) {
        InitScript::Lifes = InitScript::CapOfLife;
        InitScript::RestLifeTimer = 0;
        return false;
    }
    TimeCount(static_cast<float>(passedSeconds));
    return true;
}

void LifeRefill::TimeCount(float tick) {
    // An idle timer is set to a full round before the tick comes off it.
    if (InitScript::RestLifeTimer <= 0) InitScript::RestLifeTimer = TotalTimeForRestLife();
    InitScript::RestLifeTimer -= tick;
    // A life is paid out at 1 s left and the timer starts over at full length, so whatever a long
    // tick had beyond that is dropped.
    if (InitScript::RestLifeTimer <= 1 && InitScript::Lifes < InitScript::CapOfLife) {
        InitScript::AddLife(1);
        InitScript::RestLifeTimer = TotalTimeForRestLife();
    }
}

std::string LifeRefill::CountdownText() const {
    if (InitScript::Lifes >= InitScript::CapOfLife) return "   Full";
    const float t = InitScript::RestLifeTimer;
    char buf[32];
    if (hours <= 0) {
        const int m = static_cast<int>(std::floor(t / 60));
        // 125 s leaves 5 s after its 2 whole minutes and reads 02:05.
        const int s = static_cast<int>(std::floor(t - m * 60.0f));
        std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
    } else {
        const int h = static_cast<int>(std::floor(t / 3600));
        const int m = static_cast<int>(std::floor((t - h * 3600.0f) / 60));
        const int s = static_cast<int>(std::floor(t - h * 3600.0f - m * 60.0f));
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    }
    return buf;
}

}  // namespace match_three
