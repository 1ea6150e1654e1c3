#include "game/start/EconomyHooks.h"

#include <any>
#include <memory>
#include <string>

#include "economy/AchievementTeaserController.h"
#include "economy/AchievementsManager.h"
#include "economy/AmuletsManager.h"
#include "economy/CoinsManager.h"
#include "economy/CooldownManager.h"
#include "economy/DialogueManager.h"
#include "economy/StorageManager.h"
#include "economy/windows/WAchievement.h"
#include "economy/windows/WBuyAmulet.h"
#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/TimeManagerHost.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Log.h"

namespace {

std::string InfoText(const std::string& titleKey, const std::string& messageKey) {
    const engine::Localization& texts = engine::Localization::Instance();
    return texts.Translate(titleKey) + "|" + texts.Translate(messageKey);
}

void ConnectCooldowns(Core& core) {
    if (!core.cooldownManager) return;
    engine::Handle<TimeManagerHost> host = core.timeManagerHost;
    core.cooldownManager->clock.gameTime = [host]() -> std::optional<engine::DateTime> {
        const TimeManagerHost* h = host.Get();
        if (!h || !h->clock.isServerTimeAvailable()) return std::nullopt;
        return h->clock.serverTime;
    };
}

void ConnectStorage(Core& core) {
    StorageManager* storage = core.storageManager.Get();
    if (!storage) return;
    engine::Handle<TooltipManager> tooltips = core.tooltipManager;
    engine::Handle<WindowManager> windows = core.windowManager;
    engine::Handle<StorageManager> self = storage;
    StorageHooks& hooks = storage->hooks;
    hooks.showFloatingText = [tooltips](const std::string& text, engine::Vector2 position, engine::Color color,
                                        int fontSize, float duration) {
        if (TooltipManager* t = tooltips.Get()) t->ShowGotSomethingText(text, position, color, fontSize, duration);
    };
    hooks.showInfo = [windows](const std::string& titleKey, const std::string& messageKey) {
        if (WindowManager* w = windows.Get()) w->ShowWindow("AllScene/WInfo", std::any(InfoText(titleKey, messageKey)), false);
    };
    hooks.openWindow = [windows](const std::string& name) {
        if (WindowManager* w = windows.Get()) w->ShowWindow(name, {}, false);
    };
    // One check waits at a time; it belongs to the storage (dies with it) and
    // is spared by scene loads.
    auto pending = std::make_shared<engine::Handle<engine::Tween>>();
    hooks.schedulePendingCheck = [self, pending](float delay, std::function<void()> check) {
        if (engine::Tween* t = pending->Get()) t->Kill(false);
        engine::Tween& call = engine::Tweens::DelayedCall(delay, std::move(check), true);
        call.SetId(engine::TweenId(std::string("global"))).SetTarget(self);
        *pending = engine::Handle<engine::Tween>(&call);
    };
}

void ConnectAmulets(Core& core) {
    if (!core.amuletsManager) return;
    engine::Handle<WindowManager> windows = core.windowManager;
    core.amuletsManager->cooldowns = core.cooldownManager;
    core.amuletsManager->hooks.showWindow = [windows](const std::string& name, AmuletID id) {
        if (WindowManager* w = windows.Get()) w->ShowWindow(name, std::any(id));
    };
    core.amuletsManager->hooks.showInfo = [windows](const std::string& titleKey, const std::string& messageKey) {
        if (WindowManager* w = windows.Get()) w->ShowWindow("AllScene/WInfo", std::any(InfoText(titleKey, messageKey)));
    };
}

void ConnectAchievements(Core& core) {
    if (!core.achievementsManager) return;
    engine::Handle<AchievementTeaserController> teaser = core.achievementTeaserController;
    core.achievementsManager->hooks.showTeaser = [teaser](int idx, int percent) {
        if (AchievementTeaserController* t = teaser.Get()) t->showAchievement(idx, percent);
    };
}

// The coins counter charges with its own not-enough message once it has
// TrySubtract; until then the window reads and charges the record itself.
template <class Coins>
AmuletCoins CoinsFor(engine::Handle<Coins> coins, engine::Handle<WindowManager> windows) {
    AmuletCoins out;
    if constexpr (requires(Coins& c) {
                      c.HasAmount(1.0);
                      c.TrySubtract(1.0, true);
                  }) {
        out.hasAmount = [coins](double amount) {
            Coins* c = coins.Get();
            return c && c->HasAmount(amount);
        };
        out.trySubtract = [coins](double amount, bool useAnimation) {
            Coins* c = coins.Get();
            return c && c->TrySubtract(amount, useAnimation);
        };
    } else {
        out.hasAmount = [](double amount) {
            const PlayerData* record = SaveManager::playerData();
            return record && amount <= record->totalCoins;
        };
        out.trySubtract = [windows](double amount, bool) {
            PlayerData* record = SaveManager::playerData();
            if (record && amount <= record->totalCoins) {
                record->totalCoins -= amount;
                SaveManager::SaveGame(true, false, false);
                return true;
            }
            if (WindowManager* w = windows.Get())
                w->ShowWindow("AllScene/WInfo", std::any(InfoText("amulet_no_coins_title", "amulet_no_coins")));
            return false;
        };
    }
    return out;
}

template <class Dialogue>
void StartDialogue(Dialogue& dialogue, int id) {
    if constexpr (requires { dialogue.ShowDialogue(id, 0, false); }) dialogue.ShowDialogue(id, 0, false);
    else engine::Log::Info("[WAchievement] Dialogue " + std::to_string(id) + " waits for the dialogue player");
}

void ConnectEconomyWindows(Core& core) {
    WBuyAmulet::coins = CoinsFor(core.coinsManager, core.windowManager);
    // The dialogue player is made after the plain managers: look it up
    // when the window closes.
    WAchievement::startDialogue = [](int id) {
        Core* c = Singleton<Core>::Instance();
        if (DialogueManager* d = c ? c->dialogueManager.Get() : nullptr) StartDialogue(*d, id);
    };
}

}  // namespace

void ConnectEconomyHooks(Core& core) {
    ConnectCooldowns(core);
    ConnectStorage(core);
    ConnectAmulets(core);
    ConnectAchievements(core);
    ConnectEconomyWindows(core);
}
