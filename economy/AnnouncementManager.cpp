/*
 * Decides whether the current announcement may show, records that it was shown, and carries out
 * its button's task. The data is replaced as a whole by SetAnnouncementData, while what was
 * already shown lives in the player record, so it is kept apart from the announcement itself. The
 * button's task is chosen by comparing strings, and an unknown task does nothing.
 */
#include "economy/AnnouncementManager.h"

#include <sstream>
#include <vector>

#include "core/AppVersion.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/bundles/LoadAssetBundle.h"
#include "platform/Links.h"
#include "ui/WindowManager.h"

namespace {

// Empty parts are dropped, so "a||b|" gives "a" and "b".
std::vector<std::string> SplitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, '|');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The link comes with downloaded data, so only web pages open.
bool IsWebLink(const std::string& link) { return link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0; }

}  // namespace

// Empties the data, so an announcement set before Start runs is lost.
void AnnouncementManager::Start() { currentAnnouncementData = AnnouncementData{}; }

bool AnnouncementManager::AnnouncementAvailableToShow() const {
    const AnnouncementData& data = currentAnnouncementData;
    if (data.id <= 0) return false;
    const auto bundle = LoadAssetBundle::assetBundleDict.find("announcement");
    if (bundle == LoadAssetBundle::assetBundleDict.end() || !bundle->second) return false;
    if (bundle->second->version != static_cast<uint32_t>(data.bundleVersion)) return false;
    if (!versionPassed || !versionPassed(ApplicationVersion(), data.minVersion)) return false;
    const PlayerData* record = SaveManager::playerData();
    if (!record) return false;
    // A daily announcement shows while today's flag is unset, even if its id was the last one
    // shown. Once the flag is set, the id decides: with 7 shown last, 7 stays hidden and 8 still
    // shows.
    if (data.showDaily && !record->dailyAnnouncementShowed) return true;
    return data.id != record->lastAnnouncementShowed;
}

void AnnouncementManager::SaveAnnouncementShowed() {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    if (currentAnnouncementData.showDaily) record->dailyAnnouncementShowed = true;
    record->lastAnnouncementShowed = currentAnnouncementData.id;
    SaveManager::SaveGame(true, false, false);
}

void AnnouncementManager::InvokeBtnCallback() {
    // Copies, so a task that ends up replacing the announcement cannot change these strings
    // midway.
    const std::string task = currentAnnouncementData.btnTask;
    const std::string param = currentAnnouncementData.btnTaskParam;
    if (task == GOTO_LINK) {
        if (IsWebLink(param)) Links::OpenLink(param);
        else engine::Log::Warning("[AnnouncementManager] Not a web link, left closed: " + param);
    } else if (task == GIVE_REWARD) {
        Utilities::AddRegular(Utilities::ParseRegular(SplitAtBars(param), ParseRegularFormat::NormalWithAmount, nullptr),
                              true, engine::Vector2{0, 0});
        // Marking and saving come after the reward is added. Of the four tasks only this one marks
        // the announcement as shown here.
        SaveAnnouncementShowed();
    } else if (task == OPEN_WINDOW) {
        if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow(param);
    } else if (task == SIMULATE_DECOR_CLICKED) {
        // The decor scene's controller takes it as a click on that button.
        if (engine::GameObject* controller = engine::GameObject::FindWithTag("GameController"))
            controller->SendMessage("OnButtonClicked", std::any(param), false);
    }
}
