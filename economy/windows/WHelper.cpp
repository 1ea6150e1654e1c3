/*
 * Shows an offer with a picture and a text, and runs one of two callbacks carried by its data.
 * Closing the window runs declinedAction through OnWindowClosed, while OnBonusGranted runs
 * acceptedAction instead. Both callbacks are emptied as they are used, so neither runs twice for
 * one record.
 */
#include "economy/windows/WHelper.h"

#include <any>

#include "core/utilities/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

void WHelper::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& value) {
        if (const auto* record = std::any_cast<WHelperData>(&value)) InitWithData(*record);
    });
    RegisterMessage("OnWindowClosed", &WHelper::OnWindowClosed);
}

void WHelper::InitWithData(const WHelperData& record) {
    data = record;
    if (engine::Image* image = itemImage.Get()) {
        const bool shown = !data.spriteName.empty();
        image->gameObject()->SetActive(shown);
        if (shown) {
            Core* core = Singleton<Core>::Instance();
            // The shared window atlas is tried first; a name it lacks becomes a sprite made from
            // the name alone.
            if (core && core->windowAtlas.count(data.spriteName)) image->sprite = core->windowAtlas.at(data.spriteName);
            else image->sprite = engine::Sprite(data.spriteName);
            image->SetNativeSize();
            Utilities::FitImageIntoRect(*image, kPictureBox, kPictureBox);
        }
    }
    DialogKit::SetFixedText(descText.Get(), data.description);
}

void WHelper::OnButtonClick(const std::string& btnName) {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    windows->services.PlaySound("button_click");
    // "yes" waits for the rewarded ad, whose reward calls OnBonusGranted.
    if (btnName == "close") windows->CloseActiveWindow(true);
}

void WHelper::OnWindowClosed() {
    // Taken out first: the close message must run the decline once only.
    auto declined = std::move(data.declinedAction);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    data.declinedAction = nullptr;
    if (declined) declined();
}

void WHelper::OnBonusGranted() {
    // Must come before the close below, whose OnWindowClosed message would otherwise run the
    // decline as well.
    data.declinedAction = nullptr;
    // Held in a local so that it can still run after the window has closed.
    auto accepted = std::move(data.acceptedAction);
    data.acceptedAction = nullptr;
    if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(false);
    if (accepted) accepted();
}
