#pragma once
// What the round asks of the level sequence: its time, counting the level
// and starting the next one. The level sequence is not part of the game yet;
// until it is, a round runs the time of a round outside the sequence and
// counts the level in the player record itself.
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
