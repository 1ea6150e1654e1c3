/*
 * Builds extra buttons for the house and keeps the cheat button in step with
 * Settings::cheatActivate. BuildDecorSceneExtras creates the buttons, then puts DecorSceneExtras
 * on the controller's object, where it polls the switch and forwards named clicks through its
 * scene handle. A cheat click takes another way: DecorCheatButton adds the coins itself, then has
 * the controller, found by its tag, refresh what depends on them.
 */
#include "decor/scene/DecorSceneExtras.h"

#include <any>

#include "decor/scene/DecorSceneController.h"
#include "economy/CoinsManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

bool AnyWindowOpen() {
    WindowManager* windows = WindowManager::Instance();
    GameObject* top = windows ? windows->currentActiveWindow() : nullptr;
    // A current window with an empty name counts as no window.
    return top && !top->name.empty();
}

}  // namespace

GameObject* DecorIconButton(GameObject* parent, const std::string& name, const std::string& icon, Vector2 position,
                            float size) {
    GameObject* o = DialogKit::UiObject(name, parent, {size, size}, position);
    o->AddComponent<engine::Image>(engine::Sprite("ui_slot"))->type = engine::Image::Type::Sliced;
    o->AddComponent<engine::Button>();
    GameObject* glyph = DialogKit::UiObject("Icon", o, {size * 0.7f, size * 0.7f});
    auto* image = glyph->AddComponent<engine::Image>(engine::Sprite(icon));
    image->preserveAspect = true;
    // The glyph lies over the slot, so it must not take the touch meant for the button underneath.
    image->raycastTarget = false;
    return o;
}

void DecorCheatButton::OnCheatButtonClick() {
    if (!Settings::cheatActivate || AnyWindowOpen()) return;
    engine::SoundManager::Instance().PlaySound("button_click");
    Core* core = Singleton<Core>::Instance();
    CoinsManager* coins = core ? core->coinsManager.Get() : nullptr;
    if (!coins) {
        engine::Log::Warning("[DecorCheatButton] No coin counter; nothing added");
        return;
    }
    coins->Add(kCheatCoins, true, {});
    if (GameObject* controller = GameObject::FindWithTag("GameController"))
        if (auto* house = controller->GetComponent<DecorSceneController>()) {
            // The coins are already added here, so the counter and the affordability check both
            // work from the new balance.
            house->RefreshCoins();
            house->checkCanBuyDecor();
        }
}

void DecorSceneExtras::Awake() {
    // An announcement's "simulate_decor_clicked" task arrives as this
    // message with the button's name.
    RegisterMessage("OnButtonClicked", [this](const std::any& argument) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing, so such a message is ignored.
        const std::string* name = std::any_cast<std::string>(&argument);
        DecorSceneController* house = scene.Get();
        if (name && house) house->OnButtonClicked(*name);
    });
}

void DecorSceneExtras::Update() {
    GameObject* button = cheatButton.Get();
    // Compares first, so SetActive runs only when the switch has changed.
    if (button && button->activeSelf() != Settings::cheatActivate) button->SetActive(Settings::cheatActivate);
}

void BuildDecorSceneExtras(GameObject* controllerObject, GameObject* topPanel, DecorSceneController* scene) {
    // Between the settings button and the right-hand group of the top bar.
    DecorIconButton(topPanel, "stamp", "decor_btn_stamp", {-165, 0}, 72);
    DecorIconButton(topPanel, "craft", "decor_btn_craft", {-85, 0}, 72);
    GameObject* cheat = DecorIconButton(topPanel, "Cheat Button", "decor_btn_cheat", {40, 0}, 60);
    cheat->AddComponent<DecorCheatButton>();
    cheat->SetActive(Settings::cheatActivate);
    auto* extras = controllerObject->AddComponent<DecorSceneExtras>();
    // Set after AddComponent, which is early enough: the handler from Awake reads the handle only
    // when a message arrives.
    extras->scene = scene;
    extras->cheatButton = cheat;
}
