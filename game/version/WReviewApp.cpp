/*
 * Lets the player pick a star rating and turns it into a link. Start hooks up the star buttons, a
 * tap stores the zero-based star index in selectedStars, and "rate" opens what RateLink builds
 * from it before closing the window.
 */
#include "game/version/WReviewApp.h"

#include "flow/start/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/Links.h"
#include "ui/WindowController.h"

WReviewApp::WReviewApp()
    : messageBody(
          "Our aim is to provide the best for our players.Please tell us what you dislike from our game. We would "
          "also be very pleased if you alsoprovide us improvements and features we can add to this game. Please write "
          "below this line. Thank you!\n" +
          std::string(20, '=')) {}

void WReviewApp::Start() {
    // One past the last index, 4, so "rate" without a tap counts as a top rating and leads to the
    // store.
    selectedStars = 5;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::GameObject* star = stars[i].Get();
        if (!star) continue;
        star->SetActive(true);
        if (auto* button = star->parent() ? star->parent()->GetComponent<engine::Button>() : nullptr) {
            // The subscription may outlast the window, so it holds a handle and tests it at each
            // tap.
            engine::Handle<WReviewApp> self(this);
            const int index = static_cast<int>(i);
            button->onClick.Subscribe([self, index] {
                if (auto* window = self.Get()) window->onStarsTapped(index);
            });
        }
    }
}

// The index counts from zero: a tap on the third star passes 2 and lights stars 0 to 2.
void WReviewApp::onStarsTapped(int index) {
    selectedStars = index;
    for (std::size_t k = 0; k < stars.size(); ++k)
        if (auto* star = stars[k].Get()) star->SetActive(static_cast<int>(k) <= index);
}

std::string WReviewApp::RateLink() const {
    // Index 3 is the fourth star, which fails this test and goes to the mail branch; index 4
    // passes.
    if (selectedStars > 3) return Constants::DW1_STORE_LINK_ANDROID;
    return Links::MailLink(SupportAddress, subject + std::to_string(selectedStars + 1) + "\u2605", messageBody);
}

void WReviewApp::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "rate") {
        const std::string link = RateLink();
        if (selectedStars <= 3) engine::Log::Info("[WReviewApp] " + link);
        Links::OpenLink(link);
        Close();
    } else if (buttonName == "close") {
        Close();
    }
}

void WReviewApp::Close() {
    if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
}
