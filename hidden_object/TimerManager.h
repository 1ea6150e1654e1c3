#pragma once
// The round's countdown on screen: a bar that empties.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "hidden_object/rules/HOPlayRules.h"

namespace engine {
class Image;
}

class TimerManager : public engine::ComponentOf<TimerManager> {
public:
    static constexpr const char* kTypeName = "TimerManager";
    HORoundTimer timer;
    engine::Handle<engine::Image> fill;
    bool expressRound = false;

    void Update() override;
    void UpdateTimerEffect();
};
