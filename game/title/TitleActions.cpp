/*
 * Wraps the sound, window and save services in short calls for the title scene and its windows.
 * The window calls look up the window manager each time and cope with its absence, while the
 * record is handed out as a live reference that callers change before asking for a save.
 */
#include "game/title/TitleActions.h"

#include "core/save/SaveManager.h"
#include "flow/start/SceneID.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/InfoDialogs.h"

void PlayTitleSound(const std::string& name) { engine::SoundManager::Instance().PlaySound(name); }

engine::GameObject* ShowTitleWindow(std::string_view path) {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) {
        engine::Log::Error("[TitleSceneController] No window manager to open " + std::string(path));
        return nullptr;
    }
    return windows->ShowWindow(path, {}, false);
}

void ShowInfoWindow(const std::string& message, const std::string& title, const std::string& posButtonText,
                    std::function<void()> positiveAction) {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    // Unlike ShowTitleWindow, a missing window manager is passed over without a log entry, and the
    // action is then never run.
    ShowInfo(*windows, message, title, posButtonText, std::move(positiveAction), true, {}, false, true, false);
}

void CloseTopWindow() {
    if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
}

// Returns the record itself, not a copy, so writes through it take effect at once.
PlayerData& TitleRecord() { return *SaveManager::playerData(); }

void RequestTitleSave() { SaveManager::SaveGame(true, false, false); }

bool IsDecorSceneActive() {
    engine::Scene* scene = engine::Engine::Current().Scenes().GetActiveScene();
    // With no active scene the answer is false.
    return scene && scene->buildIndex == static_cast<int>(SceneID::DecorScene);
}
