/*
 * Fills the manager registry with one function per start-up step, after registering the
 * requirement types of the economy, scenes, dialogues and offers. Filling a slot builds nothing
 * yet: when start-up calls a creating slot with the central object, it attaches components to that
 * object, instantiates a template or makes a plain owned manager. The results go mostly into
 * fields of the core, which is how slots reach each other's work. That makes their order matter:
 * templates have to be registered before they are instantiated, and the coin counter can be
 * initialised only once the counters exist.
 */
#include "game/start/GameManagers.h"

#include "game/start/EconomyHooks.h"
#include "decor/DecorStart.h"
#include "decor/Screenshot.h"
#include "economy/AchievementTeaserController.h"
#include "economy/AchievementsManager.h"
#include "economy/AmuletsManager.h"
#include "economy/AnnouncementManager.h"
#include "economy/CoinsManager.h"
#include "economy/CooldownManager.h"
#include "economy/DialogueManager.h"
#include "economy/dialogue/DialogueRequirements.h"
#include "economy/ExperienceManager.h"
#include "economy/requirements/EconomyRequirements.h"
#include "economy/requirements/OfferAndFeatureRequirements.h"
#include "economy/FeaturesManager.h"
#include "economy/GemsManager.h"
#include "economy/counters/CounterStartup.h"
#include "economy/LevelingManager.h"
#include "economy/SpecialOfferManager.h"
#include "economy/StorageManager.h"
#include "economy/TipsAndFactsManager.h"
#include "engine/core/Resources.h"
#include "flow/scene/SceneRequirements.h"
#include "flow/start/Core.h"
#include "flow/start/ManagerRegistry.h"
#include "game/devtools/DebugPanelController.h"
#include "game/reminders/LocalNotificationManager.h"
#include "game/start/GameTemplates.h"
#include "game/version/VersionManager.h"
#include "game/start/DecorVersionHooks.h"
#include "hidden_object/rules/HOGameplayManager.h"

using engine::GameObject;
using engine::Resources;

namespace {

// T is deduced from the handle, so the type of the core's field alone decides which component is
// created. A second call would add another component and point the field at the new one.
template <class T>
void AddTo(Core& core, engine::Handle<T>& field) {
    field = core.gameObject()->AddComponent<T>();
}

}  // namespace

void RegisterGameManagers() {
    RegisterEconomyRequirements();
    RegisterSceneRequirements();
    RegisterDialogueRequirements();
    RegisterOfferAndFeatureRequirements();
    ManagerRegistry& r = ManagerRegistry::Instance();
    r.decorCatalogue = StartDecorCatalogue;
    // The teaser starts hidden. Its controller is fetched from the inactive object, so the core
    // can reach it before it is first shown.
    r.achievementTeaser = [](Core& core) {
        GameObject* teaser = Resources::Instantiate("AllScene/AchievementTeaser", core.topLayerCanvas.Get());
        teaser->SetActive(false);
        core.achievementTeaserController = teaser->GetComponent<AchievementTeaserController>();
    };
    r.debugPanel = [](Core& core) {
        GameObject* panel = Resources::Instantiate("AllScene/Debug Panel", core.topLayerCanvas.Get());
        panel->name = "Debug Panel";
        core.debugPanelController = panel->GetComponent<DebugPanelController>();
    };
    // The four managers come first because ConnectCounters receives just the core and has to find
    // them through its fields.
    r.counters = [](Core& core) {
        AddTo(core, core.coinsManager);
        AddTo(core, core.gemsManager);
        AddTo(core, core.expManager);
        AddTo(core, core.cooldownManager);
        ConnectCounters(core);
    };
    r.storage = [](Core& core) { AddTo(core, core.storageManager); };
    r.tipsAndFacts = [](Core& core) { AddTo(core, core.tipsAndFactsManager); };
    r.screenshot = [](Core& core) { AddTo(core, core.screenshot); };
    r.specialOffers = [](Core& core) { AddTo(core, core.specialOfferManager); };
    r.announcements = [](Core& core) { AddTo(core, core.announcementManager); };
    r.versions = [](Core& core) {
        AddTo(core, core.versionManager);
        ConnectDecorVersionCheck(core);
    };
    // On the central object because it must live as long as the game: its
    // creation registers the reminder channel and every trip to the
    // background and back reaches it.
    r.reminders = [](Core& core) { AddTo(core, core.localNotificationManager); };
    // These managers are plain objects owned through the core's fields, not components of its game
    // object. The hooks are connected last, when all four fields are filled.
    r.plainManagers = [](Core& core) {
        core.achievementsManager = MakeOwned<AchievementsManager>();
        core.amuletsManager = MakeOwned<AmuletsManager>();
        core.hoGameplayManager = MakeOwned<HOGameplayManager>();
        core.featuresManager = MakeOwned<FeaturesManager>();
        ConnectEconomyHooks(core);
    };
    r.dialogueManager = [](Core& core) {
        GameObject* dialogue = Resources::Instantiate("AllScene/DialogueManager", core.overlayCanvas.Get());
        dialogue->name = "DialogueManager";
        core.dialogueManager = dialogue->GetComponent<DialogueManager>();
        // The host is set straight after creation, so code that later finds the manager through
        // the core also finds its link to the game.
        core.dialogueManager->host = DialogueHost::ForCore(core);
    };
    r.loadM3Level = [](Core&) { LevelingManager::LoadM3Level(); };
    // Uses coinsManager without a check, so the counters slot must have run before this one.
    r.coinsCounterInit = [](Core& core) { core.coinsManager->Init(); };
    r.consoleMenu = [](Core& core) { Resources::Instantiate("Windows/AllScene/WConsoleMenu", core.topLayerCanvas.Get()); };

    // The handle is looked up on each call instead of being captured, so an event raised while
    // there is no dialogue manager is simply dropped.
    r.raiseDialogueEvent = [](Core& core, const std::string& name) {
        if (DialogueManager* dialogue = core.dialogueManager.Get()) dialogue->DialogueEvent.Raise(name);
    };
    r.refreshDialogHierarchy = [](Core& core) {
        if (DialogueManager* dialogue = core.dialogueManager.Get()) dialogue->RefreshDialogHierarchy();
    };
    // Without a dialogue manager the answer is false, the same as when no dialogue is on screen.
    r.isDialogueShowing = [](Core& core) {
        DialogueManager* dialogue = core.dialogueManager.Get();
        return dialogue && dialogue->IsShowing();
    };
    r.logOverlay = [](Core& core) -> LogOverlay* { return core.debugPanelController.Get(); };
    // Assigned last but needed early: the slots that instantiate "AllScene/..." paths use the
    // names registered here and work on the returned object at once.
    r.registerTemplates = RegisterGameTemplates;
}
