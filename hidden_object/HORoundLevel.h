#pragma once
// What the round asks of the level sequence: its time, counting the level,
// starting the next one and whether the round pays.
namespace HORoundLevel {
float LevelTime();
void IncreaseLevelPlayed();
void PlayNextLevel();
}  // namespace HORoundLevel

namespace HORoundLevel {
// Story and event levels pay the round's coins to the player.
bool PaysCoins();
// Adds coins to the player's purse (the coin counter's Add, once the
// counters carry it).
void GrantCoins(double amount);
}  // namespace HORoundLevel
