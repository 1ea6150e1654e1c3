/*
 * Builds the table of callbacks through which widgets ask about the running game. Each callback
 * goes through StartedCore, so before start-up or while quitting it gives a neutral answer: no
 * event, null, false, 0, or an open curtain. Nothing is captured; the Core, the record and the
 * registry slots are looked up on each call, so a table built early still sees slots filled later.
 */
#include "flow/start/CoreWidgetServices.h"

#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/ManagerRegistry.h"

namespace {
// Only a Core that has run its start-up: asking the singleton before that
// would create one and run the whole start-up from inside a widget.
Core* StartedCore() {
    if (!Core::alreadyInit || engine::Engine::isQuitting) return nullptr;
    return Singleton<Core>::Instance();
}
}  // namespace

WidgetServiceHooks StartedCoreWidgetServices() {
    WidgetServiceHooks hooks;
    hooks.raiseDialogueEvent = [](const std::string& name) {
        const auto& raise = ManagerRegistry::Instance().raiseDialogueEvent;
        if (Core* core = StartedCore(); core && raise) raise(*core, name);
    };
    hooks.globalTweens = []() -> std::vector<engine::TweenId>* {
        Core* core = StartedCore();
        return core ? &core->globalTweens : nullptr;
    };
    // With three flags stored, index 2 reads the last one and index 3 answers false; a negative
    // index is rejected before the signed comparison.
    hooks.dialogueShowed = [](int index) {
        const PlayerData* record = StartedCore() ? SaveManager::playerData() : nullptr;
        if (!record || !record->dialogueShowed || index < 0) return false;
        const auto& shown = *record->dialogueShowed;
        return index < static_cast<int>(shown.size()) && shown[index];
    };
    hooks.currentLevelPlayed = [] {
        const PlayerData* record = StartedCore() ? SaveManager::playerData() : nullptr;
        return record ? record->currentLevelPlayed : 0;
    };
    hooks.isDialogueShowing = [] {
        const auto& showing = ManagerRegistry::Instance().isDialogueShowing;
        Core* core = StartedCore();
        return core && showing && showing(*core);
    };
    // No Core or no loading controller counts as open.
    hooks.isLoadingCurtainOpen = [] {
        Core* core = StartedCore();
        LoadingController* loading = core ? core->loadingController.Get() : nullptr;
        return !loading || loading->IsDoneTweenOut();
    };
    return hooks;
}
