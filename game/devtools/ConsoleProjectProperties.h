#pragma once
// The console's cheat page: coins, amulets and unlocking every room.
#include <string>

#include "engine/core/Component.h"

#ifdef DWELLORY_DEVELOPMENT

#include "game/devtools/DevToolServices.h"
#include "engine/ui/Button.h"

class ConsoleProjectProperties : public engine::ComponentOf<ConsoleProjectProperties>,
                                 public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "ConsoleProjectProperties";

    ConsoleProjectProperties() = default;
    ConsoleProjectProperties(const ConsoleProjectProperties&) = delete;

    DevToolServices services = DevToolServices::Defaults();

    void OnAddCoinClick(int amount);
    void OnAddItemClick(const std::string& itemId);
    // "add_coin" adds 1000; any other name is an item id for OnAddItemClick
    // ("magnifier", "binoculars", "magnet", "unlock all rooms").
    void OnButtonClick(const std::string& btnName) override;

private:
    void UnlockAllRooms();
};

#endif
