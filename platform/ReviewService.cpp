/*
 * Names the review error codes and answers both steps of the review with PlayStoreNotFound before
 * the call returns.
 */
#include "platform/ReviewService.h"

std::string ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::NoActiveReviewInfo: return "NoActiveReviewInfo";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the listed codes.
    return "Unknown";
}

void DesktopReviewService::RequestReviewFlow(RequestDone done) {
    // Calling an empty std::function would throw, hence the test.
    if (done) done(std::nullopt, ReviewErrorCode::PlayStoreNotFound);
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
    if (done) done(ReviewErrorCode::PlayStoreNotFound);
}
