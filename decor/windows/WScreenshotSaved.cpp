/*
 * Shows where a room picture was saved and tidies up once the window closes. The path arrives in
 * an InitWithData message and is just stored; Start then writes it into the label the builder
 * made. The ok and close buttons only ask the window manager to close, and the cleanup hangs on
 * the OnWindowClosed message.
 */
#include "decor/windows/WScreenshotSaved.h"

#include "decor/Screenshot.h"
#include "decor/scene/DecorSceneController.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

void WScreenshotSaved::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& data) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored instead of throwing.
        if (const auto* screenshot = std::any_cast<ScreenshotData>(&data)) InitWithData(*screenshot);
    });
    RegisterMessage("OnWindowClosed", &WScreenshotSaved::OnWindowClosed);
}

void WScreenshotSaved::Start() {
    if (engine::Text* text = descText.Get())
        text->SetText(engine::Localization::Instance().Translate("screenshot_saved_to_gallery"));
    // InitWithData doesn't touch the label, so its message has to come before Start for the path
    // to be seen.
    if (engine::Text* text = pathText.Get()) text->SetText(path);
}

void WScreenshotSaved::OnButtonClick(const std::string& buttonName) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (buttonName == "ok" || buttonName == "close")
        if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
}

// The two steps are independent: the picture's data is cleared even when no scene controller is
// found.
void WScreenshotSaved::OnWindowClosed() {
    if (engine::GameObject* controller = engine::GameObject::FindWithTag("GameController"))
        if (auto* scene = controller->GetComponent<DecorSceneController>()) scene->EndObserving();
    if (Core* core = Singleton<Core>::Instance())
        if (Screenshot* screenshot = core->screenshot.Get()) screenshot->ClearLastScreenshotTextureData();
}

engine::GameObject* BuildWScreenshotSaved(engine::GameObject* parent) {
    DialogKit::WindowParts w = DialogKit::BuildWindow("WScreenshotSaved", parent, {560, 300});
    auto* window = w.root->AddComponent<WScreenshotSaved>();
    DialogKit::SetFixedText(w.title, "");
    w.title->gameObject()->AddComponent<engine::LocalizedText>("decor_picture_title");
    engine::GameObject* desc = DialogKit::UiObject("Description", w.background, {480, 60}, {0, 50});
    window->descText = DialogKit::Label(desc, "Text", 26, DialogKit::kBrownText);
    engine::GameObject* where = DialogKit::UiObject("Path", w.background, {500, 50}, {0, -5});
    engine::Text* path = DialogKit::Label(where, "Text", 15, DialogKit::kBrownText);
    // A file path can be longer than the 500-wide box, so it is allowed to wrap.
    path->wrap = true;
    window->pathText = path;
    DialogKit::MakeCloseButton(w);
    DialogKit::MakeButton(DialogKit::MakeActionButtons(w), "ok", "ok", {0, 0});
    return w.root;
}
