#pragma once
// The one persistent central object. It lives on "(singleton) Core", is
// reached everywhere through Singleton<Core>::Instance(), owns every manager
// and runs the one-time start-up Init. The title, decor, hidden-object and
// match-three scene controllers call Init(nullptr) first, so any of them can
// be the first scene; once start-up has run the call does nothing.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/SaveSwitch.h"
#include "core/player/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenId.h"
#include "flow/bundles/LoadAssetBundle.h"
#include "flow/devtools/GlobalLogHandler.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Owned.h"
#include "flow/start/SceneID.h"
#include "flow/start/Singleton.h"
#include "flow/start/TimeManagerHost.h"
#include "flow/start/XmlSettings.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"

// The managers of the subsystems above start-up: Core holds them, the game
// assembly creates them (flow/start/ManagerRegistry.h). Code that calls into
// one includes its own header.
class AchievementTeaserController;
class AchievementsManager;
class AmuletsManager;
class AnnouncementManager;
class CoinsManager;
class CooldownManager;
class DebugPanelController;
class DecorManager;
class DialogueManager;
class ExperienceManager;
class FeaturesManager;
class GemsManager;
class HOGameplayManager;
class LocalNotificationManager;
class Screenshot;
class SpecialOfferManager;
class StorageManager;
class TipsAndFactsManager;
class VersionManager;
enum class Match3Mode : int;

// Core.isSaveDataAllowed reads and writes the one save switch the save
// manager consults, so the two can never disagree.
struct SaveDataSwitch {
    operator bool() const { return IsSaveDataAllowed(); }
    SaveDataSwitch& operator=(bool allowed) {
        SetSaveDataAllowed(allowed);
        return *this;
    }
};

class Core;

// Core.blockInput: reads the backing value; setting it also switches the
// touch blocker on or off.
class BlockInputSwitch {
public:
    explicit BlockInputSwitch(Core& owner) : core(&owner) {}
    BlockInputSwitch(const BlockInputSwitch&) = delete;
    BlockInputSwitch& operator=(const BlockInputSwitch&) = delete;
    operator bool() const;
    BlockInputSwitch& operator=(bool blocked);

private:
    Core* core;
};

class Core : public engine::ComponentOf<Core, Singleton<Core>> {
public:
    static constexpr const char* kTypeName = "Core";

    Core();

    // Managers (components on this object unless noted).
    engine::Handle<TooltipManager> tooltipManager;
    engine::Handle<WindowManager> windowManager;
    engine::Handle<CoinsManager> coinsManager;
    engine::Handle<GemsManager> gemsManager;
    engine::Handle<ExperienceManager> expManager;
    engine::Handle<CooldownManager> cooldownManager;
    TimeManager* timeManager = nullptr;  // the clock of timeManagerHost
    engine::Handle<TimeManagerHost> timeManagerHost;
    engine::Handle<StorageManager> storageManager;
    engine::Handle<TipsAndFactsManager> tipsAndFactsManager;
    engine::Handle<Screenshot> screenshot;
    Owned<HOGameplayManager> hoGameplayManager;  // plain object
    Owned<DecorManager> decorManager;            // plain object
    engine::Handle<DialogueManager> dialogueManager;        // on "DialogueManager" under the overlay canvas
    Owned<AchievementsManager> achievementsManager;  // plain object
    Owned<AmuletsManager> amuletsManager;            // plain object
    Owned<FeaturesManager> featuresManager;          // plain object
    engine::Handle<AchievementTeaserController> achievementTeaserController;
    engine::Handle<SpecialOfferManager> specialOfferManager;
    engine::Handle<AnnouncementManager> announcementManager;
    engine::Handle<LoadAssetBundle> loadAssets;
    engine::Handle<VersionManager> versionManager;
    engine::Handle<LocalNotificationManager> localNotificationManager;
    engine::Handle<GlobalLogHandler> globalLogHandler;
    engine::Handle<DebugPanelController> debugPanelController;  // null unless made

    // Persistent objects made by Init.
    engine::Handle<engine::GameObject> overlayCanvas;
    engine::Handle<engine::GameObject> topLayerCanvas;
    engine::Handle<engine::Transform> templatesContainer;
    engine::Handle<engine::GameObject> touchBlocker;
    std::vector<engine::Handle<engine::GameObject>> unblockableObjectsUI;
    std::vector<engine::Handle<engine::GameObject>> unblockableObjectsNormal;
    std::vector<engine::Handle<engine::GameObject>> unblockableObjectsHO;
    std::unordered_set<engine::HandleId> unblockableObjectsHasCanvas;
    std::map<std::string, engine::Sprite> windowAtlas;
    std::map<std::string, engine::Sprite> iconsAtlas;
    std::unique_ptr<XML_Settings> xmlSettings;
    engine::Handle<engine::GameObject> loadingScreen;
    engine::Handle<engine::GameObject> localizationRoot;
    engine::Handle<LoadingController> loadingController;
    engine::Handle<engine::GameObject> sideCover, sideCover2;
    // Camera fitting listens here; nothing raises it.
    engine::EventChannel<> onResolutionChanged{"Core.onResolutionChanged"};
    bool desktopMode = false;
    SaveDataSwitch isSaveDataAllowed;
    bool arcadeMode = true;
    engine::Handle<engine::GameObject> confettiParticle;
    std::vector<engine::TweenId> globalTweens;
    bool isLoadingScene = false;
    std::function<void(const std::any&)> onLoadCompleteAction;
    std::any onLoadCompleteActionParam;
    bool _blockInput = false;
    BlockInputSwitch blockInput{*this};

    static inline bool isNewSession = true;
    // The engine's own quitting flag: set before anything is torn down at
    // quit, so disable and destroy handlers can tell a quit from a normal
    // destroy and return early.
    static inline bool& isQuitting = engine::Engine::isQuitting;
    static inline bool alreadyInit = false;
    static inline bool isReInit = false;
    static inline bool reInitializing = false;
    static inline Match3Mode M3GameMode = Match3Mode{0};  // Match3Mode::Drop
    static inline std::string internalAndroidPath;

private:
    // A read of the record while start-up runs must not start it a second
    // time from inside itself.
    static inline bool initRunning = false;

public:
    // The one-time start-up; null means no record was loaded.
    void Init(std::unique_ptr<PlayerData> playerData);
    // Runs start-up again on the first scene (the per-start steps are not
    // repeated); afterReinitAction runs at the end when given.
    static void ReInit(std::unique_ptr<PlayerData> playerData, std::function<void()> afterReinitAction);
    // The first-start-only step of Init: clears the per-session record flags
    // and asks for a save.
    void ResetSessionPlayerData();

    // Changes scene behind the loading curtain: drops the old scene's tweens
    // (all but globalTweens), windows and tooltip, loads asynchronously, may
    // wait for a tap, runs the completion call and raises "scene_loaded".
    // Ignored while a load runs.
    void LoadScene(SceneID scene, std::function<void(const std::any&)> onLoadCompleteAction,
                   std::any onLoadCompleteParam, bool usingLoadScreen, bool needClickToContinue);

    // Replaces the player record (null: a new game), keeping the sound,
    // window, cursor, name and language settings; afterResetAction runs at
    // the end.
    static void ResetGame(std::unique_ptr<PlayerData> playerData, std::function<void()> afterResetAction);
    // Opens the problem-report mail to support.
    void ReportProblem();

    // The touch blocker's releases. SetUnblockableObject takes effect one
    // frame later; the other two at once.
    void SetUnblockableObject(engine::GameObject* go);
    void RemoveUnblockableObject(engine::GameObject* go);
    void ClearUnblockableObjects();
    static void SetLayerRecursively(engine::GameObject* parent, int layer, bool includeChildren);

    void OnSingletonCreated();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The quit preferences: the display size and full-screen mode.
    static void StoreScreenPreferences();

    // Forgets the start-up statics and the singleton (tests only).
    static void ResetStateForTests();

private:
    // Start-up makes these again, so the previous ones go: a second clock
    // would tick twice, and a forgotten touch blocker left active would
    // swallow every touch for good.
    void RemovePreviousStartObjects();
    void RunInit(std::unique_ptr<PlayerData> playerData);
    void InstallCanvases();
    void InstallTemplatesAndBlocker();
    void InstallLocalization();
    void InstallTopLayerObjects();
    void AddManagerComponents();
    void LoadSpriteDictionaries();
    void ApplyAudioState();
    void ConnectWindowServices(WindowManager& windows);
    void ConnectTooltipManager();

    friend class BlockInputSwitch;
    void ApplyBlockInput(bool blocked);
    void ReleaseNow(engine::GameObject* go);
    engine::Routine AsynchronousLoad(int scene, bool usingLoadScreen, bool needClickToContinue);
};
