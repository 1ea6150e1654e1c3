#pragma once
// Asks the store for an in-app review once the player has played 20 levels,
// at most once per player: first the review information, then the review
// flow with it.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/ReviewService.h"

class ReviewController : public engine::ComponentOf<ReviewController> {
public:
    static constexpr const char* kTypeName = "ReviewController";
    static constexpr int MinimumLevelsPlayed = 20;

    ReviewController();
    ReviewController(const ReviewController&) = delete;

    bool isShowing() const { return isTryingToAskForReview; }

    bool IsPopUpReviewConditionMet() const;
    void PrepareForReviewPopUp();
    void PopUpReviewIfConditionMet();

private:
    engine::Routine requestFlowOperationRoutine();
    engine::Routine launchFlowOperationRoutine();

    // The service's answer, filled in by its callback (later or at once).
    struct Answer {
        bool done = false;
        std::optional<ReviewInfo> info;
        ReviewErrorCode error = ReviewErrorCode::NoError;
    };

    IReviewService* _myReviewManager = nullptr;
    std::shared_ptr<Answer> answer;
    std::optional<ReviewInfo> _myPlayReviewInfo;
    bool isTryingToAskForReview = false;
};
