/*
 * Runs one prize spin per cooldown and shows the time left until the next. Spin draws the prize,
 * pays and records it first, and only then turns the wheel to the drawn slot; OnSpinEnded unlocks
 * the window and announces the prize. The saved spinWheelturned flag blocks further spins and
 * drives the countdown, while isSpinning covers only the animation. Update refreshes the countdown
 * and closes the window when the network is unreachable during it.
 */
#include "economy/windows/WSpinningWheel.h"

#include <cctype>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"
#include "economy/CooldownManager.h"
#include "economy/windows/WheelSpinner.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "platform/Reachability.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"

namespace {

Core* TheCore() { return Singleton<Core>::Instance(); }

// A bound of one or less leaves a single outcome, so no number is drawn. The static `random` hook,
// when set, replaces the shared generator.
int RandomBelow(int bound) {
    if (bound <= 1) return 0;
    if (WSpinningWheel::random) return WSpinningWheel::random(bound);
    return engine::Random::Shared().Range(0, bound);
}

}  // namespace

// Sorts characters by kind whatever their order: "250 Gem" gives the digits "250" and the word
// "gem", shown as the amount and the icon of that name. All digits are joined, so a text should
// hold just one number.
std::string WSpinningWheel::PrizeLabel(const std::string& text) {
    std::string digits, word;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (std::isalpha(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // std::stoi throws on an empty string, so a text without digits counts as 0.
    const int amount = digits.empty() ? 0 : std::stoi(digits);
    return Utilities::AddCommas(amount) + " " + Utilities::GetIcon(word);
}

void WSpinningWheel::Start() {
    engine::GameObject* label = prizeText.Get();
    WheelSpinner* body = wheel.Get();
    if (label && body) {
        // One label per slot on the wheel itself, so they turn with it.
        for (int s = 0; s < SpinWheelRules::SlotCount; ++s) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*label, body->gameObject());
            copy->name = "Prize " + std::to_string(s);
            // The added half slot centres the label: slot 2 spans two to three slot widths and its
            // label sits at two and a half.
            copy->transform()->localRotation = SpinWheelRules::SlotDegrees * float(s) + SpinWheelRules::SlotDegrees / 2;
            copy->SetActive(true);
            // The slot's place on the wheel and the prize's place in the text list differ;
            // WheelIndex maps the first to the second.
            const int prize = SpinWheelRules::WheelIndex()[static_cast<std::size_t>(s)];
            if (auto* text = copy->GetComponentInChildren<engine::Text>(true))
                text->SetText(PrizeLabel(SpinWheelRules::PrizeTexts()[static_cast<std::size_t>(prize)]));
        }
    }
    CheckAds();
    PlayerData* record = SaveManager::playerData();
    if (engine::GameObject* t = timeLeftText.Get()) t->SetActive(record && record->spinWheelturned);
}

// Allows a spin only with a loaded record, an unused spin and a wheel at rest. It asks nothing
// about ads.
void WSpinningWheel::CheckAds() {
    PlayerData* record = SaveManager::playerData();
    if (engine::Button* spin = spinButton.Get()) spin->interactable = record && !record->spinWheelturned && !isSpinning;
}

// Locks both ways out, the close button and the back press, so they must be switched together.
void WSpinningWheel::SetClosable(bool closable) {
    if (engine::Button* close = closeButton.Get()) close->interactable = closable;
    if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->closableByPressingBack = closable;
}

void WSpinningWheel::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (name == "close") {
        if (isSpinning) return;
        if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
        return;
    }
    if (name == "spin" && !isSpinning) Spin();
}

void WSpinningWheel::Spin() {
    PlayerData* record = SaveManager::playerData();
    if (!record || record->spinWheelturned) return;
    // The outcome is settled before anything moves: `prize` selects what is paid and `slot` tells
    // the wheel where to stop.
    const SpinWheelRules::Draw draw = SpinWheelRules::DrawPrize(RandomBelow);
    itemNumber = draw.prize;
    const std::string& text = SpinWheelRules::PrizeTexts()[static_cast<std::size_t>(draw.prize)];
    engine::Log::Info("[WSpinningWheel] prizeTexts[" + std::to_string(draw.prize) + "]: " + text);
    // Paid and marked used together; the cooldown's save writes both.
    record->spinWheelturned = true;
    Utilities::AddRegular(Utilities::ParseRegular(text, ParseRegularFormat::NormalWithAmount), false, {0, 0});
    Core* core = TheCore();
    // With no cooldown manager to do the saving, the game is saved here, after the flag and the
    // prize are both set.
    if (core && core->cooldownManager) core->cooldownManager->StartCooldown(CooldownID::DailySpin);
    else SaveManager::SaveGame(true, false, false);

    // Set before the wheel starts, because OnSpinEnded clears it and may run straight away when
    // there is no wheel.
    isSpinning = true;
    if (engine::Button* spin = spinButton.Get()) spin->interactable = false;
    SetClosable(false);
    engine::Handle<WSpinningWheel> self(this);
    if (WheelSpinner* body = wheel.Get()) {
        body->Spin(draw.slot, [self] {
            if (WSpinningWheel* window = self.Get()) window->OnSpinEnded();
        });
    } else {
        // Without a wheel the end step must still run, or the window would stay locked.
        OnSpinEnded();
    }
}

void WSpinningWheel::OnSpinEnded() {
    isSpinning = false;
    SetClosable(true);
    // Comes after isSpinning is cleared, since it reads that flag. The spin button still stays off
    // while the record marks the spin as used.
    CheckAds();
    PlayerData* record = SaveManager::playerData();
    if (engine::GameObject* t = timeLeftText.Get()) t->SetActive(record && record->spinWheelturned);
    if (Core* core = TheCore(); core && core->tooltipManager && itemNumber >= 0)
        core->tooltipManager->ShowGotSomethingText(
            "+ " + PrizeLabel(SpinWheelRules::PrizeTexts()[static_cast<std::size_t>(itemNumber)]), {0, 0},
            engine::Color{0, 1, 0, 1}, 28, 2);
}

void WSpinningWheel::Update() { UpdateTimeLeft(); }

void WSpinningWheel::UpdateTimeLeft() {
    PlayerData* record = SaveManager::playerData();
    if (!record || !record->spinWheelturned) return;
    if (!Reachability::Current().IsReachable()) {
        // Update comes here each frame, so this flag keeps the close and the message from being
        // repeated.
        if (offlineHandled) return;
        offlineHandled = true;
        // This window, by its own controller: never whatever is on top.
        auto* controller = gameObject()->GetComponent<WindowController>();
        Core* core = TheCore();
        engine::Handle<WindowManager> windows = core ? core->windowManager : engine::Handle<WindowManager>{};
        // Captures the manager's handle and nothing of this window, since it is handed to
        // CloseWindow and may run once the window is gone.
        auto showInfo = [windows] {
            const auto& texts = engine::Localization::Instance();
            if (WindowManager* manager = windows.Get())
                manager->ShowInfo(texts.Translate("spinwheel_offline_info"), texts.Translate("spinwheel_offline_title"),
                                  "OK", {}, true, {}, false, true);
        };
        if (controller) controller->CloseWindow(true, true, showInfo);
        else showInfo();
        return;
    }
    engine::GameObject* t = timeLeftText.Get();
    engine::Text* text = t ? t->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) return;
    Core* core = TheCore();
    // Without a cooldown manager the time left reads as zero.
    const double left = core && core->cooldownManager ? core->cooldownManager->GetCooldown(CooldownID::DailySpin, true) : 0;
    const long total = static_cast<long>(left);
    char buffer[32];
    // Fractions of a second are dropped first: 3725.9 becomes 3725, so 1 hour, 62 % 60 = 2 minutes
    // and 5 seconds, printed as 01h:02m:05s.
    std::snprintf(buffer, sizeof buffer, "%02ldh:%02ldm:%02lds", total / 3600, total / 60 % 60, total % 60);
    text->SetText(engine::Localization::Instance().Translate("spinwheel_timeleft_info") + " " + buffer);
}
