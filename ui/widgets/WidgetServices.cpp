/*
 * Each accessor tests the directly set hook, then the one in defaults, and calls just the first it
 * finds.
 */
#include "ui/widgets/WidgetServices.h"

void WidgetServices::RaiseDialogueEvent(const std::string& name) {
    // A directly set hook takes the event alone; with neither hook the event is dropped.
    if (raiseDialogueEvent) return raiseDialogueEvent(name);
    if (defaults.raiseDialogueEvent) defaults.raiseDialogueEvent(name);
}

std::vector<engine::TweenId>* WidgetServices::GlobalTweens() {
    if (globalTweens) return globalTweens();
    return defaults.globalTweens ? defaults.globalTweens() : nullptr;
}

bool WidgetServices::DialogueShowed(int index) {
    if (dialogueShowed) return dialogueShowed(index);
    return defaults.dialogueShowed && defaults.dialogueShowed(index);
}

int WidgetServices::CurrentLevelPlayed() {
    if (currentLevelPlayed) return currentLevelPlayed();
    return defaults.currentLevelPlayed ? defaults.currentLevelPlayed() : 0;
}

bool WidgetServices::IsDialogueShowing() {
    if (isDialogueShowing) return isDialogueShowing();
    return defaults.isDialogueShowing && defaults.isDialogueShowing();
}

bool WidgetServices::IsLoadingCurtainOpen() {
    if (isLoadingCurtainOpen) return isLoadingCurtainOpen();
    // Unlike the other yes/no questions, this one answers true when no hook is set, so code
    // waiting for the curtain to open is not held up.
    return !defaults.isLoadingCurtainOpen || defaults.isLoadingCurtainOpen();
}

// Clears the overriding hooks, so the next call reaches defaults again.
void WidgetServices::Reset() {
    raiseDialogueEvent = nullptr;
    globalTweens = nullptr;
    dialogueShowed = nullptr;
    currentLevelPlayed = nullptr;
    isDialogueShowing = nullptr;
    isLoadingCurtainOpen = nullptr;
}
