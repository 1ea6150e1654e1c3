#pragma once
// The rate-the-game window: five stars, then "rate". Four or five stars go
// to the store page; fewer open a mail to support asking what to improve.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class WReviewApp : public engine::ComponentOf<WReviewApp>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WReviewApp";
    static constexpr const char* subject = "Dwellory 1 - Rating ";
    static constexpr const char* SupportAddress = "support@dwellory.game";

    WReviewApp();

    // The lit star images, each the child of its star button.
    std::vector<engine::Handle<engine::GameObject>> stars;
    int selectedStars = 5;
    std::string messageBody;

    void Start() override;
    void OnButtonClick(const std::string& buttonName) override;
    void OnRateButtonClick(const std::string& buttonName) { OnButtonClick(buttonName); }
    void onStarsTapped(int index);

    // The link "rate" opens for the current stars.
    std::string RateLink() const;

private:
    void Close();
};
