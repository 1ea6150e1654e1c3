#pragma once
// The requirement keys that ask only about the player record, the clock and
// the content tables: levels finished, logos, days played, amulets, player
// levels, collection items, the version and the ad placements.
#include <functional>

// totalDaysPlayed: the running clock's count; empty means a fresh clock on
// the device's UTC time.
void RegisterEconomyRequirements(std::function<int()> totalDaysPlayed = {});
