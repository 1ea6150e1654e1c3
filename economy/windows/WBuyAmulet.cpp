/*
 * Shows the offer of one amulet and carries out its purchase. The id arrives in an "InitWithData"
 * message; InitWithData turns it into dataRow and fills the window from it, and a later click on
 * "buy" uses that same row. After a purchase the window closes and the hint counters are told to
 * refresh.
 */
#include "economy/windows/WBuyAmulet.h"

#include <any>

#include "core/utilities/Utilities.h"
#include "economy/AmuletsManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"

namespace {

void Show(engine::Text* text, const std::string& value) {
    if (!text) return;
    // Switched off so that its translation cannot replace the value.
    if (auto* localized = text->gameObject()->GetComponent<engine::LocalizedText>()) localized->SetEnabled(false);
    text->SetText(value);
}

void RefreshHints() {
    // A connected hook takes the place of the message; the object tagged "GameController" is told
    // only when there is none.
    if (WBuyAmulet::hintCountChanged) {
        WBuyAmulet::hintCountChanged();
        return;
    }
    if (engine::GameObject* controller = engine::GameObject::FindWithTag("GameController"))
        controller->SendMessage("OnHintCountChanged", {}, false);
}

}  // namespace

void WBuyAmulet::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& data) {
        // The pointer form of any_cast gives null for another type, so a message with a different
        // payload is ignored and nothing is thrown.
        if (const auto* id = std::any_cast<AmuletID>(&data)) InitWithData(*id);
    });
}

void WBuyAmulet::InitWithData(AmuletID id) {
    amuletID = id;
    dataRow = MakeAmuletOffer(id, coins);
    // Without an offer the window keeps its present look, and the empty dataRow makes "buy" do
    // nothing but play its sound.
    if (!dataRow) return;
    const engine::Localization& texts = engine::Localization::Instance();
    Core* core = Singleton<Core>::Instance();
    auto sprite = [core](const std::string& name) -> std::optional<engine::Sprite> {
        // An empty result tells the callers below to keep the picture already there.
        if (!core || !core->windowAtlas.count(name)) return std::nullopt;
        return core->windowAtlas.at(name);
    };
    if (engine::Image* image = icon.Get())
        if (auto s = sprite(dataRow->sprite)) image->sprite = *s;
    Show(amountText.Get(), dataRow->amountText);
    Show(titleText.Get(), texts.Translate(dataRow->nameKey));
    Show(descText.Get(), texts.Translate(dataRow->descriptionKey));
    if (engine::Button* buy = buyBtn.Get()) {
        if (engine::GameObject* label = buy->gameObject()->Find("Text"))
            Show(label->GetComponentInChildren<engine::Text>(true),
                 Utilities::GetIcon("money") + " " + std::to_string(dataRow->price));
        if (auto* image = buy->gameObject()->GetComponent<engine::Image>())
            if (auto s = sprite(dataRow->buttonSprite)) image->sprite = *s;
    }
}

void WBuyAmulet::OnButtonClick(const std::string& btnName) { OnButtonClicked(btnName); }

void WBuyAmulet::OnButtonClicked(const std::string& btnName) {
    WindowManager* windows = WindowManager::Instance();
    if (windows) windows->services.PlaySound("button_click");
    if (btnName == "buy") {
        Core* core = Singleton<Core>::Instance();
        if (!dataRow || !core || !core->amuletsManager) return;
        // Any result other than Bought leaves the window open and the hint counters alone.
        if (BuyAmulet(*dataRow, *core->amuletsManager, coins) != AmuletBuyResult::Bought) return;
        if (windows) windows->CloseActiveWindow(true);
        RefreshHints();
    } else if (btnName == "close") {
        if (windows) windows->CloseActiveWindow(true);
    }
}
