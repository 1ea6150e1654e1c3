#pragma once
// Fixed coin worths of the pickups of a hidden-object round.

struct MoneyWorth {
    static constexpr float LOOSE_COIN = 3.0f;
    static constexpr float QUILLMOTH_LOGO = 10.0f;
    static constexpr float BOMB_BONUS = 2.0f;
    static constexpr float COMPLETION_BONUS = 50.0f;
};
