#pragma once
// Start-up of the counters' services: the "coin_click" sound group and the
// reward handlers through which Utilities::AddRegular pays coins, gems,
// experience, materials and storage slots.
class Core;

void ConnectCounters(Core& core);
// The handlers alone (tests register them without a whole start-up).
void RegisterCounterRewardGrants();
