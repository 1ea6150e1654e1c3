/*
 * Brings up a headless game on an emptied data folder and plays it to a chosen point in a level.
 * StartBenchGame reports failure through the error text of the BenchGame it returns, which callers
 * check before they use the core. PlayLevelUntil then works on that game and runs the frames
 * itself.
 */
#include "HOBenchStart.h"

#include <cstdlib>
#include <filesystem>

#include "economy/LevelingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "flow/scene/GameScenes.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Core.h"
#include "flow/start/Templates.h"
#include "game/start/GameManagers.h"
#include "hidden_object/HiddenObjectScene.h"
#include "ui/dialogs/DialogTemplates.h"

BenchGame StartBenchGame(const std::string& dataFolderName) {
    BenchGame g;
    // The final 0 keeps a driver already set in the environment. Both variables must be in place
    // before the backend opens.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DWELLORY_RESOURCES")) engine::Resources::SetRoot(DWELLORY_BENCH_RESOURCES);
    engine::Log::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / dataFolderName;
    // Removes what an earlier run saved, so its progress cannot carry over.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Application::Current().dataPath = data.string();
    engine::Preferences::SetDataFolder(data.string());
    g.eng = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    g.backend = std::make_unique<engine::SdlBackend>();
    if (!g.backend->Open({.headless = true})) {
        g.error = "no headless renderer";
        return g;
    }
    RegisterGameManagers();
    RegisterStartTemplates();
    RegisterDialogTemplates();
    RegisterHiddenObjectTemplates();
    SceneBuilders scenes;
    // The only scene builder supplied here; the others keep their defaults.
    scenes.hiddenObjectScene = BuildHiddenObjectScene;
    RegisterGameScenes(scenes);
    g.core = Singleton<Core>::Instance();
    if (!g.core) g.error = "no start-up";
    return g;
}

bool PlayLevelUntil(BenchGame& game, const std::function<bool()>& ready, int maxFrames) {
    LevelingManager::PlayNextLevel();
    for (int i = 0; i < maxFrames; ++i) {
        // Repeated each frame, as the controller may not exist yet or may already be gone.
        if (LoadingController* l = game.core->loadingController.Get()) l->mouseClicked = true;
        game.eng->RunFrame();
        // The loading flag is tested first, so ready is not called mid-load. The test follows a
        // frame, so at least one runs before success.
        if (!game.core->isLoadingScene && ready()) return true;
    }
    return false;
}
