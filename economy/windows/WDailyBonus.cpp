/*
 * Draws a row of bonus cards from the player's login streak and pays today's card on "claim".
 * OnWindowActivated does the whole redraw and runs both on the window message and on the clock's
 * day change, which is subscribed between OnEnable and OnDisable. The player record decides
 * whether the claim or the close button shows. The glow depends on two flags: particleOn says it
 * is wanted, isWindowOpened says it may appear.
 */
#include "economy/windows/WDailyBonus.h"

#include "core/save/SaveManager.h"
#include "core/time/TimeManager.h"
#include "core/player/PlayerData.h"
#include "economy/CoinsManager.h"
#include "economy/CooldownManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowController.h"

namespace {

Core* TheCore() { return Singleton<Core>::Instance(); }

// Quietly does nothing when the path or its text is missing. A LocalizedText on the same object is
// disabled first, because the value passed in is already the final wording.
void SetText(engine::GameObject* item, std::string_view path, const std::string& value) {
    engine::GameObject* o = item->Find(path);
    engine::Text* text = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) return;
    if (auto* localized = text->gameObject()->GetComponent<engine::LocalizedText>()) localized->SetEnabled(false);
    text->SetText(value);
}

void SetShown(const engine::Handle<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* go = o.Get()) go->SetActive(shown);
}

// Server time wins when it is available, otherwise the device's UTC clock serves. The result only
// picks the weekday for the card labels; whether a claim is open comes from the player record.
engine::DateTime Today() {
    Core* core = TheCore();
    if (core && core->timeManager && core->timeManager->isServerTimeAvailable()) return core->timeManager->serverTime;
    return engine::DateTime::UtcNow();
}

}  // namespace

void WDailyBonus::Awake() {
    RegisterMessage("OnWindowActivated", &WDailyBonus::OnWindowActivated);
    RegisterMessage("OnWindowOpened", &WDailyBonus::OnWindowOpened);
    RegisterMessage("OnWindowDeactivated", &WDailyBonus::OnWindowDeactivated);
    RegisterMessage("OnWindowClosed", &WDailyBonus::OnWindowClosed);
}

void WDailyBonus::OnEnable() {
    Core* core = TheCore();
    // The flag prevents a second subscription. With no time manager yet it stays false, so the
    // next OnEnable tries again.
    if (subscribed || !core || !core->timeManager) return;
    // The callback holds a handle and not `this`, so a day change after the window is gone finds
    // null and does nothing.
    engine::Handle<WDailyBonus> self(this);
    dayToken = core->timeManager->OnDayChanged.Subscribe([self] {
        if (WDailyBonus* window = self.Get()) window->OnWindowActivated();
    });
    subscribed = true;
}

void WDailyBonus::OnDisable() {
    Core* core = TheCore();
    if (subscribed && core && core->timeManager) core->timeManager->OnDayChanged.Unsubscribe(dayToken);
    subscribed = false;
}

void WDailyBonus::OnWindowActivated() {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    SetShown(bonusButton, false);
    SetShown(closeButton, false);
    SetShown(claimButton, !record->dailyBonusClaimed);
    ShowParticle();

    engine::Transform* container = dailyBonusItemContainer.Get();
    if (!container) return;
    // One amount per card, with index 0 for today and the following indexes for the days after it.
    const auto row = DailyBonusRules::Row(record->consecutiveDailyLogin);
    const int weekday = Today().DayOfWeek();
    const auto& texts = engine::Localization::Instance();
    for (int k = 0; k < TOTAL_BONUS_ITEM_CONTAINER; ++k) {
        auto& slot = bonusItem[static_cast<std::size_t>(k)];
        // Cards are made on the first pass and kept in bonusItem; later activations only repaint
        // them, so no duplicates pile up in the container.
        if (!slot.Get()) {
            engine::GameObject* made = engine::Resources::Instantiate("AllScene/Bonus", container->gameObject());
            made->name = "Bonus " + std::to_string(k + 1);
            slot = made;
        }
        engine::GameObject* item = slot.Get();
        const int amount = row[static_cast<std::size_t>(k)];
        if (engine::GameObject* check = item->Find("Bg/Image")) check->SetActive(k == 0 && record->dailyBonusClaimed);
        // Only the first card can be claimed already. In that case this undoes the claim button
        // and the glow that were switched on above.
        if (k == 0 && record->dailyBonusClaimed) {
            SetShown(claimButton, false);
            SetShown(closeButton, true);
            StopParticle();
        }
        SetText(item, "Bg/Amount", "x" + std::to_string(amount));
        SetText(item, "Day", texts.Translate(DailyBonusRules::DayLabelKey(k, weekday)));
        // The last card gets no divider: with five cards, k = 4 gives 5 < 5, which is false.
        if (engine::GameObject* divider = item->Find("Divider")) divider->SetActive(k + 1 < TOTAL_BONUS_ITEM_CONTAINER);
    }
}

void WDailyBonus::OnWindowOpened() { isWindowOpened = true; }

void WDailyBonus::OnWindowDeactivated() { StopParticle(); }

void WDailyBonus::OnWindowClosed() {
    StopParticle();
    if (Core* core = TheCore()) core->RemoveUnblockableObject(gameObject());
}

// Before the window has opened this only notes that the glow is wanted and keeps it hidden; Update
// switches it on once isWindowOpened is set.
void WDailyBonus::ShowParticle() {
    particleOn = true;
    if (engine::GameObject* glow = highlight.Get()) {
        glow->transform()->localRotation = 0;
        glow->SetActive(isWindowOpened);
    }
}

void WDailyBonus::StopParticle() {
    particleOn = false;
    SetShown(highlight, false);
}

void WDailyBonus::Update() {
    engine::GameObject* glow = highlight.Get();
    if (!glow || !particleOn) return;
    // The glow waits for the show animation, then turns once a second.
    if (isWindowOpened && !glow->activeSelf()) glow->SetActive(true);
    // Unscaled time keeps the glow turning when the game's time scale is changed. The angle is
    // wrapped to stay small: -358 less a 6 degree step is -364, which becomes -4.
    glow->transform()->localRotation -= 360.0f * engine::Time::unscaledDeltaTime;
    if (glow->transform()->localRotation <= -360.0f) glow->transform()->localRotation += 360.0f;
}

void WDailyBonus::MarkClaimed(engine::GameObject* item) {
    if (!item) return;
    if (engine::GameObject* check = item->Find("Bg/Image")) check->SetActive(true);
}

void WDailyBonus::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (name == "close") {
        if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
        return;
    }
    if (name != "claim") return;
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    // Zero means nothing was claimed, so the method leaves before any coins are added.
    const int amount = DailyBonusRules::Claim(*record);
    if (amount == 0) {
        engine::Log::Info("[WDailyBonus] today's bonus was claimed already");
        return;
    }
    bonusCoins = amount;
    Core* core = TheCore();
    if (core && core->coinsManager) core->coinsManager->Add(amount, true, {0, 0});
    MarkClaimed(bonusItem[0].Get());
    // Without a cooldown manager the game is saved directly. Either way this comes after the coins
    // are added, so the claim and its payout are both in place by then.
    if (core && core->cooldownManager) core->cooldownManager->StartCooldown(CooldownID::DailyBonus);
    else SaveManager::SaveGame(true, false, false);
    SetShown(claimButton, false);
    SetShown(closeButton, true);
    SetShown(bonusButton, false);
    StopParticle();
}
