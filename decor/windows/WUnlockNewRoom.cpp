/*
 * Announces one newly unlocked room with its name and picture, then hands control back to the
 * scene's run of pop-ups. The builder lays out the labels with the picture of room 0, and the
 * InitWithData message replaces the name and picture directly, with no Start involved. Ok and
 * close both ask the window manager to close, and the OnWindowClosed message is what calls for the
 * next pop-up.
 */
#include "decor/windows/WUnlockNewRoom.h"

#include "core/RoomID.h"
#include "decor/scene/DecorSceneController.h"
#include "decor/shop/DecorShopManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

void WUnlockNewRoom::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& data) {
        // A payload that isn't a NewRoomData is dropped, which leaves the builder's picture of
        // room 0 in place.
        if (const auto* room = std::any_cast<NewRoomData>(&data)) InitWithData(*room);
    });
    RegisterMessage("OnWindowClosed", &WUnlockNewRoom::OnWindowClosed);
}

void WUnlockNewRoom::InitWithData(const NewRoomData& data) {
    // An id out of range falls back to room 0, so neither -1 nor RoomIDCount reaches the text key
    // or the sprite name built below.
    roomID = data.roomID >= 0 && data.roomID < RoomIDCount ? data.roomID : 0;
    if (engine::Text* text = titleText.Get())
        text->SetText(engine::Localization::Instance().Translate(DecorRoomKey(roomID)));
    // The sprite name follows the same pattern as in the rooms window: room 2 gives
    // decor_2_preview.
    if (engine::Image* image = previewImg.Get())
        image->sprite = engine::Sprite("decor_" + std::to_string(roomID) + "_preview");
}

void WUnlockNewRoom::OnButtonClick(const std::string& buttonName) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (buttonName == "ok" || buttonName == "close")
        if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
}

// Asking for the next pop-up here rather than in OnButtonClick ties it to the close itself,
// whichever button led to it.
void WUnlockNewRoom::OnWindowClosed() {
    if (engine::GameObject* controller = engine::GameObject::FindWithTag("GameController"))
        if (auto* scene = controller->GetComponent<DecorSceneController>()) scene->ShowNextPopUp();
}

engine::GameObject* BuildWUnlockNewRoom(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WUnlockNewRoom", parent, {560, 420});
    auto* window = w.root->AddComponent<WUnlockNewRoom>();
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("new_room_unlocked_title");
    engine::GameObject* name = DialogKit::UiObject("Room Name", w.background, {480, 44}, {0, 120});
    engine::Text* title = DialogKit::Label(name, "Text", 30, DialogKit::kBrownText, "", true);
    title->alignH = engine::TextAlignH::Center;
    window->titleText = title;
    engine::GameObject* preview = DialogKit::UiObject("Preview", w.background, {240, 150}, {0, 15});
    auto* picture = preview->AddComponent<engine::Image>(engine::Sprite("decor_0_preview"));
    picture->preserveAspect = true;
    window->previewImg = picture;
    engine::GameObject* desc = DialogKit::UiObject("Description", w.background, {480, 50}, {0, -90});
    engine::Text* hint = DialogKit::Label(desc, "Text", 22, DialogKit::kBrownText, "new_room_unlocked_desc");
    hint->alignH = engine::TextAlignH::Center;
    hint->wrap = true;
    DialogKit::MakeCloseButton(w);
    DialogKit::MakeButton(DialogKit::MakeActionButtons(w), "ok", "ok", {0, 0});
    return w.root;
}
