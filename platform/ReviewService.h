#pragma once
// The store's in-app review: a request that yields review information or an
// error, then a launch of the review flow with that information that ends
// with or without an error. Answers come back through callbacks, later or at
// once. The desktop build has no store, so its stand-in answers every request
// with an error and the game carries on as after a refused review.
#include <functional>
#include <optional>
#include <string>

#include "platform/PlatformService.h"

struct ReviewInfo {
    std::string token;
};

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NoActiveReviewInfo, ErrorRequestingFlow, ErrorLaunchingFlow };

std::string ReviewErrorName(ReviewErrorCode code);

class IReviewService {
public:
    using RequestDone = std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)>;
    using LaunchDone = std::function<void(ReviewErrorCode error)>;

    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

class DesktopReviewService : public IReviewService {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
};

// Holds each answer until the test releases it, so a test can look at the
// state in between.
class FakeReviewService : public IReviewService {
public:
    void RequestReviewFlow(RequestDone done) override {
        ++requestCalls;
        pendingRequest = std::move(done);
    }
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override {
        ++launchCalls;
        launchedWith = info.token;
        pendingLaunch = std::move(done);
    }
    void AnswerRequest(std::optional<ReviewInfo> info, ReviewErrorCode error = ReviewErrorCode::NoError) {
        auto done = std::move(pendingRequest);
        pendingRequest = nullptr;
        if (done) done(std::move(info), error);
    }
    void AnswerLaunch(ReviewErrorCode error = ReviewErrorCode::NoError) {
        auto done = std::move(pendingLaunch);
        pendingLaunch = nullptr;
        if (done) done(error);
    }

    RequestDone pendingRequest;
    LaunchDone pendingLaunch;
    std::string launchedWith;
    int requestCalls = 0;
    int launchCalls = 0;
};

using ReviewService = PlatformService<IReviewService, DesktopReviewService>;
