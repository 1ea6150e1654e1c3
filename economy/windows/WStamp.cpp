/*
 * Shows the stamp card, animates its stamps and pays out a full card. Start and OnEnable lead to
 * ShowCard, which reads the stamp count from the save, passes it to UpdateLogoCollected and shows
 * the redeem button when the card can be redeemed. A redeem click goes through OnButtonClick and
 * OnButtonClicked to Redeem, which pays first and then lets the stamps fade out. Redeem also
 * stores the paid amount in bonusCoins, which OnBonusGranted pays again, so Redeem has to come
 * first.
 */
#include "economy/windows/WStamp.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "economy/CoinsManager.h"
#include "economy/StampCard.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"

namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

// Fades the logo's image to the given alpha after a delay. A negative start keeps the present
// alpha; otherwise the start is written at once, so the logo does not show at its old alpha while
// the delay runs. Without an Image no tween starts and done is not called.
void FadeTo(engine::GameObject* logo, float from, float to, float delay, std::function<void()> done = {}) {
    engine::Handle<engine::Image> image(logo->GetComponent<engine::Image>());
    if (!image) return;
    if (from >= 0) image->color.a = from;
    auto& tween = engine::Tweens::To<float>([image] { return image ? image->color.a : 0.0f; },
                                            [image](float a) {
                                                if (auto* i = image.Get()) i->color.a = a;
                                            },
                                            to, WStamp::kDropSeconds)
                      .SetDelay(delay)
                      .SetTarget(engine::ObjectHandle(logo));
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

engine::GameObject* WStamp::Logo(int i) const {
    engine::Transform* container = stampContainer.Get();
    return container ? container->gameObject()->Find("Logo" + std::to_string(i)) : nullptr;
}

// At least 1, because UpdateLogoCollected divides by it to spread the delays.
int WStamp::ChildCount() const {
    engine::Transform* container = stampContainer.Get();
    return container ? std::max(1, container->gameObject()->childCount()) : 1;
}

void WStamp::Start() {
    started = true;
    ShowCard();
}

// Does nothing until Start has run; after that, a window shown again reads the save anew.
void WStamp::OnEnable() {
    if (started) ShowCard();
}

void WStamp::ShowCard() {
    SetShown(doubleButton, false);
    const PlayerData* record = SaveManager::playerData();
    const int n = record ? record->stampLogo : 0;
    UpdateLogoCollected(n);
    SetShown(redeemButton, CanRedeemStampCard(n));
}

void WStamp::UpdateLogoCollected(int numberOfStamps) {
    const float count = static_cast<float>(ChildCount());
    if (numberOfStamps < 0) {
        // From the last stamp to the first, by name: the container may hold
        // more than the five stamps.
        for (int k = 0; k < kStampCardSize; ++k) {
            engine::GameObject* logo = Logo(kStampCardSize - k);
            if (!logo) continue;
            // The callback runs after the fade, when the logo may be gone, so it holds a handle
            // and not the pointer.
            engine::Handle<engine::GameObject> handle(logo);
            FadeTo(logo, -1, 0, static_cast<float>(k) / count, [handle] {
                if (auto* o = handle.Get()) o->SetActive(false);
            });
        }
        return;
    }
    for (int i = 1; i <= kStampCardSize; ++i) {
        engine::GameObject* logo = Logo(i);
        if (!logo) continue;
        logo->SetActive(i <= numberOfStamps);
        // Ends tweens left from an earlier call before new ones write to the same alpha and
        // position.
        engine::Tweens::KillTarget(engine::ObjectHandle(logo));
        // With five children the stamps start 0.2 s apart: Logo1 at 0 s, Logo5 at 0.8 s, landing
        // at 1.5 s.
        const float delay = static_cast<float>(i - 1) / count;
        FadeTo(logo, 0, 1, delay);
        engine::Handle<engine::RectTransform> rect(logo->rectTransform());
        const engine::Vector2 place = rect->anchoredPosition;
        // Lifted by kDropHeight and tweened back: a stamp resting at y 20 starts at 120 and lands
        // on 20.
        rect->anchoredPosition = {place.x, place.y + kDropHeight};
        engine::Tweens::To<float>([rect] { return rect ? rect->anchoredPosition.y : 0.0f; },
                                  [rect](float y) {
                                      if (auto* r = rect.Get()) r->anchoredPosition.y = y;
                                  },
                                  place.y, kDropSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutQuart)
            .SetTarget(engine::ObjectHandle(logo));
    }
}

void WStamp::OnButtonClick(const std::string& name) {
    if (name == "close") {
        if (WindowManager* windows = WindowManager::Instance()) {
            windows->services.PlaySound("button_click");
            windows->CloseActiveWindow(true);
        }
        return;
    }
    OnButtonClicked(name);
}

void WStamp::OnButtonClicked(const std::string& buttonName) {
    if (WindowManager* windows = WindowManager::Instance()) windows->services.PlaySound("button_click");
    if (buttonName == "redeem") Redeem();
}

void WStamp::Redeem() {
    PlayerData* record = SaveManager::playerData();
    Core* core = Singleton<Core>::Instance();
    CoinsManager* coins = core ? core->coinsManager.Get() : nullptr;
    // Both are needed before the card is touched, so no card is redeemed without a coins manager
    // to pay into.
    if (!record || !coins) return;
    const bool redeemed = RedeemStampCard(*record, [coins](double amount) { coins->Add(amount, true, {0, 0}); });
    if (!redeemed) {
        engine::Log::Warning("[WStamp] Redeem with " + std::to_string(record->stampLogo) + " stamps: the card is not full");
        SetShown(redeemButton, false);
        return;
    }
    SetShown(redeemButton, false);
    UpdateLogoCollected(-1);
    bonusCoins = kStampCardCoins;
    // The ad double would show here when an ad were ready; none ever is.
    SetShown(doubleButton, false);
}

void WStamp::OnBonusGranted() {
    SetShown(doubleButton, false);
    Core* core = Singleton<Core>::Instance();
    if (CoinsManager* coins = core ? core->coinsManager.Get() : nullptr) coins->Add(bonusCoins, true, {0, 0});
}
