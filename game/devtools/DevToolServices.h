#pragma once
// What the developer tools ask of the rest of the game. Each is a function so
// tests record the calls; Defaults() wires the game's own services where they
// exist (counters, storage, amulets, the house). An action whose service is
// missing logs a warning and does nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#ifdef DWELLORY_DEVELOPMENT

// The three name lists an item typed into the "add" field is looked up in.
enum class ItemNameKind { ItemID, ItemCollectionID, EventItemID };

struct DevToolServices {
    std::function<void(const std::string& sound)> playSound;
    // Counters, each animated from position (0, 0).
    std::function<void(double amount)> addCoins;
    std::function<void(int amount)> addGems;
    std::function<void(int amount)> addExperience;
    // The member names of a kind, by value.
    std::function<std::vector<std::string>(ItemNameKind kind)> itemNames;
    // Puts one item of that kind and value into the storage; throws when the
    // storage cannot take it.
    std::function<void(ItemNameKind kind, int value)> addItem;
    // "Magnifier", "Binoculars" or "Magnet".
    std::function<void(const std::string& amulet)> addAmulet;
    std::function<bool()> isDialogueRunning;
    std::function<void()> endDialogue;
    // Refreshes the decor scene's map buttons when a decor scene is loaded.
    std::function<void()> refreshDecorButtons;
    std::function<void(const std::string& windowPath)> showWindow;
    std::function<void(const std::string& text)> setClipboard;

    static DevToolServices Defaults();
};

void MissingDevService(const char* owner, const char* what);

// Calls `service` when it is set, else warns that `what` is not available.
template <class F, class... Args>
void CallDevService(const F& service, const char* owner, const char* what, Args&&... args) {
    if (service) service(std::forward<Args>(args)...);
    else MissingDevService(owner, what);
}

#endif
