#pragma once
// The rooms window: every room with its picture and one button: go (a
// bought room), its price (unlocked, not bought yet) or locked.
#include <string>
#include <vector>

#include "decor/shop/DecorWallet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// What a room's button offers.
enum class RoomOffer { Current, Go, Buy, TooDear, Locked };
RoomOffer OfferFor(int room, int currentRoom, bool unlocked, bool bought, bool affordable);

class WDecorRooms : public engine::ComponentOf<WDecorRooms>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WDecorRooms";

    engine::Handle<engine::GameObject> listParent;
    std::vector<engine::Handle<engine::GameObject>> listGOAr;
    std::vector<engine::Handle<engine::Button>> btnAr;
    DecorWallet wallet = DecorWallet::FromCoins();

    void Start() override;
    void UpdateList();
    void OnRoomBtnClicked(int room);
    void OnButtonClick(const std::string& buttonName) override;
};

void RegisterDecorTemplates();
