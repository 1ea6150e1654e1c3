#pragma once
// How start-up reaches the managers of the subsystems above it. Core.Init
// keeps its order and calls each named slot at its place; the game assembly
// fills the slots once before start-up (RegisterGameManagers in
// game/start). An empty slot does nothing, so start-up without the game (the
// tests of the lower layers) simply skips those managers.
#include <functional>
#include <string>

class Core;
class LogOverlay;

struct ManagerRegistry {
    using Step = std::function<void(Core&)>;

    // The steps of Core.Init, in the order it runs them.
    Step decorCatalogue;      // DecorManager made and Init, before the record is installed
    Step achievementTeaser;   // "AllScene/AchievementTeaser" under the top-layer canvas, inactive
    Step debugPanel;          // development builds with the panel switched on: "AllScene/Debug Panel"
    Step counters;            // the coins, gems, experience and cooldown components
    Step storage;             // after the clock: the storage component
    Step tipsAndFacts;
    Step screenshot;
    Step specialOffers;
    Step announcements;
    Step versions;            // VersionManager
    Step reminders;           // LocalNotificationManager
    Step plainManagers;       // achievements, amulets, hidden-object settings, features
    Step dialogueManager;     // "AllScene/DialogueManager" under the overlay canvas
    Step loadM3Level;         // first start only
    Step coinsCounterInit;    // GlobalPanelBase.Init on the coins counter
    Step consoleMenu;         // development builds: "Windows/AllScene/WConsoleMenu"

    // What the lower layers ask of the managers above them.
    std::function<void(Core&, const std::string&)> raiseDialogueEvent;
    std::function<void(Core&)> refreshDialogHierarchy;
    std::function<bool(Core&)> isDialogueShowing;
    std::function<LogOverlay*(Core&)> logOverlay;
    // The templates of the game's own start-up objects (teaser, dialogue
    // manager, developer panel, console), registered with the start-up ones.
    std::function<void()> registerTemplates;

    static ManagerRegistry& Instance();
    // Runs a step when it is filled, noting "step <name>" in the start-up
    // journal first, so the order check sees every step.
    static void Run(const char* name, const Step& step, Core& core);
};
