#include "match_three/scene/Match3Payout.h"

#include "core/save/SaveManager.h"
#include "economy/CoinsManager.h"
#include "engine/core/Math.h"
#include "flow/start/Core.h"

namespace match_three {

namespace {
// The coins counter grows its own Add (with the flying icons); until it
// has one, the coins go into the record directly, which is what Add keeps.
template <class Counter>
void AddToCounter(Counter* counter, double coins) {
    if constexpr (requires(Counter& c) { c.Add(coins, true, engine::Vector2{}); }) {
        if (counter) {
            counter->Add(coins, true, engine::Vector2{0, 0});
            return;
        }
    }
    if (PlayerData* record = SaveManager::playerData()) record->totalCoins += coins;
}
}  // namespace

void PayCoins(double coins) {
    Core* core = Singleton<Core>::Instance();
    AddToCounter<CoinsManager>(core ? core->coinsManager.Get() : nullptr, coins);
    SaveManager::SaveGame(true, false, false);
}

}  // namespace match_three
