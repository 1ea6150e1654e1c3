#include "ui/widgets/WidgetServices.h"

#include "core/save/SaveManager.h"
#include "flow/start/Core.h"

namespace {
// Only a Core that has run its start-up: asking the singleton before that
// would create one and run the whole start-up from inside a widget.
Core* StartedCore() {
    if (!Core::alreadyInit || engine::Engine::isQuitting) return nullptr;
    return Singleton<Core>::Instance();
}
}  // namespace

void WidgetServices::RaiseDialogueEvent(const std::string& name) {
    if (raiseDialogueEvent) return raiseDialogueEvent(name);
    if (Core* core = StartedCore())
        if (DialogueManager* dialogue = core->dialogueManager.Get()) dialogue->DialogueEvent.Raise(name);
}

std::vector<engine::TweenId>* WidgetServices::GlobalTweens() {
    if (globalTweens) return globalTweens();
    Core* core = StartedCore();
    return core ? &core->globalTweens : nullptr;
}

bool WidgetServices::DialogueShowed(int index) {
    if (dialogueShowed) return dialogueShowed(index);
    const PlayerData* record = StartedCore() ? SaveManager::playerData() : nullptr;
    if (!record || !record->dialogueShowed || index < 0) return false;
    const auto& shown = *record->dialogueShowed;
    return index < static_cast<int>(shown.size()) && shown[index];
}

int WidgetServices::CurrentLevelPlayed() {
    if (currentLevelPlayed) return currentLevelPlayed();
    const PlayerData* record = StartedCore() ? SaveManager::playerData() : nullptr;
    return record ? record->currentLevelPlayed : 0;
}

bool WidgetServices::IsDialogueShowing() {
    if (isDialogueShowing) return isDialogueShowing();
    Core* core = StartedCore();
    DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
    return dialogue && dialogue->IsShowing();
}

bool WidgetServices::IsLoadingCurtainOpen() {
    if (isLoadingCurtainOpen) return isLoadingCurtainOpen();
    Core* core = StartedCore();
    LoadingController* loading = core ? core->loadingController.Get() : nullptr;
    return !loading || loading->IsDoneTweenOut();
}

void WidgetServices::Reset() {
    raiseDialogueEvent = nullptr;
    globalTweens = nullptr;
    dialogueShowed = nullptr;
    currentLevelPlayed = nullptr;
    isDialogueShowing = nullptr;
    isLoadingCurtainOpen = nullptr;
}
