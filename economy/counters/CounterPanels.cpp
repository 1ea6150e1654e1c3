/*
 * Links the coins and gems boxes to their managers in Core: OwnCounter names the counter to
 * subscribe to, null without Core, which leaves the box unsubscribed, and the add button opens
 * that counter's shop.
 */
#include "economy/counters/CounterPanels.h"

#include "economy/CoinsManager.h"
#include "economy/GemsManager.h"
#include "flow/start/Core.h"

GlobalPanelBase* CoinsPanelController::OwnCounter() const {
    Core* core = Singleton<Core>::Instance();
    return core ? core->coinsManager.Get() : nullptr;
}

void CoinsPanelController::OnTappedAdd() {
    if (Core* core = Singleton<Core>::Instance(); core && core->coinsManager) core->coinsManager->ShowBuyShop();
}

GlobalPanelBase* GemsPanelController::OwnCounter() const {
    Core* core = Singleton<Core>::Instance();
    return core ? core->gemsManager.Get() : nullptr;
}

void GemsPanelController::OnTappedAdd() {
    if (Core* core = Singleton<Core>::Instance(); core && core->gemsManager) core->gemsManager->ShowBuyShop();
}
