/*
 * Fills the callbacks of the installed DecorVersionSource, so the decor code can ask about
 * versions without knowing VersionManager. The newest version comes from the manager instance, the
 * rest from its static members.
 */
#include "game/start/DecorVersionHooks.h"

#include "decor/scene/DecorVersionCheck.h"
#include "flow/start/Core.h"
#include "game/version/VersionManager.h"

void ConnectDecorVersionCheck(Core& core) {
    // The handle is copied when connecting, so the manager must already be in `core`. Once it is
    // gone, the callback returns an empty text.
    engine::Handle<VersionManager> versions = core.versionManager;
    DecorVersionSource& source = DecorVersionSource::Installed();
    source.newestVersion = [versions] {
        const VersionManager* manager = versions.Get();
        return manager ? manager->newestVersion : std::string();
    };
    source.savedGameVersion = [] { return VersionManager::OnAppOpenedSavedGameVersion(); };
    source.clearSavedGameVersion = [] { VersionManager::ClearOnAppOpenedSavedGameVersion(); };
    source.isVersionLower = [](const std::string& value, const std::string& version) {
        return VersionManager::IsVersionLower(value, version);
    };
    source.giveUpdateReward = [] { VersionManager::giveUpdateReward = true; };
}
