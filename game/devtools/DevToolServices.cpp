/*
 * Supplies the default callbacks through which the developer tools reach the game's managers.
 * Defaults only builds the functions; each one looks up what it needs when it is called, so a tool
 * can be constructed before the managers exist. Most simply do nothing when their manager is
 * absent, while adding an item throws and adding an amulet logs a warning.
 */
#include "game/devtools/DevToolServices.h"

#ifdef DWELLORY_DEVELOPMENT

#include "flow/start/Core.h"
#include "core/utilities/EnumNames.h"
#include "decor/scene/DecorSceneController.h"
#include "economy/AmuletsManager.h"
#include "economy/CoinsManager.h"
#include "economy/DialogueManager.h"
#include "economy/ExperienceManager.h"
#include "economy/GemsManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "economy/StorageManager.h"
#include "ui/panels/PanelController.h"

#include <stdexcept>

namespace {

Core* TheCore() { return Singleton<Core>::Instance(); }

// Member names indexed by value; a value without a member stays empty.
template <class E>
std::vector<std::string> NamesByValue(std::span<const EnumName<E>> members) {
    // The list grows to the highest value seen, whatever the order of the members. Members with
    // values 0 and 3 give four entries, with 1 and 2 empty, so an index into the result is always
    // the enum value.
    std::vector<std::string> names;
    for (const EnumName<E>& member : members) {
        const auto value = static_cast<std::size_t>(member.value);
        if (value >= names.size()) names.resize(value + 1);
        names[value] = std::string(member.name);
    }
    return names;
}

// Throws instead of returning null, which lets the caller's catch report missing storage in the
// same way as an unknown name.
StorageManager& Storage() {
    Core* core = TheCore();
    StorageManager* storage = core ? core->storageManager.Get() : nullptr;
    if (!storage) throw std::runtime_error("there is no item storage");
    return *storage;
}

}  // namespace

// Logs a warning and returns, so a tool without its service carries on.
void MissingDevService(const char* owner, const char* what) {
    engine::Log::Warning(std::string("[") + owner + "] " + what + " is not available in this build yet");
}

DevToolServices DevToolServices::Defaults() {
    DevToolServices services;
    services.playSound = [](const std::string& sound) { engine::SoundManager::Instance().PlaySound(sound); };
    services.showWindow = [](const std::string& path) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->windowManager) core->windowManager->ShowWindow(path);
    };
    services.isDialogueRunning = [] {
        Core* core = Singleton<Core>::Instance();
        // An id of 0 or more counts as a running dialogue; without a core or a dialogue manager
        // the answer is false.
        return core && core->dialogueManager && core->dialogueManager->currentDialogueId >= 0;
    };
    services.endDialogue = [] {
        Core* core = Singleton<Core>::Instance();
        if (core && core->dialogueManager) core->dialogueManager->EndDialogue();
    };
    services.setClipboard = [](const std::string& text) { engine::Application::Current().SetClipboard(text); };
    services.addCoins = [](double amount) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->coinsManager) core->coinsManager->Add(amount, true, {});
    };
    services.addGems = [](int amount) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->gemsManager) core->gemsManager->Add(amount, true, {});
    };
    services.addExperience = [](int amount) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->expManager) core->expManager->Add(amount, true, {});
    };
    // The position of a name in the returned list is handed back as the value for addItem, so both
    // must treat a kind as the same enum.
    services.itemNames = [](ItemNameKind kind) {
        switch (kind) {
            case ItemNameKind::ItemID: return NamesByValue<ItemID>(kItemIDNames);
            case ItemNameKind::ItemCollectionID: return NamesByValue<ItemCollectionID>(kItemCollectionIDNames);
            case ItemNameKind::EventItemID: return NamesByValue<EventItemID>(kEventItemIDNames);
        }
        // Reached only for a kind outside the three cases; the empty list then matches no name.
        return std::vector<std::string>{};
    };
    services.addItem = [](ItemNameKind kind, int value) {
        // Fetched before the switch, so missing storage throws for each kind alike. The cast then
        // picks the AddItem overload for that kind's enum, and one item is added.
        StorageManager& storage = Storage();
        switch (kind) {
            case ItemNameKind::ItemID: storage.AddItem(static_cast<ItemID>(value), 1, true); break;
            case ItemNameKind::ItemCollectionID: storage.AddItem(static_cast<ItemCollectionID>(value), 1, true); break;
            case ItemNameKind::EventItemID: storage.AddItem(static_cast<EventItemID>(value), 1, true); break;
        }
    };
    services.addAmulet = [](const std::string& amulet) {
        Core* core = TheCore();
        if (!core || !core->amuletsManager) {
            MissingDevService("ConsoleProjectProperties", "The amulets");
            return;
        }
        // Names are compared exactly, including case: "Magnet" adds one of that amulet, while
        // "magnet" matches only a member spelled that way. A name without a match adds nothing and
        // is not reported.
        for (const EnumName<AmuletID>& member : kAmuletIDNames)
            if (member.name == amulet) core->amuletsManager->AddAmuletCount(member.value, 1);
    };
    // Only a loaded house has map buttons to refresh.
    services.refreshDecorButtons = [] {
        // Each step passes null on to the next, so a missing controller, scene, map or panel ends
        // in no refresh.
        engine::GameObject* controller = engine::GameObject::FindWithTag("GameController");
        DecorSceneController* scene = controller ? controller->GetComponent<DecorSceneController>() : nullptr;
        engine::GameObject* map = scene ? scene->mapPanel.Get() : nullptr;
        if (PanelController* panel = map ? map->GetComponent<PanelController>() : nullptr) panel->UpdateButtons();
    };
    return services;
}

#endif
