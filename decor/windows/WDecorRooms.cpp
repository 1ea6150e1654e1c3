/*
 * Builds the rooms window, paints its buttons and handles buying a room or moving into it. The
 * builder appends each room's entry and button to two parallel lists, which UpdateList repaints
 * from the save record and the wallet. OfferFor turns a room's state into one offer, and that
 * decides the button's colour and label. A click doesn't rely on the painted offer: it checks the
 * record again, then loads the decor scene or makes the purchase and repaints.
 */
#include "decor/windows/WDecorRooms.h"

#include "content/generated/RoomsList.h"
#include "core/RoomID.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/shop/DecorShopManager.h"
#include "decor/windows/WCraft.h"
#include "decor/windows/WScreenshotSaved.h"
#include "decor/windows/WUnlockNewRoom.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "flow/start/SceneID.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace {

// A room without a row in the table costs 0. With four rows, room 3 has its own price and room 4
// gives 0.
int PriceOf(int room) {
    const auto& rows = RoomsList::Instance().Rows;
    return room >= 0 && room < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(room)].Price_ : 0;
}

// A missing list or an index outside it counts as false, so a room beyond the end of roomUnlocked
// is shown as locked.
bool At(const RecordList<bool>& list, int room) {
    return list && room >= 0 && room < static_cast<int>(list->size()) && (*list)[static_cast<std::size_t>(room)];
}

}  // namespace

// The order of the tests matters: the current room wins over everything, and a room that isn't
// unlocked stays Locked even if it is marked bought. The balance counts just for an unlocked room
// not bought yet.
RoomOffer OfferFor(int room, int currentRoom, bool unlocked, bool bought, bool affordable) {
    if (room == currentRoom) return RoomOffer::Current;
    if (!unlocked) return RoomOffer::Locked;
    if (bought) return RoomOffer::Go;
    return affordable ? RoomOffer::Buy : RoomOffer::TooDear;
}

void WDecorRooms::Start() {
    DecorSceneController::CheckForNewRoomUnlocked();
    UpdateList();
}

void WDecorRooms::UpdateList() {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return;
    const engine::Localization& loc = engine::Localization::Instance();
    // Both lists are indexed by room number but the bound comes from btnAr alone, so listGOAr must
    // keep the same length.
    for (int room = 0; room < RoomIDCount && room < static_cast<int>(btnAr.size()); ++room) {
        engine::Button* button = btnAr[static_cast<std::size_t>(room)].Get();
        engine::GameObject* entry = listGOAr[static_cast<std::size_t>(room)].Get();
        if (!button || !entry) continue;
        if (engine::GameObject* name = entry->Find("Name Box/Room Name"))
            name->GetComponent<engine::Text>()->SetText(loc.Translate(DecorRoomKey(room)));
        const RoomOffer offer = OfferFor(room, record->currentRoom, At(record->roomUnlocked, room),
                                         At(record->roomBought, room), wallet.HasAmount(PriceOf(room)));
        button->gameObject()->SetActive(offer != RoomOffer::Current);
        auto* image = button->gameObject()->GetComponent<engine::Image>();
        // Red covers both Locked and TooDear; the label tells them apart, as TooDear still shows
        // the price.
        const bool blue = offer == RoomOffer::Go || offer == RoomOffer::Buy;
        image->sprite = engine::Sprite(blue ? "ui_button_blue" : "ui_button_red");
        std::string label = loc.Translate("locked");
        if (offer == RoomOffer::Go) label = loc.Translate("go");
        if (offer == RoomOffer::Buy || offer == RoomOffer::TooDear)
            label = Utilities::GetIcon("money") + Utilities::AddCommas(PriceOf(room));
        DialogKit::SetFixedText(DialogKit::ButtonLabel(button), label);
    }
}

void WDecorRooms::OnRoomBtnClicked(int room) {
    engine::SoundManager::Instance().PlaySound("button_click");
    PlayerData* record = SaveManager::playerData();
    if (!record || room < 0 || room >= RoomIDCount) return;
    if (!At(record->roomUnlocked, room)) return;
    if (At(record->roomBought, room)) {
        // The room is set and saved before the scene load is asked for, so the choice is on record
        // when the scene changes.
        record->currentRoom = room;
        SaveManager::SaveGame(true, false, false);
        if (Core* core = Singleton<Core>::Instance()) core->LoadScene(SceneID::DecorScene, {}, {}, true, false);
        return;
    }
    const int price = PriceOf(room);
    // roomBought is tested before the money is taken, so a missing list costs the player nothing.
    if (!wallet.HasAmount(price) || !record->roomBought) return;
    // The purchase and the room are written by the same pending save.
    wallet.subtract(price);
    (*record->roomBought)[static_cast<std::size_t>(room)] = true;
    // Repaints every entry because the lower balance can change other offers: with 500 coins and
    // rooms at 300 and 400, buying the first leaves 200 and turns the second from Buy to TooDear.
    // The bought room now offers Go, so moving in takes another click.
    UpdateList();
    if (engine::GameObject* controller = engine::GameObject::FindWithTag("GameController"))
        if (auto* scene = controller->GetComponent<DecorSceneController>()) scene->RefreshCoins();
}

void WDecorRooms::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "close") {
        engine::SoundManager::Instance().PlaySound("button_click");
        if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
    }
}

namespace {

engine::GameObject* BuildWDecorRooms(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WDecorRooms", parent, {860, 430});
    auto* rooms = w.root->AddComponent<WDecorRooms>();
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("decor_rooms_title");
    DialogKit::MakeCloseButton(w);
    engine::GameObject* list = DialogKit::UiObject("List", w.background, {800, 330}, {0, -20});
    rooms->listParent = list;
    // Entries are 190 wide with centres 200 apart, starting at -300. Rooms 0 to 3 land on -300,
    // -100, 100 and 300, which fills the 800-wide list; a fifth would fall outside it.
    for (int room = 0; room < RoomIDCount; ++room) {
        engine::GameObject* entry =
            DialogKit::UiObject("Room " + std::to_string(room + 1), list, {190, 320}, {-300.0f + 200.0f * float(room), 0});
        entry->AddComponent<engine::Image>(engine::Sprite("ui_slot"))->type = engine::Image::Type::Sliced;
        // UpdateList finds the label by the path Name Box/Room Name, so renaming either object
        // here leaves the room's name unset.
        engine::GameObject* nameBox = DialogKit::UiObject("Name Box", entry, {176, 50}, {0, 120});
        engine::Text* name = DialogKit::Label(nameBox, "Room Name", 24, DialogKit::kBrownText, "", true);
        name->alignH = engine::TextAlignH::Center;
        engine::GameObject* preview = DialogKit::UiObject("Preview", entry, {170, 110}, {0, 25});
        auto* picture = DialogKit::UiObject("Room Preview", preview, {170, 110})
                            ->AddComponent<engine::Image>(engine::Sprite("decor_" + std::to_string(room) + "_preview"));
        picture->preserveAspect = true;
        engine::Button* go = DialogKit::MakeButton(entry, "Go Button", "", {0, -105}, DialogKit::ButtonStyle::Blue, {170, 60});
        // The click handler keeps a handle instead of the raw pointer and tests it on each click,
        // so it does nothing once the window is gone.
        engine::Handle<WDecorRooms> self(rooms);
        go->onClick.Subscribe([self, room] {
            if (WDecorRooms* window = self.Get()) window->OnRoomBtnClicked(room);
        });
        rooms->listGOAr.emplace_back(entry);
        rooms->btnAr.emplace_back(go);
    }
    return w.root;
}

}  // namespace

void RegisterDecorTemplates() {
    engine::Resources::RegisterTemplate("Windows/Decor/WDecorRooms", BuildWDecorRooms);
    engine::Resources::RegisterTemplate("Windows/Decor/WScreenshotSaved", BuildWScreenshotSaved);
    engine::Resources::RegisterTemplate("Windows/Decor/WUnlockNewRoom", BuildWUnlockNewRoom);
    RegisterCraftTemplate();
}
