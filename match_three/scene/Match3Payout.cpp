#include "match_three/scene/Match3Payout.h"

#include "economy/CoinsManager.h"
#include "flow/start/Core.h"

namespace match_three {

// The counter pays: the floating text, the flying coins and the save.
void PayCoins(double coins) {
    Core* core = Singleton<Core>::Instance();
    if (CoinsManager* counter = core ? core->coinsManager.Get() : nullptr) counter->Add(coins, true, {0, 0});
}

}  // namespace match_three
