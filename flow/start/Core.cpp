/*
 * Runs start-up for the central object and wires its managers together. Creating the singleton
 * loads the saved record and passes it to Init, which guards RunInit against repeated and nested
 * calls. RunInit then builds in a fixed order: settings, save record, canvases, touch blocker,
 * localisation, managers, sprite atlases and sound. Subsystems declared elsewhere are created
 * through ManagerRegistry hooks that receive this object. Static flags record how far start-up has
 * come and which steps belong to the first start alone. Callbacks given to other systems hold
 * handles to Core, so they do nothing once it is gone.
 */
#include "flow/start/Core.h"

#include <stdexcept>

#include "core/CoreStart.h"
#include "core/save/SaveManager.h"
#include "flow/scene/TouchBlocker.h"
#include "flow/screen/GameScreen.h"
#include "flow/start/Constants.h"
#include "flow/start/CoreWidgetServices.h"
#include "flow/start/GameLayers.h"
#include "flow/start/LanguageCode.h"
#include "flow/start/ManagerRegistry.h"
#include "flow/start/Settings.h"
#include "flow/start/SpriteFolder.h"
#include "flow/start/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Resources;

namespace {
// The save manager and the clock reach the central object through these
// hooks. Installed before main, so a read of the record before start-up runs
// start-up, as long as the program contains the central object at all.
const bool coreStartHooksInstalled = [] {
    SetCoreStartHooks({
        [] {
            // The first access runs start-up with the saved record already;
            // the explicit call then returns at once. Without a running
            // engine there is no central object to start.
            if (!engine::Engine::HasCurrent() || Core::alreadyInit) return;
            if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
        },
        [] { return Core::reInitializing; },
    });
    WidgetServices::defaults = StartedCoreWidgetServices();
    return true;
}();
}  // namespace

namespace {

// Instantiates a template under `parent` (null: the scene root) and names it.
GameObject* Place(std::string_view path, GameObject* parent, const char* name) {
    GameObject* object = Resources::Instantiate(path, parent);
    object->name = name;
    return object;
}

// Created at the scene root and then marked to survive scene loads, so the object outlives the
// scene that happened to run start-up.
GameObject* PlacePersistent(std::string_view path, const char* name) {
    GameObject* object = Place(path, nullptr, name);
    GameObject::DontDestroyOnLoad(object);
    return object;
}

// The component behind a handle whose type start-up only declares.
template <class T>
engine::Component* AnyComponent(const engine::Handle<T>& handle) {
    // Looking the object up again by id as a plain Component needs no definition of T. Converting
    // a T pointer to its base would need the complete class, which this file does not include for
    // several managers.
    return engine::Handle<engine::Component>::FromId(handle.Id()).Get();
}

// A write that fails (a read-only or full data folder) would otherwise go
// unnoticed while the player plays on; the save manager asks once a run.
void ConnectSaveFailureNotice(engine::Handle<Core> self) {
    // The window manager is looked up when a save fails, not when the handler is installed, so a
    // replaced manager is found through the current handle. If Core or its windows are gone, no
    // message is shown.
    SaveManager::SetSaveFailedHandler([self] {
        Core* core = self.Get();
        WindowManager* windows = core ? core->windowManager.Get() : nullptr;
        if (!windows) return;
        windows->CreateAndShowMessageDialog(engine::Localization::Instance().Translate("save_write_failed"));
    });
}

// Adds a folder's sprites to the atlas under prefix plus sprite name: "idle" with the prefix
// "char_" is stored as "char_idle".
void AddSprites(std::map<std::string, engine::Sprite>& atlas, const std::string& folder, const std::string& prefix) {
    std::vector<engine::Sprite> sprites = LoadSpriteFolder(folder);
    for (const engine::Sprite& sprite : sprites) {
        const std::string key = prefix + sprite.name;
        // emplace leaves an existing entry alone and reports false, so a duplicate stops start-up
        // instead of hiding one of the sprites. The clash may also be with a folder added earlier
        // to the same atlas, although the message names only the current one.
        if (!atlas.emplace(key, sprite).second)
            throw std::runtime_error("[Core] Two sprites named '" + key + "' in " + folder);
    }
}

}  // namespace

Core::Core() {
    arcadeMode = true;
    RegisterMessage("OnSingletonCreated", &Core::OnSingletonCreated);
}

void Core::OnSingletonCreated() {
    internalAndroidPath = engine::Application::Current().PersistentDataPath();
    // The folder has to be set before LoadGame on the next line, which reads the record.
    SaveManager::SetSaveFolder(internalAndroidPath);
    Init(SaveManager::LoadGame());
}

void Core::Init(std::unique_ptr<PlayerData> playerData) {
    // alreadyInit covers calls after a finished start-up and initRunning those made from inside
    // one. In both cases the record passed in is dropped with the parameter, so a caller cannot
    // replace the player's data this way.
    if (alreadyInit || initRunning) return;
    initRunning = true;
    // The destructor clears the flag on every way out, including an exception such as the missing
    // beta text in InstallCanvases. Since alreadyInit is set only near the end of RunInit, a first
    // start that failed before that point can be tried again.
    struct Done {
        ~Done() { initRunning = false; }
    } done;
    RunInit(std::move(playerData));
}

// The order matters. SaveManager::Init must come before the steps that read the record, the
// canvases before the objects and windows placed on them, and the managers before the hooks that
// use them. A repeated run skips the isReInit steps, whose results are kept from the first start.
void Core::RunInit(std::unique_ptr<PlayerData> playerData) {
    isSaveDataAllowed = true;
    engine::Time::targetFrameRate = 60;
    desktopMode = false;

    xmlSettings = XML_Settings::Load("Settings");

    ManagerRegistry& managers = ManagerRegistry::Instance();
    ManagerRegistry::Run("decorCatalogue", managers.decorCatalogue, *this);

    // Ownership of the record passes to the save manager here; later steps reach it through
    // SaveManager::playerData().
    SaveManager::Init(std::move(playerData));

    InstallCanvases();
    InstallTemplatesAndBlocker();
    confettiParticle = PlacePersistent("Particles/ConfettiBlastRainbow", "ConfettiBlastRainbow");
    if (!isReInit) InstallLocalization();
    InstallTopLayerObjects();

    globalLogHandler = gameObject()->AddComponent<GlobalLogHandler>();
    if constexpr (Settings::developmentBuild) {
        Settings::showTutorials = true;
        Settings::testIapAndAds = true;
        if (Settings::showDebugPanel) ManagerRegistry::Run("debugPanel", managers.debugPanel, *this);
    }

    AddManagerComponents();
    ManagerRegistry::Run("plainManagers", managers.plainManagers, *this);
    ManagerRegistry::Run("dialogueManager", managers.dialogueManager, *this);

    LoadSpriteDictionaries();
    if (!isReInit) ManagerRegistry::Run("loadM3Level", managers.loadM3Level, *this);
    ManagerRegistry::Run("coinsCounterInit", managers.coinsCounterInit, *this);
    // This replaces the contents and not the vector itself, so the pointer given out in
    // ConnectTooltipManager stays valid and sees the new entry.
    globalTweens = {engine::TweenId(std::string("global"))};

    if (!isReInit) {
        Resources::Instantiate("AllScene/SoundManager");
        ResetSessionPlayerData();
    }
    // Runs on repeated starts too, because the record may be a different one with other mute
    // settings. It comes after the sound manager is instantiated on a first start.
    ApplyAudioState();

    // Set only once the steps above have succeeded. From here Init returns at once, and isReInit
    // makes any later RunInit take the shorter path.
    alreadyInit = true;
    isReInit = true;

    if constexpr (Settings::developmentBuild)
        ManagerRegistry::Run("consoleMenu", managers.consoleMenu, *this);
}

void Core::InstallCanvases() {
    overlayCanvas = PlacePersistent("AllScene/Overlay Canvas", "Overlay Canvas");
    GameObject* topLayer = PlacePersistent("AllScene/Overlay Canvas", "Top Layer Canvas");
    topLayerCanvas = topLayer;
    // The engine's canvases sort by order alone, so the top layer is the
    // highest order rather than a sorting layer of its own.
    if (auto* canvas = topLayer->GetComponent<engine::Canvas>()) canvas->sortingOrder = TopLayerCanvasSortingOrder;

    GameObject* beta = topLayer->Find("Beta Version Text");
    // The text object is required even when the beta label is switched off, so a template without
    // it stops start-up. A missing Text component is tolerated and just leaves the wording as it
    // was.
    if (!beta) throw engine::ResourceError("AllScene/Overlay Canvas/Beta Version Text");
    beta->SetActive(Settings::betaVersion);
    const engine::IApplication& app = engine::Application::Current();
    if (auto* text = beta->GetComponent<engine::Text>())
        text->SetText(app.ProductName() + " - Beta Version v" + app.Version());
}

void Core::InstallTemplatesAndBlocker() {
    GameObject* container = GameObject::Create("Templates Container");
    GameObject::DontDestroyOnLoad(container);
    templatesContainer = container->transform();
    Resources::Instantiate("AllScene/Shimmer Effect Template")->SetParent(container);

    RegisterGameLayers();
    touchBlocker = BuildTouchBlocker(*this);
    // Writes the backing value directly. Assigning through blockInput would also switch the touch
    // blocker, which has just been built. The lists below are emptied because their entries could
    // refer to objects of an earlier start.
    _blockInput = false;
    unblockableObjectsNormal.clear();
    unblockableObjectsUI.clear();
    unblockableObjectsHO.clear();
    unblockableObjectsHasCanvas.clear();
}

void Core::InstallLocalization() {
    // RunInit sets desktopMode to false before this, so the path comes out as
    // "AllScene/Localization"; with the flag set it would be "AllScene/Localization_PC".
    const std::string path = std::string("AllScene/Localization") + (desktopMode ? "_PC" : "");
    localizationRoot = PlacePersistent(path, "Localization");
    // A key already there is the player's choice, kept by the localisation
    // object itself.
    if (engine::Preferences::HasKey(Constants::PP_LANGUAGE)) return;
    const std::string code = LanguageCodeForSystemLanguage(engine::Application::Current().SystemLanguage());
    // The code is stored as well as applied, so once the key exists the check above leaves the
    // language alone.
    engine::Preferences::SetString(Constants::PP_LANGUAGE, code);
    engine::Localization::Instance().SetLanguage(code);
}

void Core::InstallTopLayerObjects() {
    // Both live under the persistent top-layer canvas, which carries them
    // across scene loads.
    ManagerRegistry::Run("achievementTeaser", ManagerRegistry::Instance().achievementTeaser, *this);

    // InstallCanvases must have run: with a null parent, Place would put the screen at the scene
    // root, where nothing here marks it persistent.
    GameObject* loading = Place("AllScene/Loading Screen", topLayerCanvas.Get(), "Loading Screen");
    loadingScreen = loading;
    loadingController = loading->GetComponent<LoadingController>();
    loading->SetActive(false);
}

void Core::AddManagerComponents() {
    GameObject* self = gameObject();
    loadAssets = self->AddComponent<LoadAssetBundle>();
    tooltipManager = self->AddComponent<TooltipManager>();
    // Reads the tooltipManager handle and the top-layer canvas, so both must be set by now.
    ConnectTooltipManager();
    WindowManager* windows = self->AddComponent<WindowManager>();
    windows->Init(overlayCanvas.Get());
    ConnectWindowServices(*windows);
    windowManager = windows;
    ConnectSaveFailureNotice(this);
    ManagerRegistry& managers = ManagerRegistry::Instance();
    ManagerRegistry::Run("counters", managers.counters, *this);
    TimeManagerHost* host = self->AddComponent<TimeManagerHost>();
    timeManagerHost = host;
    // Points into the host component and does not own the clock, so it has to be set again
    // whenever the host is replaced. It is assigned before the hooks from storage onwards, which
    // can then use it.
    timeManager = &host->clock;
    ManagerRegistry::Run("storage", managers.storage, *this);
    ManagerRegistry::Run("tipsAndFacts", managers.tipsAndFacts, *this);
    ManagerRegistry::Run("screenshot", managers.screenshot, *this);
    ManagerRegistry::Run("specialOffers", managers.specialOffers, *this);
    ManagerRegistry::Run("announcements", managers.announcements, *this);
    ManagerRegistry::Run("versions", managers.versions, *this);
    ManagerRegistry::Run("reminders", managers.reminders, *this);
}

void Core::RemovePreviousStartObjects() {
    GameObject::Destroy(touchBlocker.Get());
    GameObject::Destroy(confettiParticle.Get());
    // Only the components are destroyed, not the object they sit on, because that object also
    // carries Core. A handle that resolves to nothing yields null and is skipped, so managers that
    // were never made need no special case.
    for (engine::Component* component :
         std::initializer_list<engine::Component*>{AnyComponent(loadAssets), AnyComponent(tooltipManager),
                                                   AnyComponent(windowManager), AnyComponent(coinsManager),
                                                   AnyComponent(gemsManager), AnyComponent(expManager),
                                                   AnyComponent(cooldownManager), AnyComponent(timeManagerHost),
                                                   AnyComponent(storageManager), AnyComponent(tipsAndFactsManager),
                                                   AnyComponent(screenshot), AnyComponent(specialOfferManager),
                                                   AnyComponent(announcementManager), AnyComponent(versionManager),
                                                   AnyComponent(localNotificationManager),
                                                   AnyComponent(globalLogHandler)})
        if (component) GameObject::Destroy(component);
}

void Core::LoadSpriteDictionaries() {
    // Both atlases are emptied first because AddSprites throws on a name already present; without
    // this, a second start would fail on its first sprite. The "char_" prefix keeps a character
    // sprite apart from a window sprite of the same name.
    windowAtlas.clear();
    AddSprites(windowAtlas, "AllScene/AllScene", "");
    AddSprites(windowAtlas, "AllScene/Character", "char_");
    iconsAtlas.clear();
    AddSprites(iconsAtlas, "AllScene/icons", "");
}

void Core::ResetSessionPlayerData() {
    // The record is used without a null check, so SaveManager::Init must have run.
    PlayerData* record = SaveManager::playerData();
    record->freeGiftClaimed = false;
    record->specialOfferShowed = false;
    SaveManager::SaveGame(true, false, false);
}

namespace {
// Parts of the tooltip and dialogue managers that are still being built are
// wired as soon as they exist.
template <class T>
void InitTooltips(T& tooltips, engine::GameObject* topLayer, std::vector<engine::TweenId>* globalTweens) {
    // The check works because T is a template parameter: a missing member makes the requires
    // expression false and the branch is discarded. In an ordinary function the same missing
    // member would be a compile error.
    if constexpr (requires { tooltips.Init(topLayer); }) tooltips.Init(topLayer);
    if constexpr (requires { tooltips.services.globalTweens = globalTweens; }) tooltips.services.globalTweens = globalTweens;
}
}  // namespace

void Core::ConnectTooltipManager() {
    if (TooltipManager* tooltips = tooltipManager.Get()) InitTooltips(*tooltips, topLayerCanvas.Get(), &globalTweens);
}

void Core::ConnectWindowServices(WindowManager& windows) {
    // The callbacks capture a handle instead of this, since the window manager may call them after
    // Core is destroyed. Input then counts as not blocked, and the events, refresh and confetti
    // are skipped.
    engine::Handle<Core> self = this;
    WindowServices& services = windows.services;
    services.isInputBlocked = [self] {
        const Core* core = self.Get();
        return core && core->_blockInput;
    };
    services.playSound = [](const std::string& name) { engine::SoundManager::Instance().PlaySound(name); };
    services.raiseDialogueEvent = [self](const std::string& name) {
        // The registry entry is read at each call, so a hook filled in after start-up still takes
        // effect, and an empty one is passed over.
        const auto& raise = ManagerRegistry::Instance().raiseDialogueEvent;
        if (Core* core = self.Get(); core && raise) raise(*core, name);
    };
    services.refreshDialogHierarchy = [self] {
        const auto& refresh = ManagerRegistry::Instance().refreshDialogHierarchy;
        if (Core* core = self.Get(); core && refresh) refresh(*core);
    };
    services.playConfetti = [self] {
        Core* core = self.Get();
        // Core, the confetti object and its particle system are each checked, so a missing one
        // means no effect is played.
        engine::GameObject* confetti = core ? core->confettiParticle.Get() : nullptr;
        if (auto* particles = confetti ? confetti->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
    };
}

void Core::ApplyAudioState() {
    const PlayerData* record = SaveManager::playerData();
    engine::SoundManager& sound = engine::SoundManager::Instance();
    sound.SetMusicMuted(record->muteMusic);
    sound.SetSoundMuted(record->muteSound);
}

// A save still waiting out its half second would be lost if the process
// ended in the background or at quit, so it is written now.
void Core::OnApplicationPause(bool paused) {
    if (paused) SaveManager::FlushPendingSave();
}

void Core::OnApplicationQuit() {
    // The preferences and any waiting save are written first, and the quitting flag is raised
    // last, so both writes happen while the game still counts as running.
    StoreScreenPreferences();
    SaveManager::FlushPendingSave();
    isQuitting = true;
}

// The engine ends the process itself once every component has heard of the
// quit, so nothing here cuts it short.
void Core::StoreScreenPreferences() {
    const ScreenSize display = GameScreen::DisplaySize();
    // The casts drop any fraction, so a width of 1919.6 is stored as 1919.
    engine::Preferences::SetInt("Screenmanager Resolution Width", static_cast<int>(display.width));
    engine::Preferences::SetInt("Screenmanager Resolution Height", static_cast<int>(display.height));
    engine::Preferences::SetInt("Screenmanager Is Fullscreen mode", 1);
    engine::Preferences::Save();
}

// Puts the static flags back to their initial values along with the singleton, so the next test's
// first access goes through a full first start instead of the shorter repeated one.
void Core::ResetStateForTests() {
    Singleton<Core>::ResetStateForTests();
    isNewSession = true;
    alreadyInit = false;
    isReInit = false;
    reInitializing = false;
    M3GameMode = Match3Mode{0};  // Match3Mode::Drop
    internalAndroidPath.clear();
    initRunning = false;
}
