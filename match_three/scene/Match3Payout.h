#pragma once
// Pays the results window's coins into the global coins counter.
namespace match_three {

// Adds `coins` to the player's coins (with the counter's animation when the
// counter can animate) and requests a save.
void PayCoins(double coins);

}  // namespace match_three
