/*
 * Fills in the version and rights texts once, then moves the credits a little each frame until
 * they reach the end. CreditsTouchSource pauses that movement by setting isTouching on the window
 * it points to. The static cheatCount outlives a single window, so taps add up across openings.
 */
#include "game/title/WCredits.h"

#include "game/title/TitleActions.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/services/Application.h"

void WCredits::Awake() { RegisterMessage("OnWindowClosed", [](const std::any&) {}); }

void WCredits::Start() {
    const engine::IApplication& app = engine::Application::Current();
    if (engine::Text* t = versionText.Get()) t->SetText(app.ProductName() + " v " + app.Version());
    if (engine::Text* t = rightsText.Get())
        t->SetText(engine::Localization::Instance().Translate("all_right_reserved_txt") + " " + TitleLinks::RightsLine);
}

void WCredits::Update() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || isTouching) return;
    const float position = scroll->verticalNormalizedPosition();
    // Position runs from 1 down to 0, where it is held: a frame of 0.1 seconds takes off 0.1 / 10
    // = 0.01.
    if (position > 0)
        scroll->SetVerticalNormalizedPosition(std::max(0.0f, position - float(engine::Time::deltaTime) / ScrollSeconds));
}

void WCredits::OnButtonClick(const std::string& btnName) {
    if (btnName == "cheat") return;  // the hidden button has its own listener
    PlayButtonClick();
    if (btnName == "close") {
        CloseTopWindow();
    } else if (btnName == "licenses") {
        ShowTitleWindow("Decor/WLicenses");
    }
}

void WCredits::OnCheatButtonClick() {
    // The third tap closes the window; from then on further taps are ignored here.
    if (cheatCount > 2) return;
    ++cheatCount;
    if (cheatCount == 3) CloseTopWindow();
}

void CreditsTouchSource::OnPointerDown(engine::PointerEventData&) {
    if (WCredits* window = credits.Get()) window->isTouching = true;
}

void CreditsTouchSource::OnPointerUp(engine::PointerEventData&) {
    if (WCredits* window = credits.Get()) window->isTouching = false;
}

// A source disabled during a touch may get no pointer-up, which would leave the scrolling held.
void CreditsTouchSource::OnDisable() {
    if (WCredits* window = credits.Get()) window->isTouching = false;
}
