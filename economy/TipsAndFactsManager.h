#pragma once
// The tip line of the results windows: a fun fact about the house after a
// level, or, for the pause, a hint that fits the round being played.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Random;
}

enum class TipsState : int { GameComplete = 0, Pause = 1 };

class TipsAndFactsManager : public engine::ComponentOf<TipsAndFactsManager> {
public:
    static constexpr const char* kTypeName = "TipsAndFactsManager";

    int buyDecorTipsFactCount = 0;
    int funFactsCount = 50;
    int extrasTipsCount = 15;
    int storyTipsCount = 17;
    int bonusTipsCount = 1;
    int memoryTipsCount = 1;

    std::string GetTips(TipsState state) const;
    // The same with a given random source and arcade timing.
    std::string GetTips(TipsState state, engine::Random& random, bool arcadeMode) const;
};
