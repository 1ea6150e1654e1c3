// The game's executable: parses the command line, sets up the engine and the
// services, and runs the frame loop.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/RecordSeams.h"
#include "app/RunWatch.h"
#include "app/Showcase.h"
#include "content/DumpTable.h"
#include "flow/cloud/CloudTemplates.h"
#include "game/devtools/DevToolsTemplates.h"
#include "game/start/GameManagers.h"
#include "flow/scene/GameScenes.h"
#include "flow/start/SceneID.h"
#include "flow/start/Templates.h"
#include "game/title/TitleScene.h"
#include "match_three/scene/Match3Commands.h"
#include "decor/scene/DecorCommands.h"
#include "match_three/scene/Match3SceneBuilder.h"
#include "match_three/scene/Match3Windows.h"
#include "decor/scene/DecorSceneBuilder.h"
#include "decor/windows/WDecorRooms.h"
#include "economy/dialogue/DialogueBot.h"
#include "hidden_object/HOBot.h"
#include "hidden_object/HiddenObjectScene.h"
#include "ui/dialogs/DialogTemplates.h"
#include "engine/automation/AutomationScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"

// Returns 2 for a bad argument or a record that can't be seeded or dumped, and 1 when the data
// folder, display, watch files or screenshot fail. A failed script load has its own code;
// otherwise the table command or the engine's run decides.
int main(int argc, char** argv) {
    CommandLine cli;
    std::string error;
    if (!cli.Parse(argc, argv, error)) {
        std::fprintf(stderr, "dwellory: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    // Help, version and table output are answered before the data folder is created, so they leave
    // no folder behind. With several given, the first test in this order wins.
    if (cli.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cli.version) {
        std::printf("%s %s\n", engine::Application::Current().ProductName().c_str(),
                    engine::Application::Current().Version().c_str());
        return 0;
    }
    if (cli.dumpTable) return DumpTableCommand(cli.dumpTableName ? &*cli.dumpTableName : nullptr, std::cout);

    std::error_code ec;
    std::filesystem::create_directories(cli.dataDir, ec);
    // The error code is tested rather than the return value, which is false for a folder that
    // already exists.
    if (ec) {
        std::fprintf(stderr, "dwellory: cannot create the data folder %s: %s\n", cli.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Returns before the engine and the display are set up, so a dump needs no screen.
    if (cli.dumpRecord) {
        std::optional<std::string> json = RecordSeams::DumpSave(cli.dataDir, error);
        if (!json) {
            std::fprintf(stderr, "dwellory: --dump-record: %s\n", error.c_str());
            return 2;
        }
        std::printf("%s\n", json->c_str());
        return 0;
    }
    // The save is replaced before managers are registered or a scene is loaded, so whatever loads
    // it in this run finds the seeded record.
    if (!cli.record.empty() && !RecordSeams::SeedSave(cli.record, cli.dataDir, error)) {
        std::fprintf(stderr, "dwellory: --record: %s\n", error.c_str());
        return 2;
    }
    // The wall clock is set by plain pointer, so the object must outlive its use. The guard below
    // is declared after it and thus destroyed first, which resets the pointer while the clock
    // still exists. The engine, declared later still, goes before both.
    std::optional<engine::FrameWallClock> wallClock;
    if (cli.utcNow) engine::WallClock::SetCurrent(&wallClock.emplace(*cli.utcNow));
    struct RestoreWallClock {
        ~RestoreWallClock() { engine::WallClock::SetCurrent(nullptr); }
    } restoreWallClock;

    engine::Application::Current().dataPath = cli.dataDir;
    engine::Preferences::SetDataFolder(cli.dataDir);

    engine::Engine eng(nullptr, engine::Engine::Options{cli.fixedStep});
    engine::SdlBackend backend;
    if (!backend.Open({.headless = cli.headless})) {
        std::fprintf(stderr, "dwellory: could not open the display (try --headless)\n");
        return 1;
    }
    // The game's managers, then every template the game instantiates by
    // path, registered before anything can reach the central object.
    RegisterGameManagers();
    RegisterStartTemplates();
    RegisterDevToolsTemplates();
    RegisterDialogTemplates();
    RegisterTitleTemplates();
    RegisterDecorTemplates();
    RegisterCloudTemplates();
    RegisterHiddenObjectTemplates();
#ifdef DWELLORY_DEVELOPMENT
    HOBot::RegisterCommands();
    DialogueBot::RegisterCommands();
#endif
    RegisterMatch3Templates();
#ifdef DWELLORY_DEVELOPMENT
    RegisterMatch3Commands();
    RegisterDecorCommands();
    RunWatch::RegisterCommands(cli.dataDir);
#endif
    RunWatch watch;
    // The braces fill the options by position, so they must follow the field order in RunWatch.h.
    // Without the development options the fields keep their defaults, and Start opens and
    // subscribes to nothing.
    if (!watch.Start(eng, {cli.frameStats, cli.saveTrace, cli.killAtFrame}, error)) {
        std::fprintf(stderr, "dwellory: %s\n", error.c_str());
        return 1;
    }
    // Seeding comes before the first scene is loaded, so random draws made while building it
    // repeat as well. The tweens take only the low 32 bits: 4294967297 seeds them with 1.
    if (cli.seed) {
        engine::Random::Shared().Seed(*cli.seed);
        engine::Tweens::SetRandomSeed(static_cast<uint32_t>(*cli.seed));
    }

    engine::AutomationScript script;
    if (!cli.script.empty()) {
        if (!script.LoadFile(cli.script, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return engine::AutomationScript::kFailureExitCode;
        }
        // Without --headless the script isn't told to quit at its end, so the window can stay
        // open.
        script.quitWhenDone = cli.headless;
        script.Attach();
    }

    if (cli.showcase) {
        // The showcase takes index 0 itself; the game's scenes aren't registered in this branch,
        // so the two can't collide.
        RegisterShowcaseScene(0);
        eng.Scenes().LoadScene(0);
    } else {
        SceneBuilders scenes;
        scenes.titleScene = BuildTitleScene;
        scenes.match3Scene = BuildMatch3Scene;
        scenes.decorScene = BuildDecorScene;
        scenes.hiddenObjectScene = BuildHiddenObjectScene;
        RegisterGameScenes(scenes);
        eng.Scenes().LoadScene(static_cast<int>(SceneID::InitScene));
    }

    int code = eng.Run(cli.frames);
    // Covers a run cut short, such as --frames 100 with a script that needs 200. A script that
    // failed is left to the code from the run, and a nonzero code is kept rather than replaced.
    if (!cli.script.empty() && !script.Failed() && !script.Finished()) {
        // A check that never reached its end has not passed.
        std::fprintf(stderr, "%s: the run ended before the script did\n", script.Position().c_str());
        if (code == 0) code = engine::AutomationScript::kFailureExitCode;
    }
    // Taken before Shutdown, while the engine still has its backend and the last frame. A failure
    // here doesn't hide an earlier error code.
    if (!cli.screenshot.empty()) {
        auto* backend = eng.Backend();
        if (!backend || !backend->SaveScreenshot(cli.screenshot)) {
            engine::Log::Error("[Main] Could not write the screenshot " + cli.screenshot);
            if (code == 0) code = 1;
        }
    }
    eng.Shutdown();
    // Preferences are written after Shutdown, so changes made while shutting down are stored too.
    // The watch is still alive at this point; its destructor runs on return and its peak figure
    // covers the shutdown.
    engine::Preferences::Save();
    return code;
}
