#pragma once
// The requirement keys about decor and the payout of a "decor" reward, both
// answered by the decor manager. Registered when the manager is made.
class DecorManager;

void RegisterDecorRequirements(DecorManager& manager);
void RegisterDecorRewards(DecorManager& manager);
