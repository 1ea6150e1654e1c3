/*
 * Turns the cheat page's button names into calls on the services, with room unlocking done
 * directly on the player record and then saved. Amounts and amulet names are passed on to the
 * service callbacks, so the managers behind them do the granting.
 */
#include "game/devtools/ConsoleProjectProperties.h"

#ifdef DWELLORY_DEVELOPMENT

#include "core/RoomID.h"
#include "core/save/SaveManager.h"

void ConsoleProjectProperties::OnAddCoinClick(int amount) {
    if (services.playSound) services.playSound("button_click");
    CallDevService(services.addCoins, kTypeName, "Adding coins", static_cast<double>(amount));
}

void ConsoleProjectProperties::OnAddItemClick(const std::string& itemId) {
    if (services.playSound) services.playSound("button_click");
    if (itemId == "unlock all rooms") UnlockAllRooms();
    const char* amulet = itemId == "binoculars" ? "Binoculars" : itemId == "magnet" ? "Magnet" : "Magnifier";
    CallDevService(services.addAmulet, kTypeName, "Adding amulets", std::string(amulet));
}

void ConsoleProjectProperties::OnButtonClick(const std::string& btnName) {
    if (btnName == "add_coin") OnAddCoinClick(1000);
    else OnAddItemClick(btnName);
}

void ConsoleProjectProperties::UnlockAllRooms() {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    // The room list may be absent or shorter than RoomIDCount. It is created or grown with false
    // first, so that the loop can index each room; a longer list keeps its extra entries.
    auto& rooms = record->roomUnlocked;
    if (!rooms) rooms.emplace();
    if (rooms->size() < static_cast<std::size_t>(RoomIDCount)) rooms->resize(RoomIDCount, false);
    for (int room = 0; room < RoomIDCount; ++room)
        if (!(*rooms)[room]) (*rooms)[room] = true;
    auto& shown = record->dialogueShowed;
    if (shown && shown->size() > 6) (*shown)[6] = true;
    // Runs after the flags are set, so the buttons are refreshed against the unlocked rooms.
    if (services.refreshDecorButtons) services.refreshDecorButtons();
    SaveManager::SaveGame(true, false, false);
}

#endif
