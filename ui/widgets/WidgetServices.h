#pragma once
// What the panels and widgets ask of the rest of the game: the tutorial's
// event channel, the list of tweens that survive a scene change, two facts
// of the player record, and whether a dialogue line or the loading curtain
// holds play. A hook left empty falls back to `defaults`, which the central
// object fills before main (flow/start/CoreWidgetServices.cpp: the running
// Core, or a harmless answer while it has not started), and to a harmless
// answer when nothing filled them (tools and tests of the window framework
// alone), so tests swap in fakes without a whole start-up.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenId.h"

struct WidgetServiceHooks {
    std::function<void(const std::string&)> raiseDialogueEvent;
    std::function<std::vector<engine::TweenId>*()> globalTweens;
    std::function<bool(int)> dialogueShowed;
    std::function<int()> currentLevelPlayed;
    std::function<bool()> isDialogueShowing;
    std::function<bool()> isLoadingCurtainOpen;
};

struct WidgetServices {
    // The game's answers; Reset leaves them alone.
    static inline WidgetServiceHooks defaults;

    static inline std::function<void(const std::string&)> raiseDialogueEvent;
    static inline std::function<std::vector<engine::TweenId>*()> globalTweens;
    static inline std::function<bool(int)> dialogueShowed;
    static inline std::function<int()> currentLevelPlayed;
    static inline std::function<bool()> isDialogueShowing;
    // The loading screen's IsDoneTweenOut: false while the curtain covers the scene.
    static inline std::function<bool()> isLoadingCurtainOpen;

    static void RaiseDialogueEvent(const std::string& name);
    // Null when there is no list to keep tweens in.
    static std::vector<engine::TweenId>* GlobalTweens();
    static bool DialogueShowed(int index);
    static int CurrentLevelPlayed();
    static bool IsDialogueShowing();
    static bool IsLoadingCurtainOpen();

    static void Reset();
};
