/*
 * Fills one save panel and switches it between data, a spinner and a message. RenderData and
 * ShowMessage write their texts and rely on SetState to show the parts of one state and hide those
 * of the others. Parts whose handle or child is empty are skipped, so an incomplete panel shows
 * what it has.
 */
#include "flow/cloud/PlayerDataView.h"

#include "core/RoomID.h"
#include "core/utilities/CoreEnumNames.h"
#include "core/utilities/Utilities.h"

namespace {
void SetChildText(engine::GameObject* holder, std::string_view path, const std::string& text) {
    if (!holder) return;
    engine::GameObject* child = holder->Find(path);
    if (engine::Text* label = child ? child->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

std::string RoomName(int room) {
    for (const auto& entry : kRoomIDNames)
        if (static_cast<int>(entry.value) == room) return std::string(entry.name);
    // A room without a name is shown by its number.
    return std::to_string(room);
}
}  // namespace

int PlayerDataView::DecorCount(const PlayerData& data) {
    // The null test must stay first, because the later tests read the list. A room outside the
    // list counts as nothing bought.
    if (!data.decorItemBought || data.currentRoom < 0 ||
        static_cast<std::size_t>(data.currentRoom) >= data.decorItemBought->size())
        return 0;
    int count = 0;
    // Each number is a bit mask with one bit per variant bought: masks 5 and 1 add 2 + 1 and give
    // 3.
    for (int32_t mask : (*data.decorItemBought)[static_cast<std::size_t>(data.currentRoom)])
        count += Utilities::BitCount(mask);
    return count;
}

void PlayerDataView::RenderData(const std::string& timestamp, const PlayerData& data, std::function<void()> useAction) {
    SetState(Data);
    if (engine::Text* text = txtTimestamp.Get()) text->SetText(timestamp);
    SetChildText(Money.Get(), "txtMoney", Utilities::AddCommas(data.totalCoins));
    // Stays 0 when the record has no level list or the list is too short for the room.
    int roomLevel = 0;
    if (data.playerLevel && data.currentRoom >= 0 &&
        static_cast<std::size_t>(data.currentRoom) < data.playerLevel->size())
        roomLevel = (*data.playerLevel)[static_cast<std::size_t>(data.currentRoom)];
    SetChildText(Room.Get(), "roomLevelBG/roomLevelText", std::to_string(roomLevel));
    SetChildText(Room.Get(), "currentRoom", RoomName(data.currentRoom));
    SetChildText(Gem.Get(), "txtGem", Utilities::AddCommas(data.totalGems));
    SetChildText(Decors.Get(), "txtDecors", std::to_string(DecorCount(data)) + " Decor(s)");
    SetChildText(GameLevel.Get(), "txtGameLevel", "Level " + std::to_string(data.currentLevelPlayed));
    if (engine::Button* button = btnUse.Get()) {
        // The panel is rendered again for each save picked. Without the clear, one press would
        // also run the actions of the saves shown before.
        button->onClick.Clear();
        button->onClick.Subscribe([useAction = std::move(useAction)] {
            if (useAction) useAction();
        });
    }
}

void PlayerDataView::SetState(int state) {
    // Every part is compared with its own state, so a value outside State hides them all.
    // txtCaption is left alone and stays as it is.
    for (engine::GameObject* part : {Room.Get(), Money.Get(), Gem.Get(), Decors.Get(), GameLevel.Get()})
        Show(part, state == Data);
    if (engine::Text* text = txtTimestamp.Get()) Show(text->gameObject(), state == Data);
    if (engine::Button* button = btnUse.Get()) Show(button->gameObject(), state == Data);
    Show(loadingSpinner.Get(), state == Loading);
    if (engine::Text* text = txtMessage.Get()) Show(text->gameObject(), state == Message);
}

void PlayerDataView::ShowMessage(const std::string& message) {
    if (engine::Text* text = txtMessage.Get()) text->SetText(message);
    SetState(Message);
}
