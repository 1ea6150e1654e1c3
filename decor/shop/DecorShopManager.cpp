/*
 * Builds a room's row of category buttons and switches between that row and the variant panel.
 * Build appends a button container and a badge per category in the order of the room's names, so
 * one index means the same category in both lists, in the bar state and in decorSelectionIndex. A
 * tap arrives as a button name, which is parsed back into that index. Opening and closing the
 * panel both restore the category selected so far before they change what is on screen.
 */
#include "decor/shop/DecorShopManager.h"

#include "decor/DecorManager.h"
#include "decor/room/DecorItemsController.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/shop/DecorBar.h"
#include "decor/shop/DecorItemSelectionController.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/dialogs/DialogKit.h"

namespace {
constexpr float kButtonSize = 84;
constexpr float kSpacing = 12;
}  // namespace

// A room outside 0 to 3 gets the first key, so callers can build a text key from the result
// without checking the range.
std::string DecorRoomKey(int room) {
    static const char* const keys[] = {"living_room", "front_porch", "fireplace", "reading_room"};
    return room >= 0 && room < 4 ? keys[room] : "living_room";
}

void DecorShopManager::Build(int roomIdx) {
    room = roomIdx;
    engine::GameObject* content = decorItemsContainer.Get();
    if (!content) return;
    const auto names = DecorManager::DECOR_NAMES.find(roomIdx);
    if (names == DecorManager::DECOR_NAMES.end()) return;
    for (std::size_t i = 0; i < names->second.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        engine::GameObject* container = DialogKit::UiObject("Decor Category Container " + number, content,
                                                            {kButtonSize, kButtonSize});
        engine::GameObject* item = DialogKit::UiObject("Decor Item", container, {kButtonSize, kButtonSize});
        auto* frame = item->AddComponent<engine::Image>(engine::Sprite("ui_button_blue"));
        frame->type = engine::Image::Type::Sliced;
        // OnButtonClick reads the category back out of this name, so the wording must match its
        // prefix. The number counts from 1, while the lists count from 0.
        item->name = "Decor Category Button " + number;
        item->AddComponent<engine::Button>();
        engine::GameObject* iconBox = DialogKit::UiObject("Icon", item, {kButtonSize - 18, kButtonSize - 18});
        auto* icon = iconBox->AddComponent<engine::Image>(
            engine::Sprite("decor_" + std::to_string(roomIdx) + "-" + names->second[i] + "_icon"));
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // The badge is centred at 84 / 2 - 8 = 34 both ways, so with its width of 28 it hangs 6
        // over the button's edge at 42.
        engine::GameObject* notif = DialogKit::UiObject("Notif", item, {28, 28}, {kButtonSize / 2 - 8, kButtonSize / 2 - 8});
        notif->AddComponent<engine::Image>(engine::Sprite("notif_icon"))->raycastTarget = false;
        notif->SetActive(false);
        decorateBtnGOs.emplace_back(container);
        badges.emplace_back(notif);
    }
}

void DecorShopManager::ShowBar(const DecorBarState& bar) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < decorateBtnGOs.size() && i < bar.shown.size(); ++i) {
        if (engine::GameObject* o = decorateBtnGOs[i].Get()) o->SetActive(bar.shown[i]);
        if (engine::GameObject* b = badges[i].Get()) b->SetActive(bar.badge[i]);
        if (bar.shown[i]) shown.push_back(static_cast<int>(i));
    }
    // The shown buttons stand in a centred row.
    const float step = kButtonSize + kSpacing;
    // The step is 84 + 12 = 96. With three buttons shown the first stands at -96 and the others at
    // 0 and 96; with two they stand at -48 and 48. Hidden categories take no place in the row.
    float x = -step * float(shown.empty() ? 0 : shown.size() - 1) / 2;
    for (int i : shown) {
        if (engine::GameObject* o = decorateBtnGOs[static_cast<std::size_t>(i)].Get())
            o->rectTransform()->anchoredPosition = {x, 0};
        x += step;
    }
}

void DecorShopManager::OnButtonClick(const std::string& buttonName) {
    static const std::string prefix = "Decor Category Button ";
    if (buttonName.rfind(prefix, 0) == 0) {
        // "Decor Category Button 3" gives index 2.
        ClickedDecorateButton(std::stoi(buttonName.substr(prefix.size())) - 1);
    } else if (buttonName == "close") {
        engine::SoundManager::Instance().PlaySound("button_click");
        CloseOptionsPanel();
    }
}

void DecorShopManager::ClickedDecorateButton(int index) {
    engine::SoundManager::Instance().PlaySound("button_click");
    // This must run before decorSelectionIndex changes, because it undoes the preview of the
    // category that was open until now.
    if (DecorItemsController* items = decorItemsController.Get()) items->RestoreDecor(decorSelectionIndex);
    decorSelectionIndex = index;
    if (DecorItemSelectionController* panel = decorateOptionsPanel.Get()) panel->Open(index);
    isChoosingOption = true;
    if (DecorSceneController* scene = decorSceneController.Get()) {
        scene->SetShown(scene->decorShopPanel, false);
        scene->SetShown(scene->backPanel, false);
    }
}

void DecorShopManager::CloseOptionsPanel() {
    if (DecorItemsController* items = decorItemsController.Get()) items->RestoreDecor(decorSelectionIndex);
    SetOptionsPanelShown(false);
    UpdateDecorateButtonSprites();
    isChoosingOption = false;
    if (DecorSceneController* scene = decorSceneController.Get()) {
        // Both panels come back only while the scene is still in shopping mode; otherwise closing
        // leaves them hidden.
        scene->SetShown(scene->backPanel, scene->isShopping);
        scene->SetShown(scene->decorShopPanel, scene->isShopping);
    }
}

void DecorShopManager::UpdateDecorateButtonSprites() {
    if (DecorSceneController* scene = decorSceneController.Get()) scene->checkCanBuyDecor();
}

void DecorShopManager::SetOptionsPanelShown(bool shown) {
    if (DecorItemSelectionController* panel = decorateOptionsPanel.Get()) panel->gameObject()->SetActive(shown);
}
