/*
 * Connects the economy's hooks to the windows, tooltips, hidden-object rules and clock, so that
 * the managers need not depend on those directly. Callbacks keep handles and look the target up on
 * each call, doing nothing or giving a neutral answer when it is gone. Hooks on a manager instance
 * are skipped when that manager is missing, while static hooks are set regardless. The managers in
 * Core therefore have to exist before the connecting starts.
 */
#include "game/start/EconomyHooks.h"

#include <any>
#include <memory>
#include <string>

#include "economy/AchievementTeaserController.h"
#include "economy/AchievementsManager.h"
#include "economy/AmuletsManager.h"
#include "economy/CoinsManager.h"
#include "economy/AnnouncementManager.h"
#include "economy/CooldownManager.h"
#include "economy/LevelingManager.h"
#include "economy/DialogueManager.h"
#include "economy/StorageManager.h"
#include "economy/windows/WAchievement.h"
#include "economy/windows/WBuyAmulet.h"
#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/TimeManagerHost.h"
#include "game/devtools/DebugPanelController.h"
#include "game/version/VersionManager.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HORoundOptions.h"
#include "hidden_object/rules/HOUtilities.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Log.h"

namespace {

// Joins both translated texts with a bar into the single argument that is passed to the info
// window. The translation is done at the time of the call, so it follows the current language.
std::string InfoText(const std::string& titleKey, const std::string& messageKey) {
    const engine::Localization& texts = engine::Localization::Instance();
    return texts.Translate(titleKey) + "|" + texts.Translate(messageKey);
}

void ConnectCooldowns(Core& core) {
    if (!core.cooldownManager) return;
    engine::Handle<TimeManagerHost> host = core.timeManagerHost;
    // Gives no time at all until the server time is available, which lets the cooldowns tell
    // "unknown" from a real time.
    core.cooldownManager->clock.gameTime = [host]() -> std::optional<engine::DateTime> {
        const TimeManagerHost* h = host.Get();
        if (!h || !h->clock.isServerTimeAvailable()) return std::nullopt;
        return h->clock.serverTime;
    };
}

void ConnectStorage(Core& core) {
    // The bare pointer is used only while connecting; the callback that needs the storage later
    // holds the handle `self`.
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
    // The pending handle is shared because copying a std::function copies its captures, and every
    // copy has to see the same waiting call. The earlier call is stopped before the new one is
    // made, so of two requests in quick succession only the second check runs.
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
    // The amulets get the same cooldown manager that ConnectCooldowns has given its clock.
    core.amuletsManager->cooldowns = core.cooldownManager;
    core.amuletsManager->hooks.showWindow = [windows](const std::string& name, AmuletID id) {
        // The argument is stored as an AmuletID, so the window has to read it back as exactly that
        // type and not as an int.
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

// Translates the hidden-object mode into the economy's own kind of round. A mode without a case
// here counts as Other, so a new mode that needs its own kind must be added to both.
LevelRoundKind RoundKindOf(HOGameMode mode) {
    switch (mode) {
        case HOGameMode::Memory: return LevelRoundKind::Memory;
        case HOGameMode::OneByOne: return LevelRoundKind::OneByOne;
        case HOGameMode::MemoryFlash: return LevelRoundKind::MemoryFlash;
        case HOGameMode::Express: return LevelRoundKind::Express;
        case HOGameMode::Survival: return LevelRoundKind::Survival;
        default: return LevelRoundKind::Other;
    }
}

#ifdef DWELLORY_DEVELOPMENT
// The caption of a drop-down's choice; empty while nothing is chosen.
std::string ChosenText(engine::Handle<DebugPanelController> panel,
                       engine::Handle<engine::Dropdown> DebugPanelController::*field) {
    // The pointer to member lets one function read any of the panel's drop-downs. Panel and
    // drop-down are both looked up anew, as either may be gone by the time of the call.
    DebugPanelController* p = panel.Get();
    engine::Dropdown* dropdown = p ? (p->*field).Get() : nullptr;
    // The first entry, index 0, stands for no choice, so its caption is not returned even though
    // it is displayed.
    if (!dropdown || dropdown->value() == 0) return {};
    engine::Text* caption = dropdown->captionText.Get();
    return caption ? caption->text : std::string();
}
#endif

// The level sequence sets and reads the hidden-object round, which sits
// above the economy, and takes the developer panel's test choices.
void ConnectLeveling(Core& core) {
    LevelingHooks& hooks = LevelingManager::hooks;
    hooks.setHiddenObjectRound = [](const std::string& modeCode, int sceneIdx) {
        HOUtilities::SetGameMode(modeCode);
        // A negative index changes the mode only and keeps the scene set before.
        if (sceneIdx >= 0) HOGameplayManager::HOSceneIdx = sceneIdx;
    };
    // These callbacks read the static values when called, so they report the current round and not
    // the one at connecting time.
    hooks.roundKind = [] { return RoundKindOf(HOGameplayManager::HOGameMode); };
    hooks.pictureSearch = [] { return HOGameplayManager::HOSearchMode == HOSearchMode::Picture; };
    hooks.sceneName = [](int k) {
        // An index outside the list gives an empty name instead of reading past its end.
        return k >= 0 && k < static_cast<int>(HOUtilities::SCENE_NAME.size()) ? HOUtilities::SCENE_NAME[k]
                                                                               : std::string();
    };
    hooks.modeTexture = [](std::string_view mode) { return HOUtilities::GetModeTexture(mode); };
    hooks.roundDebugMode = [] { return HORoundOptions::debugMode; };
#ifdef DWELLORY_DEVELOPMENT
    engine::Handle<DebugPanelController> panel = core.debugPanelController;
    hooks.testScene = [panel] { return ChosenText(panel, &DebugPanelController::dropDownTestScene); };
    hooks.testMode = [panel] { return ChosenText(panel, &DebugPanelController::dropDownTestMode); };
    hooks.testScenePack = [panel] { return ChosenText(panel, &DebugPanelController::dropDownTestScenePack); };
#else
    (void)core;  // a release build has no test choices
#endif
}

// A version text that is no version number keeps the announcement closed.
void ConnectAnnouncements() {
    AnnouncementManager::versionPassed = [](const std::string& value, const std::string& version) {
        try {
            return VersionManager::CheckIfVersionIsPassed(value, version);
        } catch (const std::exception&) {
            return false;
        }
    };
}

// Packs the coin manager into the two functions an amulet purchase needs. Without a manager both
// answer false, so nothing counts as affordable and no purchase is paid.
AmuletCoins CoinsFor(engine::Handle<CoinsManager> coins) {
    AmuletCoins out;
    out.hasAmount = [coins](double amount) {
        CoinsManager* c = coins.Get();
        return c && c->HasAmount(amount);
    };
    out.trySubtract = [coins](double amount, bool useAnimation) {
        CoinsManager* c = coins.Get();
        return c && c->TrySubtract(amount, useAnimation);
    };
    return out;
}

void ConnectEconomyWindows(Core& core) {
    WBuyAmulet::coins = CoinsFor(core.coinsManager);
    // The dialogue player is made after the plain managers: look it up
    // when the window closes.
    WAchievement::startDialogue = [](int id) {
        // Goes through the singleton instead of capturing `core`, because a handle copied now
        // would still be empty.
        Core* c = Singleton<Core>::Instance();
        if (DialogueManager* d = c ? c->dialogueManager.Get() : nullptr) d->ShowDialogue(id, 0, false);
    };
}

}  // namespace

// Call this once the managers and the window and tooltip managers are stored in `core`: handles
// are copied here, and one that is still empty stays empty in its callback.
void ConnectEconomyHooks(Core& core) {
    ConnectLeveling(core);
    ConnectAnnouncements();
    ConnectCooldowns(core);
    ConnectStorage(core);
    ConnectAmulets(core);
    ConnectAchievements(core);
    ConnectEconomyWindows(core);
}
