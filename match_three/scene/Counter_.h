#pragma once
// A text of the level's display that prints a value of the board every
// frame; what it prints follows its object's name ("Score", "Energy Limit",
// "TargetIngr1", ...).
#include <string>

#include "engine/core/Component.h"

namespace match_three {

class Board;

class Counter_ : public engine::ComponentOf<Counter_> {
public:
    static constexpr const char* kTypeName = "Counter_";
    bool alert = false;
    float lastTime = 0;
    std::string totalText;

    // The text for a counter called `name` on `board` (empty: not a counter
    // this display knows); `playing` for the time warning.
    static std::string TextFor(const std::string& name, const Board& board, bool playing, bool* red = nullptr);

    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace match_three
