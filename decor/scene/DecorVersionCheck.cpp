/*
 * Decides whether the running game is outdated or its save has just been carried over from an
 * older version. The free CheckForNewVersion holds the decision and reaches the versions and the
 * reward only through the functions in DecorVersionSource; the controller's method feeds it the
 * live state and turns one result into a window.
 */
#include "decor/scene/DecorVersionCheck.h"

#include "decor/scene/DecorSceneController.h"
#include "economy/DialogueManager.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"
#include "flow/start/Settings.h"

DecorVersionSource& DecorVersionSource::Installed() {
    // One shared object, made on the first call, so it can be connected before a scene exists.
    static DecorVersionSource source;
    return source;
}

NewVersionCheck CheckForNewVersion(const DecorVersionSource& source, const std::string& appVersion,
                                   bool dialogueShowing, bool& alreadyChecked) {
    const std::string newest = source.newestVersion ? source.newestVersion() : "";
    // Skipping leaves alreadyChecked as it was, so a later call can still do the check once the
    // version is known or the dialogue is over.
    if (alreadyChecked || newest.empty() || dialogueShowing) return NewVersionCheck::Skipped;
    alreadyChecked = true;
    const auto lower = [&](const std::string& value, const std::string& version) {
        return source.isVersionLower && source.isVersionLower(value, version);
    };
    if (lower(appVersion, newest)) {
        if (Settings::developmentBuild) engine::Log::Info("[DecorSceneController] Show new version available");
        return NewVersionCheck::UpdateAvailable;
    }
    if (Settings::developmentBuild) engine::Log::Info("[DecorSceneController] This game is currently the newest version");
    const std::string saved = source.savedGameVersion ? source.savedGameVersion() : "";
    // With game and newest at 1.2, a save from 1.1 goes on to the reward, while one from 1.2 ends
    // here. A game at 1.1 has already returned above, its saved version untouched.
    if (saved.empty() || !lower(saved, appVersion)) return NewVersionCheck::Newest;
    if (Settings::developmentBuild)
        engine::Log::Info("[DecorSceneController] Give reward for updating the game! Save data version: " + saved +
                          " current version: " + appVersion);
    if (source.clearSavedGameVersion) source.clearSavedGameVersion();
    if (source.giveUpdateReward) source.giveUpdateReward();
    return NewVersionCheck::UpdateRewarded;
}

void DecorSceneController::CheckForNewVersion() {
    Core* core = Singleton<Core>::Instance();
    const DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
    // The leading :: is needed because the method's own name hides the free function.
    const NewVersionCheck result = ::CheckForNewVersion(DecorVersionSource::Installed(),
                                                        engine::Application::Current().Version(),
                                                        dialogue && dialogue->IsShowing(), alreadyCheckedNewVersion);
    if (result != NewVersionCheck::UpdateAvailable) return;
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow("AllScene/WUpdate");
}
