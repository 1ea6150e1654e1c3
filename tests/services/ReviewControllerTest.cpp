/*
 * Follows the in-app review from its condition to its launch. PrepareForReviewPopUp asks the
 * service for review info, and PopUpReviewIfConditionMet later launches with it. The fake service
 * answers only when a test tells it to, and the frames run after each answer let the controller
 * act on it.
 */
#include "ServicesFixture.h"

#include "game/version/ReviewController.h"

namespace {

class ReviewControllerTest : public ServicesWorld {
protected:
    ReviewControllerTest() {
        InstallRecord();
        controller = engine::GameObject::Create("Review")->AddComponent<ReviewController>();
    }
    ReviewController* controller = nullptr;
};

TEST_F(ReviewControllerTest, ConditionNeedsTwentyLevelsAndNoEarlierReview) {
    struct Case {
        int levels;
        bool shown;
        bool met;
    };
    // 19 and 20 pin the threshold, and 500 shows that it is a lower bound. The last row shows that
    // an earlier review outweighs enough levels.
    for (const Case& row : {Case{19, false, false}, Case{20, false, true}, Case{500, false, true}, Case{20, true, false}}) {
        SaveManager::playerData()->currentLevelPlayed = row.levels;
        SaveManager::playerData()->alreadyShowReviewAppWindow = row.shown;
        EXPECT_EQ(controller->IsPopUpReviewConditionMet(), row.met) << row.levels << " " << row.shown;
    }
}

TEST_F(ReviewControllerTest, ARequestAndALaunchMarkTheReviewShown) {
    SaveManager::playerData()->currentLevelPlayed = 20;
    controller->PrepareForReviewPopUp();
    EXPECT_TRUE(controller->isShowing());
    review->AnswerRequest(ReviewInfo{"token"});
    Frames(2);
    controller->PopUpReviewIfConditionMet();
    Frames(1);
    EXPECT_EQ(review->launchedWith, "token");
    // The launch has begun but is not answered yet. The record is checked for the shown mark only
    // after this answer.
    review->AnswerLaunch();
    Frames(3);
    EXPECT_TRUE(SaveManager::playerData()->alreadyShowReviewAppWindow);
    EXPECT_FALSE(controller->isShowing());
}

TEST_F(ReviewControllerTest, ARequestErrorIsLoggedAndLaunchesNothing) {
    SaveManager::playerData()->currentLevelPlayed = 20;
    engine::LogCapture capture;
    controller->PrepareForReviewPopUp();
    review->AnswerRequest(std::nullopt, ReviewErrorCode::PlayStoreNotFound);
    Frames(2);
    EXPECT_TRUE(capture.Contains("[ReviewController] review info error: PlayStoreNotFound"));
    EXPECT_FALSE(controller->isShowing());
    // The level and the unset mark still meet the condition here, so the failed request alone must
    // prevent the launch. The mark stays unset, which leaves a later attempt possible.
    controller->PopUpReviewIfConditionMet();
    Frames(2);
    EXPECT_EQ(review->launchCalls, 0);
    EXPECT_FALSE(SaveManager::playerData()->alreadyShowReviewAppWindow);
}

}  // namespace
