/*
 * Runs start-up through the first access to Singleton<Core>::Instance() and then looks at what it
 * left behind: the journal of its steps, the objects and components, the player record, the
 * language and the flags. Whatever start-up reads, such as settings, a save file, preferences or a
 * replaced template, has to be prepared before that first access. Further tests cover a repeated
 * Init, a start that stops half way, and the writing of a pending save at pause and quit. Tests
 * that need several starts tear the world down and set it up again inside their own body.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "core/CoreStart.h"
#include "economy/AchievementTeaserController.h"
#include "flow/start/GameLayers.h"
#include "flow/start/LanguageCode.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestFixture.h"
#include "economy/AchievementsManager.h"
#include "economy/CoinsManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "economy/DialogueManager.h"
#include "economy/ExperienceManager.h"
#include "economy/GemsManager.h"
#include "economy/StorageManager.h"
#include "game/devtools/DebugPanelController.h"

namespace {

using engine::GameObject;

class CoreInitTest : public CoreWorld {};

// Notes Core::isQuitting at the moment the component is destroyed. The result is static because
// the component no longer exists when the test looks at it.
struct QuitWatcher : engine::ComponentOf<QuitWatcher> {
    void OnDestroy() override { sawQuitting = Core::isQuitting; }
    static inline bool sawQuitting = false;
};

// Entries with a slash are template paths, noted by the wrappers of the fixture just before the
// template builds; "SaveManager.Init" comes from the fixture's log listener. The comparison is
// exact, so a step that is added, dropped or moved in start-up must be changed here as well.
std::vector<std::string> ExpectedStartJournal() {
    std::vector<std::string> steps = {
        "DecorManager",
        "DecorManager.Init",
        "SaveManager.Init",
        "AllScene/Overlay Canvas",  // the overlay canvas
        "AllScene/Overlay Canvas",  // the top-layer canvas
        "AllScene/Shimmer Effect Template",
        "Particles/ConfettiBlastRainbow",
        "AllScene/Localization",
        "AllScene/AchievementTeaser",
        "AllScene/Loading Screen",
        "LoadingController",
        "GlobalLogHandler",
    };
    // The steps of a development build go in at their place in the order, not at the end, which is
    // why the list is put together in parts.
    if (Settings::developmentBuild) steps.insert(steps.end(), {"AllScene/Debug Panel", "DebugPanelController"});
    // The tooltip and window managers are real and keep no journal; their
    // place among the components is checked below.
    steps.insert(steps.end(), {"LoadAssetBundle", "CoinsManager", "GemsManager",
                               "ExperienceManager", "StorageManager", "TipsAndFactsManager",
                               "Screenshot", "SpecialOfferManager", "AnnouncementManager", "VersionManager",
                               "HOGameplayManager", "FeaturesManager",
                               "AllScene/DialogueManager", "DialogueManager", "LevelingManager.LoadM3Level",
                               "GlobalPanelBase.Init", "AllScene/SoundManager"});
    if (Settings::developmentBuild) steps.insert(steps.end(), {"Windows/AllScene/WConsoleMenu", "ConsoleMenu"});
    return steps;
}

TEST_F(CoreInitTest, StartUpRunsItsStepsInOrder) {
    // Has to come before the first access: only templates instantiated after the wrapping leave an
    // entry.
    JournalAllTemplates();
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(SeamJournal::Entries(), ExpectedStartJournal());

    // The manager components sit on the central object in the order they
    // were added, the log mirror first.
    std::vector<std::string> components;
    // Core itself and the transform are left out, so the list holds just the components that were
    // added to the object.
    for (const auto& c : core->gameObject()->AllComponents())
        if (c.get() != core && c.get() != core->transform()) components.emplace_back(c->TypeName());
    // TooltipManager, WindowManager, CooldownManager, TimeManager and LocalNotificationManager
    // have no entry in the expected journal, so this list is the only check of their place.
    EXPECT_EQ(components, (std::vector<std::string>{"GlobalLogHandler", "LoadAssetBundle", "TooltipManager",
                                                    "WindowManager", "CoinsManager", "GemsManager",
                                                    "ExperienceManager", "CooldownManager", "TimeManager",
                                                    "StorageManager", "TipsAndFactsManager", "Screenshot",
                                                    "SpecialOfferManager", "AnnouncementManager", "VersionManager",
                                                    // The reminders join after every manager, so the
                                                    // order of the others is unchanged.
                                                    "LocalNotificationManager"}));
}

// The temporary folder holds no save, so start-up has to make a record of its own.
TEST_F(CoreInitTest, FirstStartWithoutASaveInstallsANewRecordAndBuildsThePersistentObjects) {
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->gameObject()->name, "(singleton) Core");
    // The path is the data path of the recording application, which SetUp pointed at the temporary
    // folder.
    EXPECT_EQ(Core::internalAndroidPath, folder.string());
    EXPECT_TRUE(Core::alreadyInit);
    // Already true after a first start, so it does not tell whether a re-initialisation is
    // running; reInitializing does.
    EXPECT_TRUE(Core::isReInit);
    EXPECT_FALSE(Core::reInitializing);
    ASSERT_NE(SaveManager::playerData(), nullptr);
    EXPECT_EQ(SaveManager::playerData()->totalGems, 0);

    EXPECT_TRUE(core->isSaveDataAllowed);
    EXPECT_TRUE(core->arcadeMode);
    EXPECT_FALSE(core->desktopMode);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    ASSERT_NE(core->xmlSettings, nullptr);
    EXPECT_EQ(core->xmlSettings->product.name, "Dwellory");

    // Both canvases come from the same template and are told apart by name, so the names matter as
    // much as the handles.
    GameObject* overlay = core->overlayCanvas.Get();
    GameObject* topLayer = core->topLayerCanvas.Get();
    ASSERT_TRUE(overlay && topLayer);
    EXPECT_EQ(overlay->name, "Overlay Canvas");
    EXPECT_EQ(topLayer->name, "Top Layer Canvas");
    EXPECT_TRUE(IsPersistent(overlay) && IsPersistent(topLayer));
    // The loading screen and the teaser hang under the top layer and the dialogues under the
    // overlay. The greater sorting order puts the first two in front of the dialogues.
    EXPECT_GT(topLayer->GetComponent<engine::Canvas>()->sortingOrder,
              overlay->GetComponent<engine::Canvas>()->sortingOrder);

    // Holds the templates that are copied later. It must outlive scene loads, as start-up does not
    // fill it again for each scene.
    engine::Transform* container = core->templatesContainer.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject()->name, "Templates Container");
    EXPECT_TRUE(IsPersistent(container->gameObject()));
    EXPECT_NE(container->Find("Shimmer Effect Template"), nullptr);

    // The blocker is built at start-up but left inactive, so it takes no touches until something
    // activates it.
    GameObject* blocker = core->touchBlocker.Get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->name, "Touch Blocker");
    EXPECT_TRUE(IsPersistent(blocker));
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(blocker->layer, TouchBlockerLayer);
    EXPECT_EQ(engine::Layers::LayerToName(blocker->layer), "TouchBlocker");
    EXPECT_FLOAT_EQ(blocker->transform()->localPosition.z, -9);
    auto* collider = blocker->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->size.x, 10.24f);
    EXPECT_FLOAT_EQ(collider->size.y, 6);
    EXPECT_TRUE(core->unblockableObjectsUI.empty() && core->unblockableObjectsNormal.empty() &&
                core->unblockableObjectsHO.empty() && core->unblockableObjectsHasCanvas.empty());

    EXPECT_TRUE(IsPersistent(core->confettiParticle.Get()));
    // Fatal, because the handle is dereferenced on the next lines; the same holds for the other
    // ASSERT lines of this test.
    ASSERT_TRUE(core->localizationRoot);
    EXPECT_EQ(core->localizationRoot->name, "Localization");
    EXPECT_TRUE(IsPersistent(core->localizationRoot.Get()));

    ASSERT_TRUE(core->achievementTeaserController);
    GameObject* teaser = core->achievementTeaserController->gameObject();
    EXPECT_EQ(teaser->parent(), topLayer);
    EXPECT_FALSE(teaser->activeSelf());
    ASSERT_TRUE(core->loadingScreen && core->loadingController);
    EXPECT_EQ(core->loadingScreen->name, "Loading Screen");
    EXPECT_EQ(core->loadingScreen->parent(), topLayer);
    EXPECT_FALSE(core->loadingScreen->activeSelf());
    EXPECT_EQ(core->loadingController->gameObject(), core->loadingScreen.Get());
    // Reads as done although nothing has shown the screen yet.
    EXPECT_TRUE(core->loadingController->IsDoneTweenOut());

    ASSERT_TRUE(core->dialogueManager);
    EXPECT_EQ(core->dialogueManager->gameObject()->name, "DialogueManager");
    EXPECT_EQ(core->dialogueManager->gameObject()->parent(), overlay);
    EXPECT_FALSE(core->dialogueManager->IsShowing());

    // Pins each manager to its own panel type, so a type given to the wrong manager in start-up
    // shows here.
    EXPECT_EQ(core->coinsManager->type, GlobalPanelType::Money);
    EXPECT_EQ(core->gemsManager->type, GlobalPanelType::Gem);
    EXPECT_EQ(core->expManager->type, GlobalPanelType::Experience);
    EXPECT_EQ(core->storageManager->type, GlobalPanelType::Storage);
    ASSERT_NE(core->timeManager, nullptr);
    ASSERT_TRUE(core->achievementsManager && core->amuletsManager && core->hoGameplayManager &&
                core->featuresManager && core->decorManager);
    EXPECT_EQ(core->achievementsManager->PROGRESS_TOSHOW, (std::vector<int>{5, 10, 25, 50, 75, 100}));
    // The coin counter's icon template was built from the icons, inactive,
    // and its pool outlives scene loads.
    engine::Transform* coinImage = container->Find("Coin Image");
    ASSERT_NE(coinImage, nullptr);
    EXPECT_FALSE(coinImage->gameObject()->activeSelf());
    EXPECT_EQ(coinImage->gameObject()->GetComponent<engine::Image>()->sprite.name, "money");
    ASSERT_NE(core->coinsManager->imagePool, nullptr);
    EXPECT_EQ(core->coinsManager->imagePool->holder()->name, "Coin Image Pool");
    EXPECT_TRUE(IsPersistent(core->coinsManager->imagePool->holder()));

    EXPECT_EQ(core->windowAtlas.at("ui_panel").name, "ui_panel");
    // The key of a sprite in the atlas can differ from its name: this one is filed with the prefix
    // "char_", so "char_character_woman" finds the sprite "character_woman" while the plain name
    // finds nothing. The sprite "ui_panel" is filed under its own name.
    EXPECT_EQ(core->windowAtlas.at("char_character_woman").name, "character_woman");
    EXPECT_EQ(core->windowAtlas.count("character_woman"), 0u);
    EXPECT_EQ(core->iconsAtlas.at("coin").name, "coin");
    EXPECT_EQ(core->globalTweens, (std::vector<engine::TweenId>{std::string("global")}));

    // The per-start flags were reset and a save was asked for.
    EXPECT_TRUE(SaveManager::HasPendingSave());
    // The save is written some time after it was asked for. Forty frames of 1/60 s, about 0.67 s
    // of engine time, are enough for the file to appear.
    Frames(40);
    EXPECT_TRUE(SaveManager::DoesSaveGameExist("playerData"));
}

TEST_F(CoreInitTest, StartUpInstallsTheSavedRecordAndItsSoundSettings) {
    // WriteSave leaves only the file behind, so the values checked below must have been loaded by
    // start-up. The two flags are saved as true to make their reset visible.
    WriteSave([](PlayerData& record) {
        record.totalGems = 77;
        record.freeGiftClaimed = true;
        record.specialOfferShowed = true;
        record.muteMusic = true;
        record.muteSound = false;
    });
    // Set to the opposite of the saved value, so an unmuted sound afterwards proves that the
    // record was applied.
    engine::SoundManager::Instance().SetSoundMuted(true);

    ASSERT_NE(Singleton<Core>::Instance(), nullptr);
    PlayerData* record = SaveManager::playerData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->totalGems, 77);
    // Saved as true and now false: the per-start reset runs on the loaded record, while the gems
    // from the same file stay at 77.
    EXPECT_FALSE(record->freeGiftClaimed);
    EXPECT_FALSE(record->specialOfferShowed);
    EXPECT_TRUE(engine::SoundManager::Instance().IsMusicMuted());
    EXPECT_FALSE(engine::SoundManager::Instance().IsSoundMuted());
    // TearDown has no step for the mute, so it is lifted here to keep it from reaching later
    // tests.
    engine::SoundManager::Instance().SetMusicMuted(false);
}

TEST_F(CoreInitTest, ASecondInitChangesNothing) {
    Core* core = Singleton<Core>::Instance();
    PlayerData* record = SaveManager::playerData();
    // A copy taken after start-up, as are the counts below; they are what the two extra calls must
    // leave unchanged.
    const auto journal = SeamJournal::Entries();
    const int objects = TotalObjects();
    const std::size_t components = core->gameObject()->AllComponents().size();

    auto another = std::make_unique<PlayerData>();
    another->totalGems = 5;
    // Once start-up is done, Init ignores a new record and null alike. The record offered holds 5
    // gems against 0 in the installed one, so taking over even its values would show.
    core->Init(std::move(another));
    core->Init(nullptr);

    // Compares the pointer, so a replacement by an equal record would fail too.
    EXPECT_EQ(SaveManager::playerData(), record);
    EXPECT_EQ(record->totalGems, 0);
    EXPECT_EQ(SeamJournal::Entries(), journal);
    EXPECT_EQ(TotalObjects(), objects);
    EXPECT_EQ(core->gameObject()->AllComponents().size(), components);
}

TEST_F(CoreInitTest, AReadOfTheRecordBeforeStartUpRunsIt) {
    // Nothing has touched Core yet in this test: asking SaveManager for the record is what creates
    // the central object and runs start-up.
    PlayerData* record = SaveManager::playerData();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(Core::alreadyInit);
    // One object of each name shows that this way in runs start-up once and does not start a
    // second run inside the first.
    EXPECT_EQ(CountNamed("(singleton) Core"), 1);
    EXPECT_EQ(CountNamed("Overlay Canvas"), 1);
}

TEST_F(CoreInitTest, TheBetaCaptionShowsOnlyInABetaBuild) {
    for (bool beta : {false, true}) {
        SCOPED_TRACE(beta);
        // Each value needs a start of its own, so the world made by the test framework is taken
        // down and a new one set up. The framework's own TearDown ends the last of them.
        TearDown();
        SetUp();
        // Set after SetUp and before the first access, because start-up reads it. Setting it
        // before TearDown would be undone, as TearDown restores the saved settings.
        Settings::betaVersion = beta;
        Core* core = Singleton<Core>::Instance();
        GameObject* caption = core->topLayerCanvas->Find("Beta Version Text");
        ASSERT_NE(caption, nullptr);
        // The caption is built in both cases and only its active state follows the flag, so Find
        // has to return it even while it is inactive.
        EXPECT_EQ(caption->activeSelf(), beta);
        EXPECT_EQ(caption->GetComponent<engine::Text>()->text, "Dwellory - Beta Version v" + app->Version());
    }
}

TEST_F(CoreInitTest, DeveloperToolsExistOnlyInADevelopmentBuild) {
    // Both are cleared first, so a true value afterwards can only come from start-up.
    Settings::testIapAndAds = false;
    Settings::showTutorials = false;
    Core* core = Singleton<Core>::Instance();
    GameObject* topLayer = core->topLayerCanvas.Get();
    // developmentBuild is a compile-time constant, so one build of the tests checks one branch;
    // the other needs a build of the other kind.
    if constexpr (Settings::developmentBuild) {
        EXPECT_TRUE(Settings::testIapAndAds);
        EXPECT_TRUE(Settings::showTutorials);
        ASSERT_TRUE(core->debugPanelController);
        EXPECT_EQ(core->debugPanelController->gameObject()->name, "Debug Panel");
        EXPECT_EQ(core->debugPanelController->gameObject()->parent(), topLayer);
        EXPECT_NE(topLayer->Find("WConsoleMenu"), nullptr);
    } else {
        EXPECT_FALSE(Settings::testIapAndAds);
        EXPECT_FALSE(Settings::showTutorials);
        EXPECT_FALSE(core->debugPanelController);
        // Counted over all loaded scenes, so a panel built in the wrong place would be noticed as
        // well.
        EXPECT_EQ(CountNamed("Debug Panel"), 0);
        EXPECT_EQ(CountNamed("WConsoleMenu"), 0);
    }
    // The log mirror is there in every build.
    EXPECT_TRUE(core->globalLogHandler);
}

TEST(CoreLanguageTest, SystemLanguagesMapToTheGamesCodes) {
    // The match is exact and respects case: "German" gives DE, while "german" falls back to EN. A
    // language without a code of its own, such as Japanese, gets EN too.
    const std::pair<const char*, const char*> cases[] = {
        {"Dutch", "NL"},   {"French", "FR"},  {"German", "DE"},  {"Italian", "IT"},
        {"Portuguese", "PT"}, {"Spanish", "ES"}, {"English", "EN"}, {"Japanese", "EN"},
        {"german", "EN"},  {"", "EN"},
    };
    for (const auto& [system, code] : cases) EXPECT_EQ(LanguageCodeForSystemLanguage(system), code) << system;
}

TEST_F(CoreInitTest, WithoutAStoredLanguageTheSystemLanguageIsTaken) {
    // A first start: nothing stored, so the device's language is taken.
    app->systemLanguage = "German";
    Singleton<Core>::Instance();
    // The choice is stored as well as applied, so a later start finds a stored language and no
    // longer asks the device.
    EXPECT_EQ(engine::Preferences::GetString("language"), "DE");
    EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "DE");
}

TEST_F(CoreInitTest, ALostSaveKeepsTheStoredLanguage) {
    // No save loads (missing or damaged): a new game starts, but the language
    // the player chose is the device's, not the record's.
    engine::Preferences::SetString("language", "IT");
    // Differs from the stored IT, so falling back to the device's language would show as DE.
    app->systemLanguage = "German";
    Singleton<Core>::Instance();
    EXPECT_EQ(engine::Preferences::GetString("language"), "IT");
    EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "IT");
}

TEST_F(CoreInitTest, AStoredLanguageIsLeftAsThePlayerChoseIt) {
    // The record is left unchanged. The file only has to exist, so that start-up goes the way with
    // a save and not the one of a new game.
    WriteSave([](PlayerData&) {});
    engine::Preferences::SetString("language", "FR");
    app->systemLanguage = "German";
    Singleton<Core>::Instance();
    EXPECT_EQ(engine::Preferences::GetString("language"), "FR");
    EXPECT_EQ(engine::Localization::Instance().GetLanguage(), "FR");
}

TEST_F(CoreInitTest, AMissingTemplateStopsStartUpAtThatStep) {
    // Registering the path again replaces its builder, so start-up fails just when it asks for the
    // loading screen. TearDown registers the real templates again.
    engine::Resources::RegisterTemplate("AllScene/Loading Screen", [](GameObject*) -> GameObject* {
        throw engine::ResourceError("AllScene/Loading Screen");
    });
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);  // the access still hands out the object
    // Stays false because start-up did not reach its end. The steps that were done are not rolled
    // back: the teaser, built just before the loading screen, is still there, while the coins
    // manager, which comes later, is missing.
    EXPECT_FALSE(Core::alreadyInit);
    EXPECT_TRUE(core->achievementTeaserController);
    EXPECT_FALSE(core->loadingController);
    EXPECT_FALSE(core->coinsManager);
    EXPECT_TRUE(log.Contains("missing resource: AllScene/Loading Screen"));
}

TEST_F(CoreInitTest, APendingSaveIsWrittenWhenTheGameGoesToTheBackgroundOrQuits) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit);
        TearDown();
        // The folder lives as long as the test object, so the save written in the first round
        // would still be there in the second. It has to go before the next start, which would
        // otherwise load it.
        std::filesystem::remove(folder / "playerData.sav");
        SetUp();
        Singleton<Core>::Instance();
        // Start-up has asked for a save, but no frame has run to write it. This is the state in
        // which pausing or quitting must write it at once.
        ASSERT_TRUE(SaveManager::HasPendingSave());
        ASSERT_FALSE(SaveManager::DoesSaveGameExist("playerData"));
        // Both ways are followed by the same checks, with no frame run in between, so the write
        // has to happen within the call itself.
        if (quit) eng->Shutdown();
        else eng->SetApplicationPaused(true);
        EXPECT_FALSE(SaveManager::HasPendingSave());
        EXPECT_TRUE(SaveManager::DoesSaveGameExist("playerData"));
    }
}

TEST_F(CoreInitTest, QuittingIsTheEnginesQuit) {
    Singleton<Core>::Instance();
    EXPECT_FALSE(Core::isQuitting);
    // A destroy handler that runs at quit can tell.
    QuitWatcher::sawQuitting = false;
    // Created while the engine runs, so that it is destroyed by the shutdown and its handler sees
    // the flag as it stands then.
    GameObject::Create("Watcher")->AddComponent<QuitWatcher>();
    eng->Shutdown();
    EXPECT_TRUE(QuitWatcher::sawQuitting);
    EXPECT_TRUE(Core::isQuitting);
    // After the quit an access gives null and creates no new object, so code that runs that late
    // has to check the result.
    EXPECT_EQ(Singleton<Core>::Instance(), nullptr);
}

}  // namespace
